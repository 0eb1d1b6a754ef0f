/*
 * Exercises the mesh builders from outline to finished mesh. Solids are shaped, moved, mirrored
 * and painted in chains, and Build turns the result into the vertices and indices that the checks
 * read. Expected values come from geometry, such as volumes and the normals of a unit sphere, so
 * no stored mesh is needed.
 */
#include "content/kits/solids.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using namespace Solids;
using testing::ElementsAre;

const std::vector<Vec2> kLetterU{{0, 0}, {1.5f, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

template <class T>
std::vector<T> Reversed(const std::vector<T>& values) {
    return {values.rbegin(), values.rend()};
}

std::vector<Vec3> Square(float y) {
    return {{0, y, 0}, {0, y, 2}, {2, y, 2}, {2, y, 0}};
}

TEST(MeshKit, EverySolidIsClosedFacesOutwardAndHasItsVolume) {
    // Round solids are held to their faceted volume: the cylinder's 64-sided base has area 3.1365,
    // which times height 2 gives 6.273 rather than 2 pi. In the last case Mirror keeps the cube
    // and adds its reflection, volume 2, and the scale by -2 doubles that to 4; a negative scale
    // also reverses the winding, which the builder has to undo.
    const std::tuple<const char*, MeshBuilder, float> cases[] = {
        {"cuboid", Cuboid({1, 2, 3}), 6},
        {"bevelled", BevelledCuboid({1, 2, 3}, 0.1f), 5.885f},
        {"sphere", Sphere(1, 64, 32), 4.172f},
        {"tiny sphere", Sphere(0.003f).Scale(Vec3{1 / 0.003f}), 3.848f},
        {"cylinder", Cylinder(1, 2, 64), 6.273f},
        {"lathed cone", Lathe({{0, 0}, {1, 0}, {0, 3}}, 64), 3.137f},
        {"loft", Loft({Square(0), Square(1), Square(3)}), 12},
        {"loft downward", Loft({Square(3), Square(0)}), 12},
        {"loft the other way round", Loft({Reversed(Square(0)), Reversed(Square(3))}), 12},
        {"loft to a point", Loft({Square(0), std::vector(4, Vec3{5, 3, 0})}), 4},
        {"concave extrusion", Extrude(kLetterU, 2), 10},
        {"extrusion the other way round", Extrude(Reversed(kLetterU), 2), 10},
        {"mirrored", Cuboid(Vec3{1}).Turn({10, 20, 30}).Move({3, 0, 0}).Mirror().Scale({1, -2, 1}), 4},
    };
    for (const auto& [what, solid, expectedVolume] : cases) {
        const MeshPtr mesh = solid.Build();
        float volume = 0;
        Vec3 openings;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh->vertices.at(mesh->indices[i + k]); };
            const Vec3 front =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // Signed volume of the tetrahedron from the origin to this triangle; over a closed
            // surface the parts outside the solid cancel, and a solid turned inside out comes out
            // negative.
            volume += glm::dot(corner(0).position, front) / 6;
            // Area vectors of a closed surface sum to zero, so a single missing face leaves a
            // remainder.
            openings += front;
            for (const int k : {0, 1, 2}) {
                // Strictly above zero, so a triangle without area fails too.
                ASSERT_GT(glm::dot(corner(k).normal, front), 0) << what;
                ASSERT_NEAR(glm::length(corner(k).normal), 1, 1e-3f) << what;
            }
        }
        EXPECT_NEAR(volume, expectedVolume, 0.005f) << what;
        EXPECT_THAT(openings, IsNear(Vec3{})) << what;
    }
}

TEST(MeshKit, MeshesBuiltAlikeAreOneWhileEitherIsHeld) {
    const MeshPtr desk = Cuboid({1, 0.1f, 0.6f}).Paint(Color{1, 0, 0}).Build();
    EXPECT_EQ(Cuboid({1, 0.1f, 0.6f}).Paint(Color{1, 0, 0}).Build(), desk);
    EXPECT_NE(Cuboid({1, 0.1f, 0.6f}).Paint(kWhite).Build(), desk) << "another colour";
    EXPECT_NE(Cuboid({1, 0.1f, 0.6f}).Paint(Color{1, 0, 0}).SetSection(1).Build(), desk) << "another section";
    EXPECT_NE(Cuboid({1, 0.1f, 0.6f}).Paint(Color{1, 0, 0}).Bind(1).Build(), desk) << "bound to a bone";
}

