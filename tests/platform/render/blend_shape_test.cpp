/*
 * Checks that dropping the unmoved vertices from blend shapes changes nothing in the mesh a model
 * wears. Row builds a small mesh, Worn puts a copy on a new model and returns the blended result,
 * and the test compares the whole and the thinned mesh at several weightings.
 */
#include <array>
#include <cstring>
#include <memory>

#include "platform/render/model.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using BlendShapes = EngineTest;

/// Eight vertices in a row, a shape that moves two of them, one that moves them all and one that moves none.
Mesh Row() {
    Mesh mesh;
    for (int i = 0; i < 8; ++i) mesh.vertices.push_back({.position = {1.5f + static_cast<float>(i), 0.25f, 3}});
    mesh.indices = {0, 1, 2, 5, 6, 7};
    BlendShape some{"Some", std::vector<Vec3>(8)}, all{"All", {}}, none{"None", std::vector<Vec3>(8)};
    // Values such as 0.1 and 0.3 have no exact float, so sums made in a different way could differ
    // in the last bit.
    some.offsets[2] = {0.1f, -0.3f, 0};
    some.offsets[6] = {0, 0, 7.3f};
    for (int i = 0; i < 8; ++i) all.offsets.push_back({0.01f * static_cast<float>(i + 1), 0.2f, -0.7f});
    mesh.shapes = {some, all, none};
    return mesh;
}

MeshPtr Worn(const Mesh& mesh, const std::array<float, 3>& weights) {
    Model& model = SceneObject::Create("Worn").Add<Model>(std::make_shared<const Mesh>(mesh));
    // Weights are percentages: 100 applies a shape's offsets in full, 37 a little over a third of
    // them.
    for (int shape = 0; shape < 3; ++shape) model.SetShapeWeight(shape, weights[shape]);
    return model.ShapedMesh();
}

TEST_F(BlendShapes, AShapeThatKeepsOnlyTheVerticesItMovesIsWornToTheBitAsBefore) {
    const Mesh whole = Row();
    Mesh thinned = whole;
    thinned.KeepOnlyMovedVertices();
    EXPECT_EQ(thinned.shapes[0].offsets.size(), 2u);
    EXPECT_EQ(thinned.shapes[1].offsets.size(), 8u);  // Numbering them all would only cost more.
    EXPECT_LE(thinned.shapes[2].offsets.size(), 1u);

    const std::array<float, 3> weightings[] = {{0, 0, 0}, {100, 0, 0}, {37, 100, 0}, {50, 12.5f, 100}, {100, 100, 100}};
    for (const auto& weights : weightings) {
        SCOPED_TRACE(testing::Message() << weights[0] << " " << weights[1] << " " << weights[2]);
        const MeshPtr expected = Worn(whole, weights), worn = Worn(thinned, weights);
        // Has to hold before the bytes are compared, since the comparison reads as many vertices
        // from both. Comparing bytes also tells 0 from -0, which == would not.
        ASSERT_EQ(worn->vertices.size(), expected->vertices.size());
        EXPECT_EQ(
            std::memcmp(worn->vertices.data(), expected->vertices.data(), expected->vertices.size() * sizeof(Vertex)),
            0);
        EXPECT_EQ(worn->indices, expected->indices);
    }
    EXPECT_EQ(thinned.Bounds().min, whole.Bounds().min);
    EXPECT_EQ(thinned.Bounds().max, whole.Bounds().max);
}

}  // namespace
}  // namespace kiramo
