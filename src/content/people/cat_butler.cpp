#include "content/people/cat_butler.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "content/kits/solids.h"
#include "content/people/body.h"
#include "content/people/face.h"
#include "content/people/figure.h"
#include "content/people/motions.h"
#include "platform/animation/animation_player.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"

// Mugi is made on the child's rig and measures, so that he walks, sits and falls as the people do; what makes him a
// cat is laid over that: paws in place of hands, a cat's head on the child's face, and a tail.

namespace kiramo::People {

namespace {
constexpr Build kRigOf = Build::Child;
constexpr int kFace = 0;

const Color kWhiteFur = Color::Hex(0xFFF6EA);  // Muzzle, paws and the tip of the tail.
const Color kInnerEar = Color::Hex(0xF7B8BE);
const Color kNose = Color::Hex(0xEE8C9C);
const Color kWhisker = Color::Hex(0x6A4A36);

/// Metres across the patch of shade under a boy, as the people have it; the rig's size scales it.

/// A butler's black tailcoat, cut as a suit jacket, with a white shirt and a black bow tie; the trousers end in fur,
/// and the "shoes" are white paws.
const Outfit& Tailcoat() {
    static const Outfit tailcoat{
        .key = "butler's tailcoat",
        .builds = {kRigOf},
        .top = Outfit::Top::Suit,
        .sleeves = Outfit::Sleeves::Long,
        .bottom = Outfit::Bottom::Trousers,
        .socks = Outfit::Socks::Ankle,
        .details = Outfit::Collar | Outfit::Lapels | Outfit::Ribbon | Outfit::Buttons,
        .topColor = Color::Hex(0x24242C),
        .shirtColor = Color::Hex(0xFBFBFB),
        .trimColor = Color::Hex(0xD8B45A),  // Brass buttons.
        .neckColor = Color::Hex(0x16161C),
        .bottomColor = Color::Hex(0x2A2A33),
        .sockColor = kCatButlerFur,
        .shoeColor = kWhiteFur,
    };
    return tailcoat;
}

/// The hermit's roomy moss-green jacket, buttoned to a standing collar, over loose track trousers: dressed for a
/// long sit at the screen.
const Outfit& HermitJacket() {
    static const Outfit jacket{
        .key = "hermit's jacket",
        .builds = {kRigOf},
        .top = Outfit::Top::HighCollar,
        .sleeves = Outfit::Sleeves::Long,
        .bottom = Outfit::Bottom::TrackTrousers,
        .socks = Outfit::Socks::Ankle,
        .details = Outfit::Collar | Outfit::Buttons,
        .topColor = Color::Hex(0x56704A),
        .shirtColor = Color::Hex(0xE8E0CC),
        .trimColor = Color::Hex(0xC9B27A),
        .neckColor = Color::Hex(0x56704A),
        .bottomColor = Color::Hex(0x4A4A52),
        .sockColor = Color::Hex(0xB9B6B0),
        .shoeColor = kWhiteFur,
    };
    return jacket;
}

Section Round(float at, float radius) {
    return {at, radius, radius, radius};
}

/// A soft round paw at the end of the sleeve, in place of fingers.
MeshBuilder BuildPaw(const Figure& figure, float side) {
    const float k = figure.scale, wrist = figure.shape.wrist;
    const Vec3 axis = figure.ArmAxis(side);
    const Tube paw{.origin = figure.Wrist(side),
                   .axis = axis,
                   .front = kForward,
                   .sections = {Round(-0.02f * k, wrist * 0.95f),
                                {0.015f * k, 0.026f * k, 0.032f * k, 0.032f * k},
                                {0.045f * k, 0.03f * k, 0.038f * k, 0.036f * k},
                                {0.07f * k, 0.024f * k, 0.03f * k, 0.028f * k},
                                Round(0.085f * k, 0.008f * k)},
                   .bands = {{1e3f, kWhiteFur}},
                   .sides = 8};
    return PawOnWrist(paw, side, k);
}

/// The two long tails of the coat, hanging behind from the waist to above the knees, split up the middle for the tail
/// to come through. Each is a sheet lined inside, hanging as a skirt does from the hips.
MeshBuilder BuildCoatTails(const Figure& figure) {
    const Proportions& j = figure.joints;
    const float k = figure.scale, top = j.spine, bottom = j.knee + 0.07f * k;
    const float hem = figure.TopHem(), split = 0.028f * k, lift = 0.004f * k;
    const Color cloth = figure.outfit.topColor, lining = cloth.Shaded(0.7f);
    MeshBuilder tails;
    for (const float side : {-1.0f, 1.0f}) {
        const auto place = [&](float inward, float u, float v) {
            const float y = Lerp(top, bottom, v);
            const Section s = TrunkAt(figure, std::max(y, hem + 0.002f));
            const float outer = Lerp(s.halfWidth * 0.92f, s.halfWidth * 0.55f, v * v);
            const float x = side * Lerp(split, outer, u);
            return OnTrunk(figure, x, std::max(y, hem + 0.002f), lift + inward, true) +
                   Vec3{0, y - std::max(y, hem + 0.002f), 0};
        };
        tails.Append(Sheet([&](float u, float v) { return place(0.002f * k, u, v); }, 3, 5, -kForward, cloth));
        tails.Append(Sheet([&](float u, float v) { return place(0, u, v); }, 3, 5, kForward, lining));
    }
    tails.Bind([&](const Vec3& at) { return SkirtShares(figure, at, top, bottom, 0.06f); });
    return tails;
}

/// A striped tail that comes out under the coat, dips, and curls up behind him. It goes with the hips alone.
MeshBuilder BuildTail(const Figure& figure, const CatLook& look) {
    const Proportions& j = figure.joints;
    const float k = figure.scale, back = -figure.shape.hipDepth * 0.9f;
    // A curve through four points: out of the seat, back with a slight dip that keeps it out of sight between the
    // legs from the front, then up and over.
    const std::array<Vec3, 4> bend{Vec3{0, j.hip - 0.03f * k, back}, Vec3{0, j.hip - 0.09f * k, back - 0.16f * k},
                                   Vec3{0.02f * k, j.hip + 0.05f * k, back - 0.14f * k},
                                   Vec3{0.05f * k, j.hip + 0.2f * k, back - 0.08f * k}};
    const auto along = [&](float t) {
        const float s = 1 - t;
        return s * s * s * bend[0] + 3 * s * s * t * bend[1] + 3 * s * t * t * bend[2] + t * t * t * bend[3];
    };
    constexpr int kRings = 12;
    std::vector<std::vector<Vec3>> rings;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float t = static_cast<float>(ring) / kRings;
        const Vec3 tangent = Normalized(along(std::min(t + 0.02f, 1.0f)) - along(std::max(t - 0.02f, 0.0f)));
        const float radius = (ring == kRings ? 0.004f : Lerp(0.026f, 0.017f, t)) * k;
        rings.push_back(Solids::Ring(along(t), {radius, radius}, 8, RotationBetween(kUp, tangent)));
    }
    MeshBuilder tail;
    for (int ring = 0; ring < kRings; ++ring) {
        const Color color = ring >= kRings - 2 ? kWhiteFur : (ring / 2) % 2 == 1 ? look.stripe : look.fur;
        tail.Append(Solids::Loft({rings[ring], rings[ring + 1]}, Solids::Ends::Open).Paint(color));
    }
    return tail.Bind(BoneIndex(Bone::Hips));
}

MeshBuilder BuildCatFigure(const Figure& figure, const CatLook& look) {
    MeshBuilder mesh = BuildTrunk(figure);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(BuildArm(figure, side)).Append(BuildPaw(figure, side));
        mesh.Append(BuildLeg(figure, side)).Append(BuildShoe(figure, side));
    }
    mesh.Append(BuildTrimmings(figure));
    if (look.coatTails) mesh.Append(BuildCoatTails(figure));
    return mesh.Append(BuildTail(figure, look));
}

