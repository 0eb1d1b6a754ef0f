#include <string>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/generic_anime.h"
#include "content/creatures/horse.h"
#include "content/creatures/night_figures.h"
#include "content/people/far_body.h"
#include "content/people/motions.h"
#include "content/people/person.h"
#include "content/people/speech.h"
#include "content/town/days/sensing_rings.h"
#include "content/town/events/events.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "content/town/weapons.h"
#include "core/game_layers.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

namespace kiramo::TownParts {

namespace {
/// Each template's looks are drawn from a source of its own, so that they are the same in every run.
constexpr std::uint64_t kWorkCrewSeed = 0x5A6F, kPartyWomanSeed = 0xBEAC;
constexpr int kGrownUpAge = 35;
/// The waterway's skeletons are hardier than the school's.
constexpr float kWaterwaySkeletonHealth = 90;
/// Where each stands in the world: up on the walks under the tunnel, looking out over the water where whoever calls
/// them swims, the silver one on the west walk toward the tunnel's south end, the gold one on the east walk toward
/// its north end. On the dry walk a player who climbs out of the canal can fight them, as one cannot while swimming.
const Vec3 kSilverAt{271.5f, 2.25f, 55}, kGoldAt{310.5f, 2.25f, 82};
constexpr float kSilverYaw = 90, kGoldYaw = -90;
/// The riding club's horse: a chestnut with white hind socks.
constexpr Color kBlitzCoat = Color::Hex(0xC9814E), kBlitzSocks = Color::Hex(0xFBF6EE);
/// What the party's people dance while nothing else plays.
constexpr const char* kPartyDance = "DanceRotate";

/// The head on a template's body, the far level, and the motions every person plays.
void FurnishPerson(SceneObject& body, const People::Look& look) {
    People::FurnishBody(body, look.body);
    People::HeadLook head = look.head;
    head.build = look.body.build;
    People::BuildHead(body.Get<Skeleton>()->Find(Bone::Head)->Object(), head);
    People::AddFarLevel(body);
    body.Add<AnimationPlayer>(People::HumanMotions());
}

/// A grown-up who comes with an event: moves, is hurt, falls limp and gets up as the town's people do, with speech
/// and a visibility switch, and a brain that stands up to whoever strikes it. It belongs to no timetable and has no
/// ID. It stands among the town's enemies until the event tags it otherwise, and as one of them comes at a player who
/// walks up to it; its generic animation is the party dance, which starting the ability without states plays.
void FurnishEventPerson(SceneObject& body, People::Build build, const char* outfit, std::uint64_t seed,
                        const char* name) {
    RandomSource random(seed);
    FurnishPerson(body, People::VariedLook(build, outfit, random));
    body.SetLayerWithChildren(GameLayers::kEnemy);
    body.tag = "Enemy";
    FurnishTownsBody(body, kGrownUpWalk);
    if (const Ref<GenericAnime> anime = body.Get<GenericAnime>()) {
        anime->baseState = kPartyDance;
        anime->upperBodyState = kPartyDance;
    }
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Name = name;
    status.Sex = build == People::Build::Woman ? 1 : 0;
    status.Age = kGrownUpAge;
    status.Stature = People::StandingHeight(build) * 100;
    status.isPersonality = CharacterStatus::Personality::Kougeki;
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isPurposeMode = CharacterAI::PurposeMode::Attacker;
    brain.MoveModeOriginal = CharacterAI::MoveMode::Idle;
    People::AddSpeech(body, {.greets = true, .catAndChild = false});
    AddVisibilitySwitch(body);
    AddSensingRings(body);
}

/// A waterway skeleton: a night figure of the town's, hot-headed, with a blade kept about it, that stays down once
/// knocked out. It stands on a walk under the tunnel, where the template puts it in the world, and comes at whoever
/// walks up to it.
void FurnishWaterwaySkeleton(SceneObject& body, Creatures::SkeletonFinish finish, const Vec3& at, float yaw,
                             const char* name) {
    Creatures::FurnishSkeletonFigure(body, finish);
    FurnishBladedFigure(body, name, kWaterwaySkeletonHealth, false);
    AddSensingRings(body);
    body.transform.SetPose(at, FromEuler(0, yaw, 0));
}
}  // namespace

void RegisterEventTemplates() {
    Templates::Register(std::string(kWorkCrewPath), [](SceneObject& body) {
        FurnishEventPerson(body, People::Build::Man, "work clothes, man", kWorkCrewSeed, "Work crew");
    });
    Templates::Register(std::string(kPartyWomanPath), [](SceneObject& body) {
        FurnishEventPerson(body, People::Build::Woman, "summer party, woman", kPartyWomanSeed, "Party guest");
    });
    Templates::Register(std::string(kSilverSkeletonPath), [](SceneObject& body) {
        FurnishWaterwaySkeleton(body, Creatures::SkeletonFinish::Silver, kSilverAt, kSilverYaw, "Silver skeleton");
    });
    Templates::Register(std::string(kGoldSkeletonPath), [](SceneObject& body) {
        FurnishWaterwaySkeleton(body, Creatures::SkeletonFinish::Gold, kGoldAt, kGoldYaw, "Gold skeleton");
    });
    Templates::Register(std::string(kHorsePath),
                        [](SceneObject& horse) { Creatures::FurnishHorse(horse, kBlitzCoat, kBlitzSocks); });
}

}  // namespace kiramo::TownParts
