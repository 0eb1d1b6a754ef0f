#include "content/people/motions.h"

#include <map>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "characters/controller/carry.h"
#include "platform/animation/clip_reader.h"
#include "platform/character/motion_states.h"
#include "platform/system/per_run.h"

namespace kiramo::People {

namespace {
namespace M = MotionStates;
using enum AnimationLayer;
using Is = AnimationSet::Condition::Is;

constexpr std::string_view kMotionFiles[] = {"gaits",    "standing",       "air",     "water",
                                             "fighting", "floor_and_seat", "hands",   "riding",
                                             "daily",    "desk_and_poses", "talking", "actions"};

// Gait speeds, in the standard body's metres a second. Each gait's travel in its file matches its speed.
constexpr float kJogSpeed = 3.0f, kRunSpeed = 5.5f, kCrouchWalkSpeed = 1.0f;
constexpr float kSwimSpeed = 1.2f, kDiveSpeed = 1.5f, kGallopSpeed = 6.0f;
/// Degrees a second at which the steps of a turn on the spot keep pace with it.
constexpr float kTurnSpeed = 180;
/// A jump gives way to the fall once it has played this far and the body sinks.
constexpr float kJumpPassesBeforeFall = 0.5f;
/// How long a one-off motion takes to fade back into the movement.
constexpr float kBackToMovementSeconds = 0.25f;

struct ClipLibrary {
    ClipLibrary() {
        for (const std::string_view file : kMotionFiles)
            for (NamedClip& named : LoadClips(fmt::format("Motion/{}.txt", file)))
                if (!clips.emplace(named.name, std::move(named.clip)).second)
                    throw std::runtime_error(fmt::format("Motion/{}.txt: a second clip \"{}\"", file, named.name));
    }

