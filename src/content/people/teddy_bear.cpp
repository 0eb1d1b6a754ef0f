#include "content/people/teddy_bear.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/kits/solids.h"
#include "content/people/body.h"
#include "content/people/face.h"
#include "content/people/figure.h"
#include "content/people/head.h"
#include "content/people/motions.h"
#include "content/people/outfit.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"

// A bear is made as the town's cat is: on the child's rig and measures, so that it walks, dances and falls as the
// people do, with fur for clothes, paws for hands and feet, and a bear's head on the child's face.

namespace kiramo::People {

namespace {
constexpr Build kRigOf = Build::Child;
constexpr int kFace = 0;
/// Against the child whose rig it has: a stage bear is a little taller, and rounder.
constexpr float kTeddyScale = 1.1f;
constexpr float kShadowSize = 0.7f;
const Color kNose = Color::Hex(0x3A2620);
const Color kEyeBrown = Color::Hex(0x4A2E1E);

/// Fur all over: a plush top and trousers of the fur's colour, and a bow at the throat.
Outfit PlushOf(const TeddyLook& look) {
    return Outfit{
        .key = "teddy bear's fur",
        .builds = {kRigOf},
        .top = Outfit::Top::TShirt,
        .sleeves = Outfit::Sleeves::Long,
        .bottom = Outfit::Bottom::Trousers,
        .socks = Outfit::Socks::Ankle,
        .details = Outfit::Ribbon,
        .topColor = look.fur,
        .shirtColor = look.fur,
        .trimColor = look.bow,
        .neckColor = look.bow,
        .bottomColor = look.fur,
        .sockColor = look.fur,
        .shoeColor = look.light,
    };
}

Section Round(float at, float radius) {
    return {at, radius, radius, radius};
}

/// A soft round paw at the end of the sleeve, in place of fingers.
MeshBuilder BuildPaw(const Figure& figure, float side, const Color& pad) {
    const float k = figure.scale, wrist = figure.shape.wrist;
    const Vec3 axis = figure.ArmAxis(side);
    const Tube paw{.origin = figure.Wrist(side),
                   .axis = axis,
                   .front = kForward,
                   .sections = {Round(-0.02f * k, wrist * 1.05f),
                                {0.02f * k, 0.034f * k, 0.036f * k, 0.036f * k},
                                {0.05f * k, 0.036f * k, 0.04f * k, 0.04f * k},
                                Round(0.08f * k, 0.012f * k)},
                   .bands = {{0.0f, figure.outfit.topColor}, {1e3f, pad}},
                   .sides = 8};
    return PawOnWrist(paw, side, k);
}

/// The pale patch over the tummy and up onto the chest of a tummy `radii` round: an oval laid on the tummy's curve a
/// finger's breadth proud of it, its edge tucked in, so that it lies flush all round.
MeshBuilder BellyPatch(const Vec3& centre, const Vec3& radii, const Color& light) {
    // Its half-width and half-height as angles about the tummy's middle, and how far above the middle it sits.
    constexpr float kAcross = 0.62f, kUp = 0.78f, kRaised = 0.16f, kProud = 1.015f, kTucked = 0.97f;
    constexpr int kRings = 5, kSides = 16;
    const auto on = [&](float share, float turn, float out) {
        const float across = kAcross * share * std::cos(turn), up = kRaised + kUp * share * std::sin(turn);
        const Vec3 way{std::sin(across) * std::cos(up), std::sin(up), std::cos(across) * std::cos(up)};
        return centre + radii * way * out;
    };
    std::vector<std::vector<Vec3>> rings;
    for (int ring = 0; ring <= kRings + 1; ++ring) {
        const float share = static_cast<float>(std::min(ring, kRings)) / kRings;
        std::vector<Vec3> points;
        for (int side = 0; side < kSides; ++side)
            points.push_back(on(share, 6.2832f * static_cast<float>(side) / kSides, ring > kRings ? kTucked : kProud));
        rings.push_back(std::move(points));
    }
    return Solids::Loft(rings, Solids::Ends::Open, 60).Paint(light);
}

/// The stuffing: a round tummy over the trunk with a pale patch on its front, and plump arms and legs over the
/// child's slim ones, so that it is a teddy and not a child in a fur suit.
MeshBuilder BuildStuffing(const Figure& figure, const TeddyLook& look) {
    const Proportions& j = figure.joints;
    const float k = figure.scale;
    MeshBuilder stuffing;
    const float middle = Lerp(j.hip, j.chest, 0.55f), half = (j.neck - j.hip) * 0.56f;
    const Section s = TrunkAt(figure, middle);
    const Vec3 centre{0, middle, s.forward + (s.front - s.back) * 0.5f};
    const Vec3 radii{s.halfWidth * 1.45f, half, std::max(s.front, s.back) * 1.55f};
    MeshBuilder tummy = Solids::Sphere(1, 16, 10).Scale(radii).Move(centre).Paint(look.fur);
    tummy.Append(BellyPatch(centre, radii, look.light));
    // Round shoulders sloping from the neck down into the arms, over the trunk's square ones.
    tummy.Append(Solids::Sphere(1, 14, 7)
                     .Scale({(j.shoulderApart + 0.05f) * k, 0.085f * k, std::max(s.front, s.back) * 1.1f})
                     .Move({0, j.shoulder - 0.045f * k, centre.z + 0.005f * k})
                     .Paint(look.fur));
    stuffing.Append(tummy.Bind([&](const Vec3& at) { return TrunkShares(figure, at); }));
    for (const float side : {-1.0f, 1.0f}) {
        // An arm from the shoulder to the wrist, bending at the elbow with the bones.
        const Vec3 axis = figure.ArmAxis(side);
        const float arm = j.upperArm + j.lowerArm;
        const Tube sleeve{.origin = figure.Shoulder(side) - axis * 0.03f * k,
                          .axis = axis,
                          .front = kForward,
                          .sections = {Round(0, 0.07f * k), Round(0.06f * k, 0.088f * k), Round(arm * 0.55f, 0.08f * k),
                                       Round(arm + 0.01f * k, 0.07f * k)},
                          .bands = {{1e3f, look.fur}},
                          .sides = 10};
        const Bone upper = side < 0 ? Bone::LeftUpperArm : Bone::RightUpperArm;
        const Bone lower = side < 0 ? Bone::LeftLowerArm : Bone::RightLowerArm;
        MeshBuilder limb = sleeve.Build();
        limb.Bind([&, upper, lower](const Vec3& at) -> Shares {
            const float onLower = Ease(j.upperArm - 0.04f * k, j.upperArm + 0.04f * k, sleeve.Along(at));
            return {{BoneIndex(upper), 1 - onLower}, {BoneIndex(lower), onLower}};
        });
        stuffing.Append(limb);
        // A round ball over the top of the arm, where it meets the shoulders.
        stuffing.Append(Solids::Sphere(0.09f * k, 10, 6)
                            .Move(figure.Shoulder(side) + axis * 0.02f * k)
                            .Paint(look.fur)
                            .Bind(BoneIndex(upper)));
        // A leg from the hip down to above the ankle, bending at the knee.
        const Vec3 hip = figure.Hip(side);
        const Tube trouser{.origin = hip + Vec3{0, 0.03f * k, 0},
                           .axis = -kUp,
                           .front = kForward,
                           .sections = {Round(0, 0.1f * k), Round(0.08f * k, 0.115f * k),
                                        Round(j.hip - j.knee, 0.1f * k), Round(j.hip - j.ankle - 0.01f * k, 0.09f * k)},
                           .bands = {{1e3f, look.fur}},
                           .sides = 10};
        const Bone thigh = side < 0 ? Bone::LeftUpperLeg : Bone::RightUpperLeg;
        const Bone shin = side < 0 ? Bone::LeftLowerLeg : Bone::RightLowerLeg;
        MeshBuilder leg = trouser.Build();
        leg.Bind([&, thigh, shin](const Vec3& at) -> Shares {
            const float onShin = Ease(j.hip - j.knee - 0.04f * k, j.hip - j.knee + 0.04f * k, trouser.Along(at));
            return {{BoneIndex(thigh), 1 - onShin}, {BoneIndex(shin), onShin}};
        });
        stuffing.Append(leg);
    }
    return stuffing;
}

/// A little round tail over the seat.
MeshBuilder BuildTail(const Figure& figure, const Color& fur) {
    const float k = figure.scale;
    const Section s = TrunkAt(figure, figure.joints.hip);
    return Solids::Sphere(0.045f * k, 10, 6)
        .Move({0, figure.joints.hip + 0.02f * k, s.forward - s.back - 0.01f * k})
        .Paint(fur)
        .Bind(BoneIndex(Bone::Hips));
}

MeshBuilder BuildTeddyFigure(const Figure& figure, const TeddyLook& look) {
    MeshBuilder mesh = BuildTrunk(figure);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(BuildArm(figure, side)).Append(BuildPaw(figure, side, look.light));
        mesh.Append(BuildLeg(figure, side)).Append(BuildShoe(figure, side));
    }
    mesh.Append(BuildTrimmings(figure));
    mesh.Append(BuildStuffing(figure, look));
    return mesh.Append(BuildTail(figure, look.fur));
}

/// What makes the child's round face a bear's, in face space: round ears, pale inside, high on the head; a round pale
/// muzzle over the mouth, with a dark button nose on top and a smile line below it.
MeshBuilder BearFeatures(const TeddyLook& look) {
    const HeadShape head = FaceHeadShape(kRigOf, kFace);
    MeshBuilder features;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 base = head.Point(0.11f, side * 48, -0.02f);
        features.Append(Solids::Sphere(0.045f, 12, 8).Scale({1, 1, 0.55f}).Move(base).Paint(look.fur));
        features.Append(
            Solids::Sphere(0.03f, 10, 6).Scale({1, 1, 0.3f}).Move(base + Vec3{0, 0, 0.016f}).Paint(look.light));
    }
    const float muzzleY = -0.028f;
    features.Append(Solids::Sphere(1, 14, 8)
                        .Scale({0.042f, 0.03f, 0.024f})
                        .Move({0, muzzleY, head.FrontZ(0, muzzleY) - 0.004f})
                        .Paint(look.light));
    const float noseY = -0.014f;
    features.Append(Solids::Sphere(1, 10, 6)
                        .Scale({0.016f, 0.011f, 0.01f})
                        .Move({0, noseY, head.FrontZ(0, muzzleY) + 0.016f})
                        .Paint(kNose));
    return features;
}

