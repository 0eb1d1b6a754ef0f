/*
 * Ties scene names to the functions that build them, registers the templates for outfits, events
 * and maker bodies, and starts the services. RegisterContent calls StartServices last, so those
 * templates are in place before the first service object is made. StartServices also stands by
 * itself: it registers the sounds, then makes the objects that outlive a change of scene.
 */
#include "content/content.h"

#include "charamake/chara_make_tpc_manager.h"
#include "content/charamake/maker_heads.h"
#include "content/charamake/maker_scenes.h"
#include "content/charamake/outfits.h"
#include "content/scenes/start_up.h"
#include "content/screens/publisher_pages.h"
#include "content/screens/share_notice.h"
#include "content/sounds/action_sounds.h"
#include "content/sounds/car_sounds.h"
#include "content/sounds/character_sounds.h"
#include "content/sounds/menu_sounds.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/text_tables.h"
#include "content/town/events/events.h"
#include "content/town/outfit_bodies.h"
#include "content/town/town.h"
#include "core/flow/load_game_manager.h"
#include "core/settings/setting_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "core/utilities/color_str.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"

namespace kiramo {

namespace {
// Plain function pointers let the table be a compile-time constant; its lambdas capture nothing,
// which is what allows them to convert.
struct StartUpTemplate {
    const char* path;
    void (*build)(SceneObject&);
};

/// In the order in which they are made.
constexpr StartUpTemplate kStartUpTemplates[] = {
    {"SoundManager", [](SceneObject& object) { object.Add<SoundManager>(); }},
    {"Localize", [](SceneObject& object) { LoadTextTables(object.Add<Localize>()); }},
    {"LoadGameManager", [](SceneObject& object) { object.Add<LoadGameManager>(); }},
    {"ShareNotice", BuildShareNotice},
    {"CharaMakeTPCManager", [](SceneObject& object) { object.Add<CharaMakeTPCManager>(); }},
    {"SettingManager", [](SceneObject& object) { object.Add<SettingManager>(); }},
    {"PublisherPages", BuildPublisherPages},
};
}  // namespace

void RegisterContent() {
    Scenes::Register("Notice", BuildNotice);
    Scenes::Register("Title", BuildTitle);
    Scenes::Register("CharaMake", BuildCharaMake);
    Scenes::Register("LoadGameLaunch", BuildLoadGameLaunch);
    Scenes::Register("Launch", BuildLaunch);
    Scenes::Register("townmain", BuildTownMain);
    TownParts::RegisterOutfitTemplates();
    TownParts::RegisterEventTemplates();
    MakerHeads::RegisterMakerHeadTemplates();
    RegisterMakerOutfitTemplates();
    StartServices();
}

void StartServices() {
    RegisterMenuSounds();
    RegisterCharacterSounds();
    RegisterActionSounds();
    RegisterCarSounds();
    RegisterVehicleSounds();

    // Each path is registered just before it is spawned by that path. Entries are finished one by
    // one, so a builder may count on the objects of the entries above its own, but not on those
    // below.
    for (const auto& [path, build] : kStartUpTemplates) {
        Templates::Register(path, build);
        KeepAcrossScenes(Templates::Spawn(path));
    }
    // Reached once all the start-up objects are made; the Chinese text asks when this was run.
    Log::Info(ColorStr::FH2_VioletRed("什么时候执行的?"));
}

}  // namespace kiramo