    std::map<std::string, ClipPtr, std::less<>> clips;
};

struct SingleState {
    AnimationLayer layer;
    std::string_view state;
    std::string_view clip;
    std::string_view exitEvent = {};
};
const SingleState kSingleStates[] = {
    {Base, M::kJump, "Jump"},
    {Base, M::kFall, "Fall"},
    {Base, M::kLand, "Land"},
    {Base, M::kSit, "Sit_Movement"},
    {Base, M::kLie, "bed_01"},
    // The seats' poses and the beds' ways of lying, on both layers; those without a clip of their own yet sit as on
    // a chair or lie as in bed. The office's four joke seats each have their own.
    {UpperBody, M::kSit, "Sit_Movement"},
    {UpperBody, M::kLie, "bed_01"},
    {Base, "FreeFallSit", "Sit_Movement"},
    {UpperBody, "FreeFallSit", "Sit_Movement"},
    {Base, "sit_04", "Sit_Movement"},
    {UpperBody, "sit_04", "Sit_Movement"},
    {Base, "gomon_sankaku_man", "gomon_sankaku_man"},
    {UpperBody, "gomon_sankaku_man", "gomon_sankaku_man"},
    {Base, "gomon_denki_sibire_man", "gomon_denki_sibire_man"},
    {UpperBody, "gomon_denki_sibire_man", "gomon_denki_sibire_man"},
    {Base, "gomon_harituke_man", "gomon_harituke_man"},
    {UpperBody, "gomon_harituke_man", "gomon_harituke_man"},
    {Base, "gomon_kousoku_man", "gomon_kousoku_man"},
    {UpperBody, "gomon_kousoku_man", "gomon_kousoku_man"},
    {Base, "sit_drive_Passenger_seat", "Sit_Movement"},
    {UpperBody, "sit_drive_Passenger_seat", "Sit_Movement"},
    {Base, "Drive.Movement", "Sit_Movement"},
    {UpperBody, "Drive.Movement", "Sit_Movement"},
    {Base, "action_siso", "action_siso"},
    {UpperBody, "action_siso", "action_siso_hands"},
    {Base, "bed_02", "bed_01"},
    {UpperBody, "bed_02", "bed_01"},
    {Base, "bed_03", "bed_01"},
    {UpperBody, "bed_03", "bed_01"},
    {Base, "f02_liedown_01", "bed_01"},
    {UpperBody, "f02_liedown_01", "bed_01"},
    {Base, "f02_liedown_02", "bed_01"},
    {UpperBody, "f02_liedown_02", "bed_01"},
    {Base, "f02_liedown_03", "bed_01"},
    {UpperBody, "f02_liedown_03", "bed_01"},
    {Base, "liedown_06", "bed_01"},
    {UpperBody, "liedown_06", "bed_01"},
    {Base, M::kGetUp, "getup_A2"},
    // Getting up after a knock-down is played whole, as the ragdoll asks for it on both layers.
    {UpperBody, M::kGetUp, "getup_A2"},
    // Carried over a shoulder, on both layers, and the carrier's arm round the legs.
    {Base, "CarryShoulderDown", "CarryShoulderDown"},
    {UpperBody, "CarryShoulderDown", "CarryShoulderDown"},
    {UpperBody, "CarryShoulder", "CarryShoulder"},
    {UpperBody, Carry::kPuttingDown, "CarryShoulderPutDown"},
    // Dizzy from the confusion medicine: staggering on both layers, or flapping the arms over whatever the legs do.
    {Base, "walk_poison", "walk_poison"},
    {UpperBody, "walk_poison", "walk_poison"},
    {UpperBody, "HakutyouAttack_loop", "HakutyouAttack_loop"},
    {Base, M::kGetUpFaceDown, "GetUpFaceDown"},
    {Base, M::kTakeHandedItem, "Get01"},
    // The shrine's prayer, played whole on both layers and held at its end until the body is let go.
    {Base, "jinja_omairi_otoko", "jinja_omairi_otoko"},
    {Base, M::kFireDamage, "FireDamage"},
    {Base, M::kPickUp, "PickUp"},
    // The kick's hit box is put away on leaving it, however it ends.
    {Base, M::kKick, "Kick", "KickAttackStartEnd"},
    {UpperBody, M::kPunch, "Punch"},
    {UpperBody, M::kAimPistol, "AimPistol"},
    {UpperBody, M::kAimRifle, "AimRifle"},
    {UpperBody, M::kThrow, "Throw"},
    {UpperBody, M::kReload, "Reload"},
    {UpperBody, M::kTakeHandedItem, "Get01"},
    {UpperBody, "eat01", "eat01"},
    {UpperBody, "drink 03", "drink 03"},
    {UpperBody, "ReadBook", "ReadBook"},
    {UpperBody, "Hands Hip Pose", "Hands Hip Pose"},
    {UpperBody, "TalkArmUp", "TalkArmUp"},
    {UpperBody, "talk_surprise02", "talk_surprise02"},
    {UpperBody, "Itagaki", "Itagaki"},
    {UpperBody, "jinja_omairi_otoko", "jinja_omairi_otoko"},
    // The desk, computer, meal and dumbbell motions of a task, over whatever the legs do.
    {UpperBody, "desk_write", "desk_write"},
    {UpperBody, "desk_sleep", "desk_sleep"},
    {UpperBody, "desk_sit_03", "desk_sit_03"},
    {UpperBody, "desk_sit_04", "desk_sit_04"},
    {UpperBody, "desk_smapho", "desk_smapho"},
    {UpperBody, "pc01", "pc01"},
    {UpperBody, "pc02", "pc02"},
    {UpperBody, "pc03", "pc03"},
    {UpperBody, "BaskeDribble1", "BaskeDribble1"},
    {UpperBody, "Hands Forward Gesture", "Hands Forward Gesture"},
    {UpperBody, "eat_standL", "eat_standL"},
    {UpperBody, "eat_stand", "eat_stand"},
    {UpperBody, "drink_stand", "drink_stand"},
    // Handing a gift over, turning one down, and laying something down before one's feet.
    {UpperBody, "Give01", "Give01"},
    {UpperBody, "talk_deney", "talk_deney"},
    {Base, "Pickup Item_Pickup", "PickUp"},
    {UpperBody, "Pickup Item_Pickup", "PickUp"},
    {UpperBody, "eat02", "eat02"},
    {UpperBody, "drink 04", "drink 04"},
    {UpperBody, "danberu", "danberu"},
    // The player's own actions by a prop, and what a prank plate at the sushi counter does.
    {UpperBody, "piano02", "piano02"},
    {UpperBody, "danbel", "danbel"},
    {UpperBody, "Eat", "Eat"},
    {UpperBody, "Fist_HeadButt", "Fist_HeadButt"},
    {UpperBody, "TukueBanban", "TukueBanban"},
    {UpperBody, "Agony", "Agony"},
    {Base, "squat_otoko", "squat_otoko"},
    {UpperBody, "squat_otoko", "squat_otoko"},
    {Base, "action_suberidai", "action_suberidai"},
    {UpperBody, "action_suberidai", "action_suberidai"},
    // The poses and dances of a task, on both layers.
    {Base, "sekkouzo", "sekkouzo"},
    {UpperBody, "sekkouzo", "sekkouzo"},
    {Base, "bronz_pose_01", "bronz_pose_01"},
    {UpperBody, "bronz_pose_01", "bronz_pose_01"},
    {Base, "bronz_pose_02", "bronz_pose_02"},
    {UpperBody, "bronz_pose_02", "bronz_pose_02"},
    {Base, "Dancing", "Dancing"},
    {UpperBody, "Dancing", "Dancing"},
    {Base, "DanceRotate", "DanceRotate"},
    {UpperBody, "DanceRotate", "DanceRotate"},
    {Base, "TeddyDance", "TeddyDance"},
    {UpperBody, "TeddyDance", "TeddyDance"},
    {Base, "Dance_NOT01", "Dance_NOT01"},
    {UpperBody, "Dance_NOT01", "Dance_NOT01"},
    {Base, "RollingStage", "RollingStage"},
    {UpperBody, "RollingStage", "RollingStage"},
    {Base, "HoneoIdle1", "HoneoIdle1"},
    {UpperBody, "HoneoIdle1", "HoneoIdle1"},
    {Base, "Ducking", "Ducking"},
    {UpperBody, "Ducking", "Ducking"},
    {Base, "TakoyakiMake", "TakoyakiMake"},
    {UpperBody, "TakoyakiMake", "TakoyakiMake"},
    {Base, "TalkFrustrated", "TalkFrustrated"},
    {UpperBody, "TalkFrustrated", "TalkFrustrated"},
    // Talking to someone: a wave hello and a kiss on both layers, the gestures of a reply over the legs.
    {Base, "greet_02", "greet_02"},
    {UpperBody, "greet_02", "greet_02"},
    {Base, "kiss_00N", "kiss_00N"},
    {UpperBody, "kiss_00N", "kiss_00N"},
    {Base, "f02_kiss_00N", "f02_kiss_00N"},
    {UpperBody, "f02_kiss_00N", "f02_kiss_00N"},
    {Base, "Caress_idle", "Caress_idle"},
    {UpperBody, "talk_kurukuru", "talk_kurukuru"},
    {UpperBody, "talk_surprise", "talk_surprise"},
    // Standing on a segway and flying with the jet pack, on both layers, for as long as the ride or the flight lasts.
    {Base, "Segway", "Segway"},
    {UpperBody, "Segway", "Segway"},
    {Base, "Fly_Fly Start", "Fly_Fly Start"},
    // At the wheel, for as long as the drive lasts.
    {Base, "Drive_Movement", "Drive_Movement"},
    {UpperBody, "Drive_Movement", "Drive_Movement"},
    {Base, "drive_sports", "drive_sports"},
    {UpperBody, "drive_sports", "drive_sports"},
    {Base, "drive_keitora", "drive_keitora"},
    {UpperBody, "drive_keitora", "drive_keitora"},
    {Base, "drive_kyukyu", "drive_kyukyu"},
    {UpperBody, "drive_kyukyu", "drive_kyukyu"},
    {UpperBody, "Fly_Fly Start", "Fly_Fly Start"},
    {Additive, M::kFrontDamage, "FrontDamage"},
    {Additive, M::kBackDamage, "BackDamage"},
};

struct Blend {
    struct Point {
        float at;
        std::string_view clip;
        float speed = 1;
    };

