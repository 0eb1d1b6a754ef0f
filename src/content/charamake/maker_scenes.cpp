/*
 * Looks up the character maker's templates by path and fills a CharaMakeManager with them, both
 * for the maker screen and for the launch scene that goes on without it. The paths are built from
 * a stem and a number, so the counts and names here must agree with what
 * RegisterMakerHeadTemplates registers, and that must have run first. Position in each list is the
 * option's number.
 */
#include "content/charamake/maker_scenes.h"

#include <string>

#include <fmt/format.h>

#include "charamake/chara_make_manager.h"
#include "content/scenes/start_up.h"
#include "core/flow/load_game_launch.h"
#include "core/save/save_game_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

namespace kiramo {

namespace {
// Each count is one past the last number for faces and hair, which start at 0, but the last number
// itself for glasses, which start at 1.
constexpr int kBoyFaces = 3, kGirlFaces = 2, kBoyHair = 9, kGirlHair = 18, kGlasses = 9;
/// The hair accessories in the order of the list; number 0 is none.
constexpr const char* kAccessories[] = {"Acce_Mugiwara", "Acce_HirahiraBlue", "Acce_HairCat", "Acce_RoseBlue",
                                        "Acce_Asagao",   "Acce_Hane",         "Acce_CatEar"};

std::vector<Ref<SceneObject>> Numbered(const std::string& stem, int count) {
    std::vector<Ref<SceneObject>> templates;
    for (int n = 0; n < count; ++n) templates.push_back(Templates::Find(fmt::format("{}{}", stem, n)));
    return templates;
}
}  // namespace

CharaMakeManager& AddMakerManager() {
    CharaMakeManager& maker = SceneObject::Create("CharaMakeManager").Add<CharaMakeManager>();
    maker.Face = {CharaMakeManager::ValueList(Numbered("CharaMakeFace/Boy ", kBoyFaces)),
                  CharaMakeManager::ValueList(Numbered("CharaMakeFace/Girl ", kGirlFaces))};
    maker.Hair = {CharaMakeManager::ValueList(Numbered("CharaMakeHair/Boy ", kBoyHair)),
                  CharaMakeManager::ValueList(Numbered("CharaMakeHair/Girl ", kGirlHair))};
    // The empty first entry stands for no glasses, so that frame n lies at index n.
    maker.Glasses = {Ref<SceneObject>{}};
    for (int n = 1; n <= kGlasses; ++n)
        maker.Glasses.push_back(Templates::Find(fmt::format("CharaMakeGlasses/Glasses {}", n)));
    maker.HairAcce = {Ref<SceneObject>{}};
    for (const char* name : kAccessories)
        maker.HairAcce.push_back(Templates::Find(std::string("CharaMakeAcce/") + name));
    // Without a save manager the maker keeps the slot it was created with.
    if (const Ref<SaveGameManager> save = SaveGameManager::Instance) maker.Slot = save->Slot;
    return maker;
}

void BuildLoadGameLaunch() {
    AddSkyCamera();
    // The manager is made first, so that it has built the girl before the scene's own first frame builds the boy.
    AddMakerManager();
    SceneObject::Create("LoadGameLaunch").Add<LoadGameLaunch>();
}

}  // namespace kiramo