/// A thin line from one point to another.
MeshBuilder Line(const Vec3& from, const Vec3& to, float radius, const Color& color) {
    const Vec3 axis = Normalized(to - from);
    const Vec3 side = std::abs(axis.y) < 0.9f ? kUp : kRight;
    const Tube line{.origin = from,
                    .axis = axis,
                    .front = Normalized(glm::cross(glm::cross(axis, side), axis)),
                    .sections = {Round(0, radius), Round(glm::distance(from, to), radius * 0.5f)},
                    .bands = {{1e3f, color}},
                    .sides = 3};
    return line.Build();
}

/// What makes the child's round face a cat's, in face space: ears, a muzzle of two white puffs over the mouth, a pink
/// nose over the drawn one, and three whiskers a side.
MeshBuilder CatFeatures(const Color& fur) {
    const HeadShape head = FaceHeadShape(kRigOf, kFace);
    MeshBuilder features;
    for (const float side : {-1.0f, 1.0f}) {
        // Ears: pointed, leaning out a little, pink inside.
        const Vec3 base = head.Point(0.118f, side * 40, -0.012f);
        const Vec3 axis = Normalized({side * 0.5f, 1, -0.05f});
        const Vec3 front = Normalized(kForward - axis * glm::dot(kForward, axis));
        const Tube ear{
            .origin = base,
            .axis = axis,
            .front = front,
            .sections = {{0, 0.04f, 0.016f, 0.016f}, {0.032f, 0.027f, 0.012f, 0.012f}, Round(0.066f, 0.003f)},
            .bands = {{1e3f, fur}},
            .sides = 8};
        features.Append(ear.Build());
        const Tube inner{
            .origin = base + front * 0.011f,
            .axis = axis,
            .front = front,
            .sections = {{0.012f, 0.026f, 0.006f, 0.004f}, {0.034f, 0.017f, 0.005f, 0.004f}, Round(0.056f, 0.002f)},
            .bands = {{1e3f, kInnerEar}},
            .sides = 6};
        features.Append(inner.Build());

        // The muzzle: a puff each side of the middle, under the nose and over the mouth's corners.
        const Vec2 puff{side * 0.017f, -0.024f};
        features.Append(Solids::Sphere(1, 10, 6)
                            .Scale({0.021f, 0.015f, 0.013f})
                            .Move({puff.x, puff.y, head.FrontZ(puff.x, puff.y) + 0.001f})
                            .Paint(kWhiteFur));
        // Whiskers fan out from the puffs over the cheeks.
        for (const float rise : {-0.008f, 0.0f, 0.008f}) {
            const Vec3 from{side * 0.03f, puff.y + rise, head.FrontZ(0.03f, puff.y + rise) + 0.006f};
            const Vec3 to{side * 0.115f, puff.y + rise * 2.4f + 0.004f, from.z - 0.035f};
            features.Append(Line(from, to, 0.0013f, kWhisker));
        }
    }
    const float noseY = -0.009f;
    features.Append(Solids::Sphere(1, 8, 5)
                        .Scale({0.011f, 0.0075f, 0.007f})
                        .Move({0, noseY, head.FrontZ(0, noseY) + 0.006f})
                        .Paint(kNose));
    return features;
}

