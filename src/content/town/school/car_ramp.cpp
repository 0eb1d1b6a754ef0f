#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/scene/scene_object.h"

namespace kiramo::SchoolParts {

namespace {
using namespace SchoolPlan;
using Building::Pattern;
using Building::Surface;

constexpr float kDeckThickness = 0.5f;
constexpr float kParapet = 1.0f, kParapetThickness = 0.25f;
constexpr float kPillar = 0.6f;
constexpr float kBandGap = 0.04f;  ///< The trim band round the roof's edge, which the deck stops short of.
const Surface kConcrete{Palette::kConcrete};
const Surface kAsphalt{Palette::kAsphalt, Pattern::None, 0, false};
}  // namespace

Spots BuildCarRamp(SceneObject& school) {
    Building::Site site;
    const float length = kRampFootX - kRampTopX;
    Spots ramp =
        site.Ramp(Local(Vec3{kRampFootX, 0, kRampZ}), -90, kRampWidth, length, kRoof, kConcrete, Building::Guard::Wall);
    // The road on the slope, a hair over the concrete, with a white line along each edge.
    const auto onSlope = [&](float x, float z, float lift) {
        return Local(Vec3{x, kRoof * (kRampFootX - x) / length + lift, z});
    };
    const float half = kRampWidth / 2;
    site.FaceToward({onSlope(kRampFootX, kRampZ - half, 0.01f), onSlope(kRampFootX, kRampZ + half, 0.01f),
                     onSlope(kRampTopX, kRampZ + half, 0.01f), onSlope(kRampTopX, kRampZ - half, 0.01f)},
                    kUp, kAsphalt, kForward, kRight);
    const Surface line{Palette::kMarking};
    for (const float z : {kRampZ - half + 0.25f, kRampZ + half - 0.35f})
        site.FaceToward({onSlope(kRampFootX, z, 0.02f), onSlope(kRampFootX, z + 0.1f, 0.02f),
                         onSlope(kRampTopX, z + 0.1f, 0.02f), onSlope(kRampTopX, z, 0.02f)},
                        kUp, line, kForward, kRight);

    // The deck, level with the roof, on a row of pillars along its north side and one at the ramp's head.
    const Rect deck{{kCarDeck.min.x, kCarDeck.min.y + kBandGap}, kCarDeck.max};
    site.Slab(Local(deck), kRoof, kDeckThickness, kAsphalt, kConcrete);
    const float under = kRoof - kDeckThickness;
    for (const float x : {126.0f, 134.0f, 142.0f, kRampTopX - 0.5f})
        site.Pillar(Local(Vec3{x, 0, deck.max.y - 0.6f}), under, kPillar, kConcrete);
    site.Pillar(Local(Vec3{kRampTopX - 0.5f, 0, deck.min.y + 0.8f}), under, kPillar, kConcrete);

    const std::array<Surface, 6> faces{kConcrete, kConcrete, kConcrete, kConcrete, kConcrete, kConcrete};
    const float top = kRoof + kParapet;
    const auto wall = [&](const Vec3& a, const Vec3& b) {
        const Box box{Local(a), Local(b)};
        site.Faces(box, faces);
        site.Solid(box);
    };
    // North and west, and south where the deck reaches past the building's end.
    wall({deck.min.x, kRoof, deck.max.y - kParapetThickness}, {deck.max.x, top, deck.max.y});
    wall({deck.min.x, kRoof, deck.min.y}, {deck.min.x + kParapetThickness, top, deck.max.y - kParapetThickness});
    wall({kOuterEast + kBandGap, kRoof, deck.min.y}, {deck.max.x, top, deck.min.y + kParapetThickness});

    site.Finish(school, "Car ramp");
    Spots spots;
    spots.Add("Car ramp/Foot", ramp.At("Foot"));
    spots.Add("Car ramp/Top", ramp.At("Top"));
    spots.Add("Car deck", {Local(Vec3{(deck.min.x + kOuterEast) / 2, kRoof, deck.Center().y}), -90});
    return spots;
}

}  // namespace kiramo::SchoolParts
