#include <fmt/format.h>

#include "characters/controller/seats.h"
#include "content/creatures/horse.h"
#include "content/kits/solids.h"
#include "content/people/motions.h"
#include "content/people/person.h"
#include "content/people/rig.h"
#include "content/people/teddy_bear.h"
#include "content/town/leisure/joke_seats.h"
#include "platform/animation/animation_player.h"
#include "platform/character/rideable_object.h"
#include "platform/math/random.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "sheets/sheet.h"
#include "support/clip_pose.h"

// The people's clips, each as a row of moments across its length, on a mannequin of capsules: the left limbs blue,
// the right ones orange. Two more pages show students wearing the clips that are seen most, from the front and the
// side, where clothes and bodies show what a mannequin hides: a hand in a jacket, knees that touch; and one more shows
// riders on the riding club's horse.

namespace kiramo {

namespace {
using People::Build;
constexpr int kFramesPerClip = 8;
constexpr Color kLeftColor = Color::Hex(0x5A7FD6), kRightColor = Color::Hex(0xF08A3C), kTrunk = Color::Hex(0xB8BCC8),
                kSkin = Color::Hex(0xFFDCC0), kProp = Color::Hex(0x8F6B4E);
constexpr float kLimbRadius = 0.045f;

/// Turns -y onto `direction`.
Quat DownOnto(const Vec3& direction) {
    const Vec3 down = -kUp, to = glm::normalize(direction);
    const float along = glm::dot(down, to);
    if (along > 0.9999f) return {};
    if (along < -0.9999f) return glm::angleAxis(glm::pi<float>(), kRight);
    return glm::angleAxis(std::acos(along), glm::normalize(glm::cross(down, to)));
}

void AddSolid(Transform& bone, MeshBuilder solid, const Color& color, const Quat& turn = {}) {
    SceneObject& part = bone.Object().AddChild("Part");
    part.transform.SetLocalRotation(turn);
    part.Add<Model>(solid.Paint(color).Build(), Materials::Make({.shading = Material::Shading::Figure}));
}

/// A capsule from the bone to where `child` rests.
void AddLimb(const Skeleton& skeleton, Bone bone, Bone child, const Color& color, float radius = kLimbRadius) {
    const Vec3 reach = skeleton.RestPosition(child);
    const float length = glm::length(reach);
    MeshBuilder limb = Solids::Cylinder(radius, length).Move({0, -length, 0});
    limb.Append(Solids::Sphere(radius)).Append(Solids::Sphere(radius).Move({0, -length, 0}));
    AddSolid(*skeleton.Find(bone), limb, color, DownOnto(reach));
}

SceneObject& Mannequin() {
    SceneObject& body = SceneObject::Create("Mannequin");
    const Skeleton& skeleton = People::BuildRig(body, Build::Boy);
    const People::Proportions& p = People::ProportionsOf(Build::Boy);
    const auto bone = [&](Bone which) -> Transform& { return *skeleton.Find(which); };

    AddSolid(bone(Bone::Hips), Solids::Sphere(1).Scale({0.15f, 0.1f, 0.1f}).Move({0, 0.02f, 0}), kTrunk);
    AddSolid(bone(Bone::Spine), Solids::Sphere(1).Scale({0.13f, 0.12f, 0.09f}).Move({0, 0.06f, 0}), kTrunk);
    AddSolid(bone(Bone::Chest), Solids::Sphere(1).Scale({0.16f, 0.15f, 0.1f}).Move({0, 0.12f, 0}), kTrunk);
    AddLimb(skeleton, Bone::Neck, Bone::Head, kSkin, 0.035f);
    MeshBuilder head = Solids::Sphere(0.11f, 14, 10).Move({0, 0.1f, 0.01f});
    head.Append(Solids::Sphere(0.03f).Move({0, 0.08f, 0.11f}));  // A nose, to show which way it looks.
    AddSolid(bone(Bone::Head), head, kSkin);
    for (const bool left : {true, false}) {
        const Color color = left ? kLeftColor : kRightColor;
        const auto side = [left](Bone ifLeft, Bone ifRight) { return left ? ifLeft : ifRight; };
        AddLimb(skeleton, side(Bone::LeftShoulder, Bone::RightShoulder), side(Bone::LeftUpperArm, Bone::RightUpperArm),
                kTrunk, 0.04f);
        AddLimb(skeleton, side(Bone::LeftUpperArm, Bone::RightUpperArm), side(Bone::LeftLowerArm, Bone::RightLowerArm),
                color);
        AddLimb(skeleton, side(Bone::LeftLowerArm, Bone::RightLowerArm), side(Bone::LeftHand, Bone::RightHand), color,
                0.038f);
        AddSolid(bone(side(Bone::LeftHand, Bone::RightHand)),
                 Solids::Sphere(1).Scale({0.05f, 0.025f, 0.04f}).Move({left ? -0.05f : 0.05f, 0, 0}), kSkin);
        AddLimb(skeleton, side(Bone::LeftUpperLeg, Bone::RightUpperLeg), side(Bone::LeftLowerLeg, Bone::RightLowerLeg),
                color, 0.06f);
        AddLimb(skeleton, side(Bone::LeftLowerLeg, Bone::RightLowerLeg), side(Bone::LeftFoot, Bone::RightFoot), color,
                0.05f);
        AddSolid(bone(side(Bone::LeftFoot, Bone::RightFoot)),
                 Solids::BevelledCuboid({0.08f, p.ankle, 0.22f}, 0.02f).Move({0, -p.ankle / 2, 0.05f}), color);
    }
    return body;
}

/// A small pony for the riding clips: a round barrel as broad as the thighs straddle, with a saddle whose top is
/// where the clips seat a rider and a handle across its front where they hold on, a neck and a head before it, a
/// tail behind, and short legs down to the floor, so that from any side it reads as a mount and a rider on it.
MeshPtr Mount() {
    constexpr Color kCoat = Color::Hex(0xD9A066), kMane = Color::Hex(0x7A4A2A), kSaddle = Color::Hex(0xC8485A),
                    kEye = Color::Hex(0x2B2233);
    constexpr float kSaddleThickness = 0.04f, kBarrelHalfHeight = 0.19f, kBarrelAhead = 0.05f;
    // Narrow enough that the insides of the thighs, turned out as the clips turn them, lie clear of its sides.
    constexpr float kBarrelHalfWidth = 0.13f;
    const float saddle = People::kSaddleTop - kSaddleThickness, middle = saddle - kBarrelHalfHeight + 0.02f;
    MeshBuilder mount = Solids::Sphere(1, 16, 10)
                            .Scale({kBarrelHalfWidth, kBarrelHalfHeight, 0.5f})
                            .Move({0, middle, kBarrelAhead})
                            .Paint(kCoat);
    // The neck rises ahead of the handle, and the head hangs forward from its top.
    mount.Append(Solids::Sphere(1, 10, 6)
                     .Scale({0.1f, 0.24f, 0.12f})
                     .Turn({35, 0, 0})
                     .Move({0, middle + 0.3f, kBarrelAhead + 0.5f})
                     .Paint(kCoat));
    mount.Append(Solids::Sphere(1, 10, 6)
                     .Scale({0.085f, 0.09f, 0.19f})
                     .Turn({25, 0, 0})
                     .Move({0, middle + 0.5f, kBarrelAhead + 0.7f})
                     .Paint(kCoat));
    mount.Append(Solids::BevelledCuboid({0.04f, 0.4f, 0.06f}, 0.015f)
                     .Turn({35, 0, 0})
                     .Move({0, middle + 0.34f, kBarrelAhead + 0.43f})
                     .Paint(kMane));
    for (const float side : {-1.0f, 1.0f}) {
        mount.Append(Solids::Sphere(1, 6, 4)
                         .Scale({0.02f, 0.055f, 0.018f})
                         .Turn({-10, 0, side * -15})
                         .Move({side * 0.05f, middle + 0.6f, kBarrelAhead + 0.62f})
                         .Paint(kCoat));
        mount.Append(
            Solids::Sphere(0.018f, 6, 4).Move({side * 0.07f, middle + 0.54f, kBarrelAhead + 0.72f}).Paint(kEye));
    }
    mount.Append(
        Solids::Cylinder(0.04f, 0.35f).Turn({-150, 0, 0}).Move({0, middle + 0.05f, kBarrelAhead - 0.47f}).Paint(kMane));
    for (const float x : {-0.1f, 0.1f})
        for (const float z : {-0.32f, 0.36f})
            mount.Append(Solids::Cylinder(0.045f, middle).Move({x, 0, kBarrelAhead + z}).Paint(kCoat));
    // The saddle, with flaps down either side, and the handle on posts at its front.
    mount.Append(Solids::BevelledCuboid({0.36f, kSaddleThickness, 0.42f}, 0.015f)
                     .Move({0, saddle + kSaddleThickness / 2, 0})
                     .Paint(kSaddle));
    for (const float side : {-1.0f, 1.0f}) {
        mount.Append(Solids::BevelledCuboid({0.02f, 0.18f, 0.3f}, 0.008f)
                         .Turn({0, 0, side * 28})
                         .Move({side * 0.17f, saddle - 0.07f, 0})
                         .Paint(kSaddle));
        mount.Append(Solids::Cylinder(0.014f, People::kSaddleGripAbove + 0.04f)
                         .Move({side * 0.11f, saddle, People::kSaddleGripAhead})
                         .Paint(kProp));
    }
    constexpr float kGripWidth = 0.24f;
    mount.Append(Solids::Cylinder(0.018f, kGripWidth)
                     .Move({0, -kGripWidth / 2, 0})
                     .Turn({0, 0, 90})
                     .Move({0, People::kSaddleTop + People::kSaddleGripAbove, People::kSaddleGripAhead})
                     .Paint(kProp));
    return mount.Build();
}

/// Something to sit on, lie on or ride, so that a pose can be judged against it.
void AddProp(SceneObject& body, std::string_view clip) {
    const auto piece = [&](const Vec3& size, const Vec3& at) {
        SceneObject& prop = body.AddChild("Prop", at);
        prop.Add<Model>(Solids::BevelledCuboid(size, 0.02f).Paint(kProp).Build());
    };
    if (clip == "Sit_Movement") {
        constexpr float kSeatDepth = 0.42f;  // A classroom chair.
        piece({0.42f, 0.04f, kSeatDepth}, {0, People::kSeatTop - 0.02f, 0.06f});
        piece({0.42f, 0.45f, 0.04f}, {0, People::kSeatTop + 0.25f, 0.06f - kSeatDepth / 2});
    } else if (clip.starts_with("Ride")) {
        body.AddChild("Prop").Add<Model>(Mount(), Materials::Make({.shading = Material::Shading::Figure}));
    }
}

struct Group {
    std::string name;
    std::vector<std::string_view> clips;
    float yaw = -90;         ///< Side on, facing right.
    std::string_view under;  ///< For the arms' clips and flinches: the whole body's clip that they are laid over.
    bool adds = false;       ///< Whether the clips are flinches, added to `under` rather than put in its place.
};
const Group kGroups[] = {
    {"motion-gaits", {"Idle", "Walk", "Jog", "Run", "CrouchIdle", "CrouchWalk"}},
    {"motion-turns", {"TurnLeft", "TurnRight"}, -30},
    {"motion-air", {"Jump", "Fall", "Land"}},
    {"motion-water", {"SwimStill", "Swim", "DiveStill", "Dive"}},
    {"motion-fight", {"Punch", "Kick", "FireDamage"}, -60},
    {"motion-flinches", {"FrontDamage", "BackDamage"}, -90, "Idle", true},
    {"motion-floor", {"getup_A2", "GetUpFaceDown", "bed_01", "Sit_Movement", "PickUp"}},
    {"motion-hands", {"AimPistol", "AimRifle", "Throw", "Reload"}, -60, "Idle"},
    {"motion-ride", {"RideStill", "RideGallop"}, -60},
    {"motion-daily", {"eat01", "drink 03", "ReadBook", "Hands Hip Pose", "TalkArmUp", "Get01"}, -50, "Idle"},
    {"motion-desk",
     {"desk_write", "desk_sleep", "desk_sit_03", "desk_sit_04", "desk_smapho", "pc01", "pc02", "pc03"},
     -50,
     "Sit_Movement"},
    {"motion-meals",
     {"eat_stand", "drink_stand", "eat_standL", "eat02", "drink 04", "danberu", "BaskeDribble1",
      "Hands Forward Gesture"},
     -50,
     "Idle"},
    {"motion-poses",
     {"sekkouzo", "bronz_pose_01", "bronz_pose_02", "Dancing", "DanceRotate", "HoneoIdle1", "Ducking", "TakoyakiMake",
      "TalkFrustrated"},
     -30},
    {"motion-prayer", {"jinja_omairi_otoko"}, -90},
    {"motion-prayer-front", {"jinja_omairi_otoko"}, 0},
};

std::vector<std::string> Captions(const Group& group) {
    std::vector<std::string> captions;
    // The clips are read only once the game runs, so a moment is named by its share of the clip; the first by the
    // clip's name.
    for (const std::string_view name : group.clips)
        for (int frame = 0; frame < kFramesPerClip; ++frame)
            captions.push_back(frame == 0 ? std::string(name) : fmt::format("{}/{}", frame, kFramesPerClip));
    return captions;
}

/// The rider's clip on the office's rocking horse.
constexpr std::string_view kRockingClip = "gomon_sankaku_man";

/// The riding club's bay.
constexpr Color kHorseCoat = Color::Hex(0xB06A3B), kHorseSocks = Color::Hex(0xFFFFFF);

/// The same girl and the same boy on every page.
constexpr std::uint64_t kGirlSeed = 5, kBoySeed = 9;

/// A student, held at the `frame`th of a clip's moments: the player that would move on is switched off.
SceneObject& StudentIn(std::string_view clipName, int frame, bool girl, float yaw) {
    RandomSource random(girl ? kGirlSeed : kBoySeed);
    SceneObject& body =
        People::BuildPerson(People::VariedLook(girl ? Build::Girl : Build::Boy,
                                               girl ? "school blazer, girls" : "school blazer, boys", random),
                            girl ? "Girl" : "Boy");
    body.Get<AnimationPlayer>()->SetEnabled(false);
    // The page's camera stands far off, but draws each student as large as one a couple of metres away: as near, the
    // town draws every part of a student, and not the far level.
    for (const Ref<Model>& part : body.GetAllInChildren<Model>(Search::IncludeInactive)) part->SetFarLevel({}, 0);
    const ClipPtr clip = People::Motion(clipName);
    const int moments = clip->Loops() ? kFramesPerClip : kFramesPerClip - 1;
    const float seconds = clip->Seconds() * static_cast<float>(frame) / static_cast<float>(moments);
    PoseFromClip(body, *clip, seconds);
    if (clipName == kRockingClip) {
        // On the office's rocking horse, which rocks under the rider as the game rocks it, the rider with it.
        SceneObject& stand = SceneObject::Create("Stand", {}, FromEuler(0, yaw, 0));
        const auto [position, turn] = Leisure::RockingHorseRocked(seconds);
        SceneObject& rocker = stand.AddChild("Rocker", position, turn);
        rocker.Add<Model>(Leisure::RockingHorseProp().Build(), Materials::Make({.shading = Material::Shading::Figure}));
        body.SetParent(&rocker, Keep::LocalPose);
        body.transform.SetLocalPosition(Leisure::RockingHorseSeat(girl ? Build::Girl : Build::Boy));
        return stand;
    }
    if (clipName.starts_with("Ride")) {
        // On the town's own horse, at the seat point for the rider's size, as the riding club seats a rider.
        SceneObject& horse = Creatures::BuildHorse("Horse", kHorseCoat, kHorseSocks);
        const CharacterHeightTypeID size = girl ? CharacterHeightTypeID::Middle2 : CharacterHeightTypeID::Middle1;
        body.SetParent(&horse.Get<RideableObject>()->SeatFor(static_cast<int>(size)).Object(), Keep::LocalPose);
        body.transform.SetLocalPose({}, {});
        horse.transform.SetRotation(FromEuler(0, yaw, 0));
        return horse;
    }
    AddProp(body, clipName);
    body.transform.SetRotation(FromEuler(0, yaw, 0));
    return body;
}

struct StudentRow {
    std::string_view clip;
    bool girl;
};
const StudentRow kStudentRows[] = {{"Idle", true}, {"Walk", true},        {"Walk", false},
                                   {"Jog", true},  {"Run", false},        {"Jump", true},
                                   {"Land", true}, {"CrouchWalk", false}, {kRockingClip, true}};

void AddStudentPage(std::string name, float yaw) {
    std::vector<std::string> captions;
    for (const StudentRow& row : kStudentRows)
        for (int frame = 0; frame < kFramesPerClip; ++frame)
            captions.push_back(frame == 0 ? std::string(row.clip) : fmt::format("{}/{}", frame, kFramesPerClip));
    AddSheetPage({
        .name = std::move(name),
        .captions = std::move(captions),
        .build = [yaw](int cell) -> SceneObject& {
            const StudentRow& row = kStudentRows[cell / kFramesPerClip];
            return StudentIn(row.clip, cell % kFramesPerClip, row.girl, yaw);
        },
        .columns = kFramesPerClip,
        .cellSize = {1.2f, 2.1f},
    });
}

/// Riders on the riding club's horse, which is too big for a student page's cells, from the front turned a little and
/// from the side.
void AddRiderPage() {
    struct Row {
        std::string_view clip;
        bool girl;
        float yaw;
    };
    static constexpr Row kRows[] = {
        {"RideStill", false, -20}, {"RideGallop", true, -20}, {"RideStill", false, -90}, {"RideGallop", true, -90}};
    std::vector<std::string> captions;
    for (const Row& row : kRows)
        for (int frame = 0; frame < kFramesPerClip; ++frame)
            captions.push_back(frame == 0 ? std::string(row.clip) : fmt::format("{}/{}", frame, kFramesPerClip));
    AddSheetPage({
        .name = "motion-riders",
        .captions = std::move(captions),
        .build = [](int cell) -> SceneObject& {
            const Row& row = kRows[cell / kFramesPerClip];
            return StudentIn(row.clip, cell % kFramesPerClip, row.girl, row.yaw);
        },
        .columns = kFramesPerClip,
        .cellSize = {2.6f, 2.9f},
        .focusHeight = 1.35f,
    });
}

/// The stage bears' dance on a bear, where its round belly and short arms show what a mannequin hides: from the
/// house, turned a little, at its beats and between them, and from the side.
void AddTeddyPage() {
    constexpr std::string_view kClip = "TeddyDance";
    constexpr struct { float yaw, offBeat; } kRows[] = {{-20, 0}, {-20, 0.5f}, {-90, 0}};
    std::vector<std::string> captions;
    for (const auto& row : kRows)
        for (int frame = 0; frame < kFramesPerClip; ++frame)
            captions.push_back(fmt::format("{}{}/{}", frame == 0 && row.offBeat == 0 ? "TeddyDance " : "",
                                           static_cast<float>(frame) + row.offBeat, kFramesPerClip));
    AddSheetPage({
        .name = "motion-teddy",
        .captions = std::move(captions),
        .build = [kClip, kRows](int cell) -> SceneObject& {
            const auto& row = kRows[cell / kFramesPerClip];
            SceneObject& bear = People::BuildTeddyBear("Bear", People::HoneyTeddyLook());
            bear.Get<AnimationPlayer>()->SetEnabled(false);
            const ClipPtr clip = People::Motion(kClip);
            const float moment = static_cast<float>(cell % kFramesPerClip) + row.offBeat;
            PoseFromClip(bear, *clip, clip->Seconds() * moment / kFramesPerClip);
            bear.transform.SetRotation(FromEuler(0, row.yaw, 0));
            return bear;
        },
        .columns = kFramesPerClip,
        .cellSize = {1.2f, 1.7f},
        .focusHeight = 0.7f,
    });
}

bool AddPages() {
    AddStudentPage("motion-students", -20);
    AddStudentPage("motion-students-side", -90);
    AddRiderPage();
    AddTeddyPage();
    for (const Group& group : kGroups)
        AddSheetPage({
            .name = group.name,
            .captions = Captions(group),
            .build = [&group](int cell) -> SceneObject& {
                const std::string_view name = group.clips[cell / kFramesPerClip];
                const ClipPtr clip = People::Motion(name);
                const int moments = clip->Loops() ? kFramesPerClip : kFramesPerClip - 1;
                SceneObject& body = Mannequin();
                AddProp(body, name);
                if (!group.under.empty()) PoseFromClip(body, *People::Motion(group.under), 0);
                PoseFromClip(body, *clip, clip->Seconds() * static_cast<float>(cell % kFramesPerClip) / moments,
                             group.adds);
                body.transform.SetRotation(FromEuler(0, group.yaw, 0));
                return body;
            },
            .columns = kFramesPerClip,
            .cellSize = {1.5f, 2.1f},
        });
    return true;
}
const bool kPages = AddPages();
}  // namespace

}  // namespace kiramo