void BuildTeddyHead(SceneObject& headBone, const TeddyLook& look) {
    BuildAnimalFace(headBone, kRigOf, kFace, look.fur, look.fur.Shaded(0.6f), kEyeBrown, BearFeatures(look).Build(),
                    "bear");
}
}  // namespace

const TeddyLook& HoneyTeddyLook() {
    static const TeddyLook look{
        .fur = Color::Hex(0xC98A4B), .light = Color::Hex(0xF6DEB8), .bow = Color::Hex(0xE0434F)};
    return look;
}

const TeddyLook& CaramelTeddyLook() {
    static const TeddyLook look{
        .fur = Color::Hex(0xE3B077), .light = Color::Hex(0xFFF0D8), .bow = Color::Hex(0x4F8FE0)};
    return look;
}

float TeddyBearHeight() {
    return StandingHeight(kRigOf) * kTeddyScale;
}

SceneObject& BuildTeddyBear(std::string name, const TeddyLook& look) {
    const Outfit plush = PlushOf(look);
    const Figure figure(kRigOf, plush, look.fur);
    SceneObject& body = SceneObject::Create(std::move(name));
    const Skeleton& skeleton =
        RigAndSkin(body, kRigOf, kTeddyScale, BuildTeddyFigure(figure, look).Build(), kShadowSize);
    BuildTeddyHead(skeleton.Find(Bone::Head)->Object(), look);
    body.Add<AnimationPlayer>(HumanMotions());
    return body;
}

}  // namespace kiramo::People