    std::string_view state;
    std::string_view parameter;
    std::vector<Point> points;
};
/// Below it, a gait is its own clip played slower, so that its strides keep pace: mixed with standing still, they
/// would fall behind the body.
constexpr float kSlowestStride = 0.4f;
const Blend kBlends[] = {
    {M::kMovement,
     M::kForward,
     {{0, "Idle"},
      {kWalkSpeed * kSlowestStride, "Walk", kSlowestStride},
      {kWalkSpeed, "Walk"},
      {kJogSpeed, "Jog"},
      {kRunSpeed, "Run"}}},
    {M::kTurn, M::kYaw, {{-kTurnSpeed, "TurnLeft"}, {0, "Idle"}, {kTurnSpeed, "TurnRight"}}},
    {M::kCrouch,
     M::kForward,
     {{0, "CrouchIdle"},
      {kCrouchWalkSpeed * kSlowestStride, "CrouchWalk", kSlowestStride},
      {kCrouchWalkSpeed, "CrouchWalk"}}},
    {M::kSwim, M::kForward, {{0, "SwimStill"}, {kSwimSpeed, "Swim"}}},
    {M::kDive, M::kForward, {{0, "DiveStill"}, {kDiveSpeed, "Dive"}}},
};

/// One-off motions after which the body goes back to what it was doing.
constexpr std::string_view kBackToMovement[] = {M::kLand,           M::kGetUp,        M::kGetUpFaceDown,
                                                M::kTakeHandedItem, M::kPickUp,       M::kKick,
                                                M::kFireDamage,     "TalkFrustrated", "Pickup Item_Pickup"};
constexpr std::pair<AnimationLayer, std::string_view> kClearedAtEnd[] = {
    {UpperBody, M::kPunch},         {UpperBody, M::kThrow},
    {UpperBody, M::kReload},        {UpperBody, M::kTakeHandedItem},
    {UpperBody, "eat01"},           {UpperBody, "drink 03"},
    {UpperBody, "Hands Hip Pose"},  {UpperBody, "TalkArmUp"},
    {UpperBody, "Itagaki"},         {Additive, M::kFrontDamage},
    {Additive, M::kBackDamage},     {UpperBody, "Hands Forward Gesture"},
    {UpperBody, "eat_stand"},       {UpperBody, "drink_stand"},
    {UpperBody, "drink 04"},        {UpperBody, "TalkFrustrated"},
    {UpperBody, "Give01"},          {UpperBody, "talk_kurukuru"},
    {UpperBody, "talk_deney"},      {UpperBody, "talk_surprise"},
    {UpperBody, "talk_surprise02"}, {UpperBody, "Pickup Item_Pickup"},
};

/// The clip of standing still, for a stance.
std::string_view IdleOf(Stance stance) {
    return stance == Stance::ArmsOverATutu ? "IdleInATutu" : "Idle";
}

void AddStates(AnimationSet& set, Stance stance, RiderSize size) {
    // Movement comes first, for the base layer starts in its first state.
    for (const Blend& blend : kBlends) {
        std::vector<AnimationSet::BlendPoint> points;
        for (const auto& [at, clip, speed] : blend.points)
            points.push_back({at, Motion(clip == "Idle" ? IdleOf(stance) : clip), speed});
        set.AddBlend(Base, std::string(blend.state), blend.parameter, std::move(points));
    }
    const auto [still, gallop] = RidingClips(size);
    set.AddBlend(Base, std::string(M::kRide), M::kForward, {{0, Motion(still)}, {kGallopSpeed, Motion(gallop)}});
    for (const SingleState& single : kSingleStates)
        set.AddState(single.layer, std::string(single.state), Motion(single.clip), std::string(single.exitEvent));
}

void AddTransitions(AnimationSet& set) {
    for (const std::string_view state : kBackToMovement)
        set.AddTransition(Base, {.from = std::string(state),
                                 .to = std::string(M::kMovement),
                                 .afterPasses = 1,
                                 .fadeSeconds = kBackToMovementSeconds});
    for (const auto& [layer, state] : kClearedAtEnd)
        set.AddTransition(layer, {.from = std::string(state), .to = "", .afterPasses = 1});
    // The carrier's arm lowers the body it carried once the carry is over, whatever the layer was left doing.
    set.AddTransition(UpperBody, {.from = "",
                                  .to = std::string(Carry::kPuttingDown),
                                  .when = {{std::string(Carry::kCarryFinish), Is::Equal, 1}},
                                  .fadeSeconds = 0.1f});
    set.AddTransition(UpperBody, {.from = std::string(Carry::kPuttingDown), .to = "", .afterPasses = 1});
    set.AddTransition(Base, {.from = std::string(M::kJump),
                             .to = std::string(M::kFall),
                             .when = {{std::string(M::kHeight), Is::Below, 0}},
                             .afterPasses = kJumpPassesBeforeFall});
    set.AddTransition(Base, {.from = std::string(M::kFall),
                             .to = std::string(M::kLand),
                             .when = {{std::string(M::kGrounded), Is::Equal, 1}},
                             .fadeSeconds = 0.1f});
}
}  // namespace

ClipPtr Motion(std::string_view name) {
    const auto& clips = Service<ClipLibrary>().clips;
    const auto found = clips.find(name);
    if (found == clips.end()) throw std::invalid_argument(fmt::format("there is no motion \"{}\"", name));
    return found->second;
}

std::vector<std::string> MotionNames() {
    std::vector<std::string> names;
    for (const auto& [name, clip] : Service<ClipLibrary>().clips) names.push_back(name);
    return names;
}

RiderSize RiderSizeOf(Build build) {
    return build == Build::Child ? RiderSize::Small : RiderSize::Standard;
}

std::array<std::string_view, 2> RidingClips(RiderSize size) {
    if (size == RiderSize::Small) return {"RideStillSmall", "RideGallopSmall"};
    return {"RideStill", "RideGallop"};
}

AnimationSetPtr HumanMotions(Stance stance, RiderSize size) {
    struct Shared {
        std::map<std::pair<Stance, RiderSize>, AnimationSetPtr> sets;
    };
    AnimationSetPtr& shared = Service<Shared>().sets[{stance, size}];
    if (!shared) {
        const auto set = std::make_shared<AnimationSet>();
        for (const std::string_view parameter :
             {M::kForward, M::kHorizontal, M::kYaw, M::kGrounded, M::kHeight, Carry::kCarryFinish})
            set->AddParameter(std::string(parameter));
        AddStates(*set, stance, size);
        AddTransitions(*set);
        shared = set;
    }
    return shared;
}

}  // namespace kiramo::People