TEST(MeshKit, SmoothingCrossesSeamsAndStopsAtCreases) {
    const MeshPtr sphere = Sphere(1).Build();
    for (const Vertex& vertex : sphere->vertices) EXPECT_THAT(vertex.normal, IsNear(vertex.position, 0.03f));
    const MeshPtr rounded = Cuboid(Vec3{2}).Smooth().Build();
    for (const Vertex& vertex : rounded->vertices) EXPECT_THAT(vertex.normal, IsNear(Normalized(vertex.position)));
    const MeshPtr cylinder = Cylinder(1, 1).Build();
    for (const Vertex& vertex : cylinder->vertices)
        EXPECT_THAT(vertex.normal, testing::AnyOf(IsNear(kUp), IsNear(-kUp), IsNear(Flat(vertex.position))));
    // Each face of this cube lies 1 from the centre, so a flat normal gives 1, while a leftover
    // smoothed corner normal would give about 1.73.
    const MeshPtr faceted = Cuboid(Vec3{2}).Smooth().Facet().Build();
    for (const Vertex& vertex : faceted->vertices) EXPECT_NEAR(glm::dot(vertex.normal, vertex.position), 1, 1e-4f);
}

TEST(MeshKit, ColoursSectionsBonesAndShapesStayWithTheirVerticesThroughEveryStep) {
    const auto outward = [](const Vertex&) { return Vec3{1, 0, 0}; };
    MeshBuilder arms = Cylinder(0.5f, 1).Move({3, 0, 0}).Paint(kBlack).SetSection(2).Bind(4).AddShape("Out", outward);
    arms.Mirror([](int bone) { return bone + 1; });
    const MeshPtr mesh = Sphere(1).Append(arms).Append(Cuboid(Vec3{1})).Facet().Scale({2, 1, 1}).Build();

    ASSERT_EQ(mesh->SectionCount(), 3);
    EXPECT_EQ(mesh->Section(1).count, 0u);
    EXPECT_EQ(mesh->Section(2).count, 3u * arms.TriangleCount());
    for (std::size_t i = 0; i < mesh->indices.size(); ++i) {
        const std::uint32_t index = mesh->indices[i];
        const float x = mesh->vertices[index].position.x;
        // After the doubling in x the arms span 5 to 7 on either side while the sphere and cube
        // stay within 2, so 3 tells them apart. The original arm has bone 4 and offset 2, its
        // reflection bone 5 and offset -2.
        const float side = std::abs(x) > 3 ? glm::sign(x) : 0;
        ASSERT_EQ(i >= mesh->Section(2).first, side != 0);
        ASSERT_EQ(mesh->vertices[index].color.r, side != 0 ? 0 : 255);
        ASSERT_EQ(mesh->skin.at(index).bones[0], side > 0 ? 4 : side < 0 ? 5 : 0);
        ASSERT_THAT(mesh->shapes.at(0).offsets.at(index), IsNear(Vec3{2 * side, 0, 0}));
    }
}

TEST(MeshKit, TheFourHeaviestBonesAreKeptAndNonsenseIsRefused) {
    const auto bind = [](const std::vector<MeshBuilder::BoneShare>& shares) {
        return Cuboid(Vec3{1}).Bind([&](const Vec3&) { return shares; }).Build()->skin[0];
    };
    // Bone 3 is the lightest and is dropped; the remaining 4, 2, 1 and 1 are divided by their sum
    // of 8, and the tied bones 1 and 5 stay in the order given.
    const BoneWeights kept = bind({{1, 1}, {2, 4}, {3, 0.5f}, {4, 2}, {5, 1}});
    EXPECT_THAT(kept.bones, ElementsAre(2, 4, 1, 5));
    EXPECT_THAT(kept.weights, ElementsAre(0.5f, 0.25f, 0.125f, 0.125f));
    EXPECT_ANY_THROW(bind({{1, 0}}));
    EXPECT_ANY_THROW(bind({{64, 1}}));
    EXPECT_ANY_THROW(Loft({Square(0), Ring(kUp, Vec2{1}, 5)}));
}

TEST(MeshKit, ATextureReadsLeftToRightAndUprightFromOutside) {
    for (const MeshBuilder& solid : {Cuboid(Vec3{1}), Cuboid(Vec3{1}).TileTexture(2), Sphere(1), Polygon(kLetterU)}) {
        const MeshPtr mesh = solid.Build();
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh->vertices[mesh->indices[i + k]]; };
            if (std::abs(corner(0).normal.y) > 0.9f) continue;
            const Vec2 b = corner(1).uv - corner(0).uv, c = corner(2).uv - corner(0).uv;
            // A mirrored texture would turn this sign round.
            ASSERT_LT(b.x * c.y - b.y * c.x, 0);
            ASSERT_GE(b.y * (corner(1).position.y - corner(0).position.y), 0);
        }
    }
}

}  // namespace
}  // namespace kiramo
