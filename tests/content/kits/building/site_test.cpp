/*
 * Builds a wall with openings and sweeps a body-sized capsule against it, then checks that
 * measurements which cannot be built throw.
 */
#include "content/kits/building/room.h"
#include "platform/physics/casts.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {
using namespace Building;

using BuildingSite = EngineTest;

const Building::Surface kIn{Palette::kPlaster, Pattern::None, 0, true}, kOut{Palette::kBrick, Pattern::Brick};

TEST_F(BuildingSite, AStudentPassesADoorwayButNotAWindow) {
    Site site;
    site.Wall({0, 0}, {6, 0}, 0, 3, 0.2f,
              {{.kind = Opening::Kind::Doorway, .along = 1.5f, .width = 0.9f, .height = 2},
               {.kind = Opening::Kind::Window, .along = 4.5f, .width = 1.2f, .height = 1.2f, .sill = 0.3f}},
              kIn, kOut);
    site.Finish(SceneObject::Create("Town"), "Wall");
    // True means the way is blocked: the sweep starts at z -1, goes 2 forward and reports whether
    // it met anything. The capsule reaches from 0.05 to 1.6 in height, so it fits the doorway
    // between x 1.05 and 1.95 but strikes the wall below the window's sill at 0.3.
    const auto through = [](float x) {
        return Physics::CastCapsule({{x, 0.35f, -1}, {x, 1.3f, -1}, 0.3f}, kForward, 2).has_value();
    };
    EXPECT_FALSE(through(1.5f));
    EXPECT_TRUE(through(4.5f));
    EXPECT_TRUE(through(3));
}

TEST_F(BuildingSite, AnOpeningThatDoesNotFitIsRefusedByName) {
    Site site;
    try {
        site.Wall({0, 0}, {4, 0}, 0, 3, 0.2f, {{.kind = Opening::Kind::Window, .along = 3.8f}}, kIn, kOut);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("window at 3.8 m"));
        EXPECT_THAT(error.what(), testing::HasSubstr("runs past the wall's end"));
    }
    EXPECT_THROW(site.Stair({}, 0, 1, 10, 0.25f, 0.3f, kOut), std::invalid_argument);
}

}  // namespace
}  // namespace kiramo
