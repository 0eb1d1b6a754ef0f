#include "content/town/outfit_bodies.h"

#include <string>

#include <fmt/format.h>

#include "characters/character_base_manager/character_base_manager.h"
#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/damage_visualization.h"
#include "characters/controller/die.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "content/people/body.h"
#include "content/people/hands_clear.h"
#include "content/people/head.h"
#include "content/people/motions.h"
#include "content/people/speech.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/navigation/path_agent.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

namespace kiramo::TownParts {

namespace {
using Cloth = CharacterBaseManager::Cloth;
using BodyList = CharacterBaseManager::BodyList;
using People::Build;

/// Girls sit at seats 0-7 of a class and boys at 8-15, so each pool holds eight bodies.
constexpr int kPoolSize = 8;
/// A skin between the town's lightest and darkest, for bodies that many students share.
constexpr Color kSharedSkin = Color::Hex(0xF7D3B6);

/// One pool of the outfit table: its list, who wears it, and in what.
struct Pool {
    BodyList CharacterBaseManager::*list;
    Cloth cloth;
    Build build;
    const char* outfit;
    const char* name;
    /// The skirt stands out far enough from the hips that the arms swing the hands clear of it.
    bool wide = false;
};
const Pool kPools[] = {
    {&CharacterBaseManager::MobBody_GirlA, Cloth::SeihukuA, Build::Girl, "school blazer, girls", "GirlA"},
    {&CharacterBaseManager::MobBody_BoyA, Cloth::SeihukuA, Build::Boy, "school blazer, boys", "BoyA"},
    {&CharacterBaseManager::MobBody_GirlB, Cloth::SeihukuB, Build::Girl, "school sailor, girls", "GirlB"},
    {&CharacterBaseManager::MobBody_BoyB, Cloth::SeihukuB, Build::Boy, "school high collar, boys", "BoyB"},
    {&CharacterBaseManager::MobBody_GirlSwim, Cloth::Swim, Build::Girl, "swimsuit, girls", "GirlSwim"},
    {&CharacterBaseManager::MobBody_GirlGym, Cloth::Gym, Build::Girl, "gym kit", "GirlGym"},
    {&CharacterBaseManager::MobBody_BoyGym, Cloth::Gym, Build::Boy, "gym kit", "BoyGym"},
    {&CharacterBaseManager::MobBody_GirlBaske, Cloth::Baske, Build::Girl, "basketball kit, girls", "GirlBaske"},
    {&CharacterBaseManager::MobBody_BoyBaske, Cloth::Baske, Build::Boy, "basketball kit, boys", "BoyBaske"},
    {&CharacterBaseManager::MobBody_GirlBaseBall, Cloth::BaseBall, Build::Girl, "baseball kit, girls", "GirlBaseBall"},
    {&CharacterBaseManager::MobBody_GirlBallet, Cloth::Ballet, Build::Girl, "ballet practice, girls", "GirlBallet",
     true},
    {&CharacterBaseManager::MobBody_BoyBallet, Cloth::Ballet, Build::Boy, "ballet practice, boys", "BoyBallet"},
};

/// The copy-made outfits: the template's path and what it wears.
struct Template {
    std::string CharacterBaseManager::*path;
    const char* resource;
    Cloth cloth;
    Build build;
    const char* outfit;
};
const Template kTemplates[] = {
    {&CharacterBaseManager::MobBody_GirlRikujoFilePath, "Character/rikujo_girl", Cloth::Rikujo, Build::Girl,
     "track kit, girls"},
    {&CharacterBaseManager::MobBody_BoyRikujoFilePath, "Character/rikujo_boy", Cloth::Rikujo, Build::Boy,
     "track kit, boys"},
    {&CharacterBaseManager::MobBody_BoyBaseBallFilePath, CharacterBaseManager::kDefaultTemplatePath, Cloth::BaseBall,
     Build::Boy, "baseball kit, boys"},
};

/// Where the change of clothes puts the face on this outfit's head at a fixed place, the head bone is moved so that
/// the face lands where it does on a body of the build, and the skin is bound again there: the body looks as it
/// was modelled, and the head turns about a point a little higher or lower.
void FitHeadToFace(SceneObject& body, Cloth cloth, Build build) {
    const std::optional<Vec3> fixed = CharacterBaseManager::FaceOffset(cloth, build == Build::Boy ? 0 : 1);
    if (!fixed) return;
    Skeleton& skeleton = *body.Get<Skeleton>();
    Transform& head = *skeleton.Find(Bone::Head);
    head.SetLocalPosition(head.LocalPosition() + People::BaseFacePlace(build, 0).position - *fixed);
    skeleton.SetBone(Bone::Head, head);
    People::BindToRig(*body.FindChild("Mesh")->Get<SkinnedModel>(), skeleton);
}

/// A student's body without a head, with all that a student of the roster carries: the wearer's record, brain and
/// timetable are copied onto these when it moves in. The abilities come in the roster's order, the first winning.
void FurnishWearer(SceneObject& body, Cloth cloth, Build build, const char* outfit, bool wide = false) {
    People::FurnishBody(body, {.build = build, .outfit = outfit, .skin = kSharedSkin});
    FitHeadToFace(body, cloth, build);
    body.Add<AnimationPlayer>(People::HumanMotions());
    if (wide) {
        const SkinnedModel& model = *body.FindChild("Mesh")->Get<SkinnedModel>();
        People::HandsClear::Add(body, *body.Get<Skeleton>(), *model.GetMesh(), model);
    }
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = "Character 1";
    FurnishTownsBody(body, kStudentWalk);
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Sex = build == Build::Boy ? 0 : 1;
    status.HeadPos = People::BaseFacePlace(build, 0).position;
    People::AddSpeech(body);
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.WakeupON = true;
    CharacterAI_Time& time = body.Add<CharacterAI_Time>();
    time.m_CharaAI = brain;
    AddVisibilitySwitch(body);
}

/// The pool's body for one seat, made switched off under the hub's group for its sex.
Ref<SceneObject> MakePooled(const Pool& pool, int index) {
    const Assembly assembly;
    SceneObject& body = SceneObject::Create(fmt::format("Outfit{}{}", pool.name, index));
    FurnishWearer(body, pool.cloth, pool.build, pool.outfit, pool.wide);
    body.SetActive(false);
    if (const Ref<SystemManager> hub = SystemManager::Instance)
        if (const Ref<SceneObject> group = pool.build == Build::Boy ? hub->CharacterBoys : hub->CharacterGirls)
            body.SetParent(group);
    return body;
}
}  // namespace

void RegisterOutfitTemplates() {
    for (const Template& t : kTemplates)
        Templates::Register(t.resource, [t](SceneObject& body) { FurnishWearer(body, t.cloth, t.build, t.outfit); });
}

void BuildOutfitBodies() {
    CharacterBaseManager& manager = SceneObject::Create("CharacterBaseManager").Add<CharacterBaseManager>();
    for (const Pool& pool : kPools) {
        BodyList& list = manager.*pool.list;
        list.bodies.assign(kPoolSize, {});
        list.make = [&pool](int index) { return MakePooled(pool, index); };
    }
    for (const Template& t : kTemplates) manager.*t.path = t.resource;
}

}  // namespace kiramo::TownParts
