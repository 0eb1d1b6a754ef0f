/*
 * Builds the yard's student and pony from code alone, with meshes put together from simple solids
 * and animation clips from a few keyed poses. The student is made in steps: a rig, solids hung on
 * its bones, then an animation player whose states are named for the motions, and last the mover,
 * input and abilities. As the solids are children of the bones, a clip that turns a bone carries
 * its solid along. The pony is one rigid mesh without bones, with a mover and input of its own,
 * and with the mounts and seat that place a rider.
 */
#include <array>

#include "content/kits/solids.h"
#include "content/people/rig.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/crouch_ability.h"
#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/abilities/interact_ability.h"
#include "platform/character/abilities/jump_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/motion_states.h"
#include "platform/character/rideable_object.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "yard/yard.h"

namespace kiramo {

namespace {
constexpr Color kBlazer = Color::Hex(0x3E5C9A), kSkirt = Color::Hex(0x5A4E7A), kSkin = Color::Hex(0xFFDCC0),
                kHair = Color::Hex(0x5B3A2E), kSock = Color::Hex(0xF4F4F8), kShoe = Color::Hex(0x5A3A2A),
                kShorts = Color::Hex(0x2E2A44);

/// One solid from a bone to the next one along the limb.
struct Segment {
    // The solid hangs on this bone and turns with it; `to` only gives its direction and length.
    Bone from;
    Bone to;
    float radius;
    Color color;
};
const Segment kSegments[] = {
    {Bone::Spine, Bone::Chest, 0.115f, kBlazer},
    {Bone::Chest, Bone::Neck, 0.13f, kBlazer},
    {Bone::Neck, Bone::Head, 0.04f, kSkin},
    {Bone::LeftUpperArm, Bone::LeftLowerArm, 0.045f, kBlazer},
    {Bone::LeftLowerArm, Bone::LeftHand, 0.038f, kBlazer},
    {Bone::RightUpperArm, Bone::RightLowerArm, 0.045f, kBlazer},
    {Bone::RightLowerArm, Bone::RightHand, 0.038f, kBlazer},
    {Bone::LeftUpperLeg, Bone::LeftLowerLeg, 0.065f, kShorts},
    {Bone::LeftLowerLeg, Bone::LeftFoot, 0.05f, kSock},
    {Bone::RightUpperLeg, Bone::RightLowerLeg, 0.065f, kShorts},
    {Bone::RightLowerLeg, Bone::RightFoot, 0.05f, kSock},
};

MaterialPtr FigureMaterial() {
    return Materials::Make({.shading = Material::Shading::Figure});
}

/// A rounded rod from one point to another, in the space of the first.
MeshBuilder Rod(const Vec3& from, const Vec3& to, float radius, const Color& color) {
    const float length = glm::distance(from, to);
    MeshBuilder rod = Solids::Lathe({{0, -radius * 0.6f},
                                     {radius * 0.8f, -radius * 0.4f},
                                     {radius, 0},
                                     {radius, length},
                                     {radius * 0.8f, length + radius * 0.4f},
                                     {0, length + radius * 0.6f}},
                                    10);
    return rod.Paint(color).Apply(Compose({}, RotationBetween(kUp, Normalized(to - from))));
}

// The skeleton must have the bone, as the result of Find is used unchecked. The solid is a child
// with no offset, so the mesh has to be laid out with the bone at its origin.
void AddSolid(Skeleton& skeleton, Bone bone, MeshBuilder mesh) {
    skeleton.Find(bone)->Object().AddChild("Solid").Add<Model>(mesh.Build(), FigureMaterial());
}

/// Solids for the stand-in: rods for the limbs, a skirt with shorts beneath, a head with hair, hands and shoes.
void DressStandIn(Skeleton& skeleton) {
    const auto at = [&](Bone bone) { return skeleton.Find(bone)->Position(); };
    for (const Segment& segment : kSegments)
        AddSolid(skeleton, segment.from, Rod({}, at(segment.to) - at(segment.from), segment.radius, segment.color));
    // Taken from the rig, so that the waistband ends 0.02 above the spine bone whatever the
    // proportions of the build.
    const float hipToSpine = at(Bone::Spine).y - at(Bone::Hips).y;
    // The outline starts on the axis and ends at the waist, which closes the skirt below and
    // leaves it open at the top, where the torso rod comes through.
    MeshBuilder skirt = Solids::Lathe({{0, -0.2f}, {0.2f, -0.2f}, {0.12f, hipToSpine + 0.02f}}, 14).Paint(kSkirt);
    skirt.Append(Solids::Cylinder(0.15f, 0.16f).Move({0, -0.17f, 0}).Paint(kShorts));
    // Flattened front to back only after the shorts are appended, so both shrink alike and the
    // shorts stay inside.
    AddSolid(skeleton, Bone::Hips, skirt.Scale({1, 1, 0.8f}));
    MeshBuilder head = Solids::Sphere(0.11f, 14, 10).Move({0, 0.1f, 0.01f}).Paint(kSkin);
    // The hair is a slightly larger ball set back and up. In front it reaches -0.02 + 0.118 * 1.02
    // = 0.10, short of the face at 0.01 + 0.11 = 0.12, so the face stays uncovered.
    head.Append(Solids::Sphere(0.118f, 14, 10).Scale({1, 1, 1.02f}).Move({0, 0.12f, -0.02f}).Paint(kHair));
    for (const float side : {-1.0f, 1.0f}) {
        head.Append(Solids::Sphere(0.016f).Scale({1, 1.5f, 0.6f}).Move({0.04f * side, 0.1f, 0.1f}).Paint(kHair));
    }
    AddSolid(skeleton, Bone::Head, head);
    for (const Bone hand : {Bone::LeftHand, Bone::RightHand})
        AddSolid(skeleton, hand, Solids::Sphere(0.04f).Scale({1.3f, 0.7f, 1}).Paint(kSkin));
    // A unit ball scaled to half sizes and moved 0.04 forward, so the shoe runs from 0.07 behind
    // the ankle to 0.15 in front of it.
    for (const Bone foot : {Bone::LeftFoot, Bone::RightFoot})
        AddSolid(skeleton, foot, Solids::Sphere(1).Scale({0.05f, 0.04f, 0.11f}).Move({0, -0.03f, 0.04f}).Paint(kShoe));
}

// Clips, in the rig's terms: z +80 lowers the left arm and z -80 the right, x -90 lifts a thigh forward.

constexpr float kArmsDown = 76;

/// Keys a bone to one pose for the whole clip.
void Hold(Clip& clip, ClipTarget target, const Vec3& pose) {
    clip.Rotate(std::move(target), {{0, pose}, {clip.Seconds(), pose}});
}

/// Spreads poses evenly over a looping clip.
void Cycle(Clip& clip, ClipTarget target, const std::vector<Vec3>& poses) {
    Clip::Keys keys;
    // Multiplying by the float length first keeps the division from being done in whole numbers;
    // the count of keys so far is the index of this pose.
    for (const Vec3& pose : poses) keys.push_back({clip.Seconds() * keys.size() / poses.size(), pose});
    keys.push_back({clip.Seconds(), poses.front()});
    clip.Rotate(std::move(target), keys);
}

/// Standing, walking or running: `stride` 0 stands, 1 walks, 1.6 runs.
ClipPtr Gait(float stride, float seconds) {
    const auto clip = std::make_shared<Clip>(seconds, Clip::Ending::Loop);
    // Only the running stride passes 1.2 and leans well forward; slower gaits stay nearly upright.
    // The one degree of sway below is all that moves when stride is 0.
    const float lean = stride > 1.2f ? 12 : 2;
    Cycle(*clip, Bone::Spine, {{lean, 0, 0}, {lean + 1, 0, 0}});
    for (const bool right : {false, true}) {
        const float side = right ? -1 : 1, phase = right ? -1 : 1;
        const Bone thigh = right ? Bone::RightUpperLeg : Bone::LeftUpperLeg;
        const Bone shin = right ? Bone::RightLowerLeg : Bone::LeftLowerLeg;
        const Bone upperArm = right ? Bone::RightUpperArm : Bone::LeftUpperArm;
        const Bone forearm = right ? Bone::RightLowerArm : Bone::LeftLowerArm;
        // The sign puts the thighs half a cycle apart: at stride 1 the left begins 24 degrees
        // forward and the right 24 degrees back. At stride 0 the swing vanishes and the legs hang
        // still.
        const float swing = 24 * stride * phase;
        Cycle(*clip, thigh, {{-swing, 0, 0}, {0, 0, 0}, {swing, 0, 0}, {0, 0, 0}});
        Cycle(*clip, shin, {{5 * stride, 0, 0}, {8 * stride, 0, 0}, {20 * stride, 0, 0}, {55 * stride, 0, 0}});
        // The arm gets the opposite sign to the thigh on its own side, so each arm swings against
        // its leg. `side` mirrors the lowering angle, as the two arms come down with opposite
        // signs.
        Cycle(*clip, upperArm, {{swing, 0, kArmsDown * side}, {-swing, 0, kArmsDown * side}});
        // The elbows bend 8 degrees up to a walk and more beyond it: a run at 1.6 gives 8 + 30 *
        // 0.6 = 26.
        Hold(*clip, forearm, {0, (8 + 30 * std::max(0.0f, stride - 1)) * side, 0});
    }
    return clip;
}

/// A pose held still, on the arms and legs given and with the arms down otherwise.
struct Pose {
    std::vector<std::pair<Bone, Vec3>> bones;
    // Offset of the hips from their rest place; zero means the clip leaves the hips' position
    // alone.
    Vec3 hipsDrop{};
};

// Keys each listed bone for the whole clip, then lowers whichever upper arm the pose left out,
// since an unkeyed arm would stay stretched out sideways as in the rig. Other bones left out get
// no keys.
ClipPtr Still(const Pose& pose, float seconds, Clip::Ending ending = Clip::Ending::Hold) {
    const auto clip = std::make_shared<Clip>(seconds, ending);
    bool leftArm = false, rightArm = false;
    for (const auto& [bone, angles] : pose.bones) {
        Hold(*clip, bone, angles);
        leftArm |= bone == Bone::LeftUpperArm;
        rightArm |= bone == Bone::RightUpperArm;
    }
    if (!leftArm) Hold(*clip, Bone::LeftUpperArm, {0, 0, kArmsDown});
    if (!rightArm) Hold(*clip, Bone::RightUpperArm, {0, 0, -kArmsDown});
    if (pose.hipsDrop != Vec3{}) clip->Move(Bone::Hips, {{0, pose.hipsDrop}, {seconds, pose.hipsDrop}});
    return clip;
}

// The leg angles add up to zero, -80 + 110 - 30, so the soles stay level while the knees bend. The
// hips come down to match, or the feet would hang above the ground.
const Pose kCrouched{{{Bone::Spine, {28, 0, 0}},
                      {Bone::LeftUpperLeg, {-80, 0, 0}},
                      {Bone::RightUpperLeg, {-80, 0, 0}},
                      {Bone::LeftLowerLeg, {110, 0, 0}},
                      {Bone::RightLowerLeg, {110, 0, 0}},
                      {Bone::LeftFoot, {-30, 0, 0}},
                      {Bone::RightFoot, {-30, 0, 0}}},
                     {0, -0.36f, 0}};
// One knee is drawn up and the other leg trails, with no drop of the hips, as the body is leaving
// the ground.
const Pose kTakeOff{{{Bone::LeftUpperLeg, {-45, 0, 0}},
                     {Bone::LeftLowerLeg, {70, 0, 0}},
                     {Bone::RightUpperLeg, {-8, 0, 0}},
                     {Bone::RightLowerLeg, {25, 0, 0}},
                     {Bone::LeftUpperArm, {-30, 0, 50}},
                     {Bone::RightUpperArm, {-30, 0, -50}}}};
// A shallower crouch, again with the soles about level: -45 + 75 - 28 = 2.
const Pose kLanding{{{Bone::Spine, {18, 0, 0}},
                     {Bone::LeftUpperLeg, {-45, 0, 0}},
                     {Bone::RightUpperLeg, {-45, 0, 0}},
                     {Bone::LeftLowerLeg, {75, 0, 0}},
                     {Bone::RightLowerLeg, {75, 0, 0}},
                     {Bone::LeftFoot, {-28, 0, 0}},
                     {Bone::RightFoot, {-28, 0, 0}},
                     {Bone::LeftUpperArm, {-20, 0, 45}},
                     {Bone::RightUpperArm, {-20, 0, -45}}},
                    {0, -0.2f, 0}};
// Opposite signs about z spread the thighs to either side of the mount. The pose drops no hips:
// the mount's seat sets the height.
const Pose kAstride{{{Bone::LeftUpperLeg, {-70, 0, -18}},
                     {Bone::RightUpperLeg, {-70, 0, 18}},
                     {Bone::LeftLowerLeg, {75, 0, 0}},
                     {Bone::RightLowerLeg, {75, 0, 0}},
                     {Bone::LeftUpperArm, {-40, 0, 60}},
                     {Bone::RightUpperArm, {-40, 0, -60}},
                     {Bone::LeftLowerArm, {0, 40, 0}},
                     {Bone::RightLowerArm, {0, -40, 0}}}};

// Arms and thighs trade places every 0.4 s, left against right, which gives a slow flailing while
// the knees stay bent.
ClipPtr Falling() {
    const auto clip = std::make_shared<Clip>(0.8f, Clip::Ending::Loop);
    Cycle(*clip, Bone::LeftUpperArm, {{0, 0, 35}, {0, 0, 50}});
    Cycle(*clip, Bone::RightUpperArm, {{0, 0, -50}, {0, 0, -35}});
    Cycle(*clip, Bone::LeftUpperLeg, {{-30, 0, 0}, {-10, 0, 0}});
    Cycle(*clip, Bone::RightUpperLeg, {{-10, 0, 0}, {-30, 0, 0}});
    Hold(*clip, Bone::LeftLowerLeg, {40, 0, 0});
    Hold(*clip, Bone::RightLowerLeg, {40, 0, 0});
    return clip;
}

/// Treading water upright at `lean` 0; swimming forward, or gliding under water, as the body leans over.
ClipPtr Swimming(float lean, float seconds) {
    const auto clip = std::make_shared<Clip>(seconds, Clip::Ending::Loop);
    Hold(*clip, Bone::Hips, {lean, 0, 0});
    // Turns the head back by 0.6 of the lean, so that the face looks ahead: with the body at 55
    // degrees the head ends up 22 from upright.
    Hold(*clip, Bone::Head, {-lean * 0.6f, 0, 0});
    for (const bool right : {false, true}) {
        const float side = right ? -1 : 1;
        const Bone arm = right ? Bone::RightUpperArm : Bone::LeftUpperArm;
        const Bone thigh = right ? Bone::RightUpperLeg : Bone::LeftUpperLeg;
        const Bone shin = right ? Bone::RightLowerLeg : Bone::LeftLowerLeg;
        // Only the sideways angles are mirrored, so both arms stroke together, and the legs below
        // likewise kick as a pair.
        Cycle(*clip, arm, {{-60, 20 * side, 45 * side}, {-15, -20 * side, 65 * side}});
        Cycle(*clip, thigh, {{-25, 0, 0}, {10, 0, 0}});
        Cycle(*clip, shin, {{60, 0, 0}, {10, 0, 0}});
    }
    return clip;
}

// Keys only the right arm, which lets it play over whatever the rest of the body is doing. It
// starts and ends with the arm down, so it joins the other poses smoothly; the forearm rocks
// between 40 and 10 degrees only while the upper arm is held up, from 0.3 to 1.1 s.
ClipPtr Waving() {
    const auto clip = std::make_shared<Clip>(1.4f);
    clip->Rotate(Bone::RightUpperArm,
                 {{0, {0, 0, -kArmsDown}}, {0.3f, {0, 0, 55}}, {1.1f, {0, 0, 55}}, {1.4f, {0, 0, -kArmsDown}}});
    clip->Rotate(Bone::RightLowerArm, {{0, {}},
                                       {0.3f, {0, 0, 40}},
                                       {0.5f, {0, 0, 10}},
                                       {0.7f, {0, 0, 40}},
                                       {0.9f, {0, 0, 10}},
                                       {1.1f, {0, 0, 40}},
                                       {1.4f, {}}});
    return clip;
}

ClipPtr Bowing() {
    const auto clip = std::make_shared<Clip>(1.6f);
    // Down by 0.5 s, held until 1.1 s and upright again at the end.
    clip->Rotate(Bone::Spine, {{0, {}}, {0.5f, {40, 0, 0}}, {1.1f, {40, 0, 0}}, {1.6f, {}}});
    Hold(*clip, Bone::LeftUpperArm, {0, 0, kArmsDown + 4});
    Hold(*clip, Bone::RightUpperArm, {0, 0, -kArmsDown - 4});
    return clip;
}

// Maps the motion names to clips. Of the parameters declared here, only the forward one steers a
// blend; the names have to stay those of MotionStates, so that states can be found by them.
AnimationSetPtr StandInMotions() {
    using namespace MotionStates;
    const auto set = std::make_shared<AnimationSet>();
    for (const std::string_view parameter : {MotionStates::kForward, kHorizontal, kYaw, kGrounded, kHeight})
        set->AddParameter(std::string(parameter));
    const ClipPtr standing = Gait(0, 3);
    const std::string forward(MotionStates::kForward);
    // The first number of each entry is the forward value at which its clip plays alone; between
    // two entries they mix, so 3 lies halfway between walking and running.
    set->AddBlend(AnimationLayer::Base, std::string(kMovement), forward,
                  {{0, standing}, {1.5f, Gait(1, 1.0f)}, {4.5f, Gait(1.6f, 0.66f)}});
    set->AddState(AnimationLayer::Base, std::string(kTurn), Gait(0.4f, 0.8f));
    set->AddBlend(AnimationLayer::Base, std::string(kCrouch), forward,
                  {{0, Still(kCrouched, 1, Clip::Ending::Loop)}, {0.7f, Gait(0.6f, 1.2f)}});
    set->AddState(AnimationLayer::Base, std::string(kJump), Still(kTakeOff, 0.3f));
    set->AddState(AnimationLayer::Base, std::string(kFall), Falling());
    set->AddState(AnimationLayer::Base, std::string(kLand), Still(kLanding, 0.35f));
    set->AddBlend(AnimationLayer::Base, std::string(kSwim), forward,
                  {{0, Swimming(0, 1.4f)}, {1.5f, Swimming(55, 1.1f)}});
    set->AddState(AnimationLayer::Base, std::string(kDive), Swimming(80, 1.2f));
    set->AddState(AnimationLayer::Base, std::string(kRide), Still(kAstride, 1, Clip::Ending::Loop));
    // This state and the wave are named by plain strings, so a change of name has to be made
    // wherever they are played as well. The wave goes on the upper body layer, leaving the legs to
    // the base layer.
    set->AddState(AnimationLayer::Base, "Bow", Bowing());
    set->AddState(AnimationLayer::UpperBody, "Wave", Waving());
    return set;
}

/// The student's abilities, the highest first.
void AddAbilities(SceneObject& body) {
    body.Add<GenericAnimation>();
    body.Add<Ride>().indicatorName = "Ride";
    body.Add<DiveAbility>();
    body.Add<SwimAbility>();
    body.Add<JumpAbility>();
    body.Add<FallAbility>();
    body.Add<CrouchAbility>();
    body.Add<InteractAbility>().indicatorName = "Use";
}
}  // namespace

SceneObject& BuildStandInStudent() {
    SceneObject& body = SceneObject::Create("Student");
    body.tag = "Player";
    Skeleton& skeleton = People::BuildRig(body, People::Build::Girl);
    // Dressing comes before the animation player is added, while the bones are still in the rest
    // pose it measures.
    DressStandIn(skeleton);
    skeleton.Find(Bone::Hips)->Object().Add<BlobShadow>();
    body.Add<AnimationPlayer>(StandInMotions());
    body.Add<CharacterMover>();
    body.Add<CharacterPlayerInput>();
    AddAbilities(body);
    return body;
}

namespace {
constexpr Color kCoat = Color::Hex(0xD9A066), kMane = Color::Hex(0x7A4A2A), kSaddle = Color::Hex(0xC8485A);
// Body, neck, head, tail, legs, saddle and seat are all measured from this height. The mover's
// height and the shadow's are set apart from it, in BuildPony.
constexpr float kPonyBack = 0.95f;

MeshPtr PonyMesh() {
    MeshBuilder pony =
        Solids::Sphere(1, 16, 10).Scale({0.32f, 0.3f, 0.62f}).Move({0, kPonyBack - 0.1f, 0}).Paint(kCoat);
    // Tilted 35 degrees forward, the neck ends near height 0.95 + 0.41 = 1.36 and 0.74 in front,
    // inside the head, so the two join without a gap.
    pony.Append(Solids::Cylinder(0.12f, 0.5f).Turn({35, 0, 0}).Move({0, kPonyBack, 0.45f}).Paint(kCoat));
    pony.Append(Solids::Sphere(1).Scale({0.13f, 0.14f, 0.26f}).Move({0, kPonyBack + 0.38f, 0.78f}).Paint(kCoat));
    pony.Append(Solids::Cuboid({0.06f, 0.4f, 0.1f}).Turn({35, 0, 0}).Move({0, kPonyBack + 0.22f, 0.5f}).Paint(kMane));
    pony.Append(Solids::Cylinder(0.05f, 0.45f).Turn({-150, 0, 0}).Move({0, kPonyBack, -0.58f}).Paint(kMane));
    pony.Append(Solids::Cuboid({0.5f, 0.08f, 0.42f}).Move({0, kPonyBack + 0.18f, -0.02f}).Paint(kSaddle));
    // The legs rise from the ground to 0.75, a little way into the body, whose underside is at
    // about 0.7 there. The hooves are 0.01 wider, so they show around the legs.
    for (const float x : {-0.18f, 0.18f})
        for (const float z : {-0.4f, 0.4f})
            pony.Append(Solids::Cylinder(0.06f, kPonyBack - 0.2f).Move({x, 0, z}).Paint(kCoat))
                .Append(Solids::Cylinder(0.07f, 0.08f).Move({x, 0, z}).Paint(kMane));
    for (const float side : {-1.0f, 1.0f})
        pony.Append(Solids::Sphere(0.025f).Move({0.1f * side, kPonyBack + 0.44f, 0.95f}).Paint(Color::Hex(0x2B2233)));
    return pony.Build();
}
}  // namespace

SceneObject& BuildPony() {
    SceneObject& pony = SceneObject::Create("Pony");
    pony.AddChild("Mesh").Add<Model>(PonyMesh(), FigureMaterial());
    pony.AddChild("Shadow", {0, 0.5f, 0}).Add<BlobShadow>();
    CharacterMover& mover = pony.Add<CharacterMover>();
    mover.radius = 0.4f;
    mover.height = 1.4f;
    mover.turnDegreesPerSecond = 240;
    pony.Add<FallAbility>();
    CharacterPlayerInput& input = pony.Add<CharacterPlayerInput>();
    // The student has an input of the same kind, so with this one allowed from the start the same
    // keys would move both.
    input.SetAllowed(false);
    input.walkSpeed = 2;
    input.runSpeed = 5.5f;
    RideableObject& rideable = pony.Add<RideableObject>();
    // The mounts stand 0.75 out, clear of the mover's radius of 0.4, and each is turned to face
    // the pony.
    rideable.leftMount = pony.AddChild("Left mount", {-0.75f, 0, 0}, FromEuler(0, 90, 0)).transform;
    rideable.rightMount = pony.AddChild("Right mount", {0.75f, 0, 0}, FromEuler(0, -90, 0)).transform;
    // The hips of a seated rider come to the saddle.
    rideable.seat = pony.AddChild("Seat", {0, kPonyBack + 0.22f - Skeleton::kStandardHipHeight, -0.05f}).transform;
    return pony;
}

}  // namespace kiramo
