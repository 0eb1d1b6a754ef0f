#include "content/people/costume.h"

#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/people/outfit.h"
#include "support/fixtures.h"

namespace kiramo::People {
namespace {

using CostumeTest = EngineTest;

float Highest(const std::vector<Vec3>& points) {
    return std::ranges::max(points, {}, &Vec3::y).y;
}

TEST_F(CostumeTest, NothingOfTheDogsFaceStandsOverTheCrownOfItsHood) {
    // The muzzle, nose and eyes lie on the brim over the fringe, in front of it: seen from behind, the crown hides
    // them. Round a bare head, and round one with hair piled high on the crown.
    for (const Build build : {Build::Boy, Build::Girl}) {
        const Figure figure(build, FindOutfit("gym kit"), Color::Hex(0xFFE0C8));
        const Vec3 face{0, figure.FaceHeight(), figure.joints.face.z};
        std::vector<Vec3> bun;
        for (int i = 0; i < 12; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / 12;
            bun.push_back(face + Vec3{0.05f * std::sin(angle), 0.22f, -0.04f + 0.05f * std::cos(angle)} *
                                     figure.joints.headScale);
        }
        for (const std::vector<Vec3>& heads : {std::vector<Vec3>{}, bun}) {
            SCOPED_TRACE(fmt::format("build {}, {} points held", static_cast<int>(build), heads.size()));
            const Costume::HoodShell shell = Costume::ShellOfHood(figure, heads);
            std::vector<Vec3> hood;
            const MeshPtr mesh = Costume::PlushHood(figure, Costume::Animal::Dog, heads).Build();
            for (const Vertex& vertex : mesh->vertices) hood.push_back(vertex.position);
            EXPECT_LE(Highest(hood), Highest(shell.points) + 1e-4f);
            // What lies higher than the opening's top is the shell, or lies close on it, as the ears' roots do.
            const float brim = shell.brow.y;
            for (const Vec3& at : hood)
                if (at.y > brim) {
                    EXPECT_LT(at.z, shell.brow.z + 0.005f) << "at " << at.x << ", " << at.y;
                }
        }
    }
}

}  // namespace
}  // namespace kiramo::People