/// The child's face in fur, with its eyes and blend shapes, and the cat's features laid over it.
void BuildCatHead(SceneObject& headBone, const CatLook& look) {
    BuildAnimalFace(headBone, kRigOf, kFace, look.fur, look.brows, look.iris, CatFeatures(look.fur).Build(), "cat");
}
}  // namespace

float CatButlerHeight() {
    return StandingHeight(kRigOf) * kCatButlerScale;
}

const CatLook& CatButlerLook() {
    static const CatLook look{.fur = kCatButlerFur,
                              .stripe = Color::Hex(0xD9803A),
                              .brows = Color::Hex(0xB8672C),
                              .iris = Color::Hex(0x6FAF4E),
                              .outfit = &Tailcoat(),
                              .coatTails = true};
    return look;
}

const CatLook& HermitCatLook() {
    static const CatLook look{.fur = Color::Hex(0xC9C6C0),
                              .stripe = Color::Hex(0x8E8A84),
                              .brows = Color::Hex(0xF4F1EA),
                              .iris = Color::Hex(0xD9A441),
                              .outfit = &HermitJacket(),
                              .coatTails = false};
    return look;
}

SceneObject& BuildCat(std::string name, const CatLook& look) {
    const Figure figure(kRigOf, *look.outfit, look.fur);
    SceneObject& body = SceneObject::Create(std::move(name));
    const Skeleton& skeleton = RigAndSkin(body, kRigOf, kCatButlerScale, BuildCatFigure(figure, look).Build());
    BuildCatHead(skeleton.Find(Bone::Head)->Object(), look);
    body.Add<AnimationPlayer>(HumanMotions(Stance::ArmsDown, RiderSize::Small));
    return body;
}

SceneObject& BuildCatButler(std::string name) {
    return BuildCat(std::move(name), CatButlerLook());
}

}  // namespace kiramo::People
