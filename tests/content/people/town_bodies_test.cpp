#include <cmath>
#include <cstdint>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/people/body.h"
#include "content/people/cat_butler.h"
#include "content/people/outfit.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo::People {
namespace {

using TownBodiesTest = EngineTest;

/// A number that changes with anything drawn of a mesh: where its corners are, which way they face, their colours,
/// their bones and their triangles. Lengths are taken to a tenth of a millimetre.
class Fingerprint {
public:
    void Add(std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    void Add(float value, float unit) { Add(static_cast<std::int64_t>(std::lround(value / unit))); }
    void Add(const Vec3& value, float unit) {
        for (int axis = 0; axis < 3; ++axis) Add(value[axis], unit);
    }
    void Add(const Mesh& mesh) {
        for (const Vertex& vertex : mesh.vertices) {
            Add(vertex.position, 1e-4f);
            Add(vertex.normal, 1e-3f);
            Add(vertex.color.r << 24 | vertex.color.g << 16 | vertex.color.b << 8 | vertex.color.a);
        }
        for (const BoneWeights& skin : mesh.skin)
            for (std::size_t slot = 0; slot < 4; ++slot) {
                Add(skin.bones[slot]);
                Add(skin.weights[slot], 1e-3f);
            }
        for (const std::uint32_t index : mesh.indices) Add(index);
        Add(mesh.SectionCount());
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

TEST_F(TownBodiesTest, EveryBodyOfTheTownIsAsItWas) {
    // The maker's bodies are built with the town's kit: nothing of theirs may change how a townsperson looks or what
    // drawing one costs. When a change to the town's bodies is meant, put the new numbers here.
    Fingerprint all;
    int triangles = 0;
    for (const Outfit& outfit : Outfits())
        for (const Build build : outfit.builds) {
            const SceneObject& body = BuildBody({.build = build, .outfit = outfit.key}, "Body");
            const Mesh& mesh = *body.FindChild("Mesh")->Get<SkinnedModel>()->GetMesh();
            all.Add(mesh);
            triangles += static_cast<int>(mesh.indices.size() / 3);
        }
    const SceneObject& cat = BuildCatButler("nekoS");
    all.Add(*cat.FindChild("Mesh")->Get<SkinnedModel>()->GetMesh());
    EXPECT_EQ(fmt::format("{:016x}", all.Value()), "20b338b4ce42e08a");
    EXPECT_EQ(triangles, 59536);
}

}  // namespace
}  // namespace kiramo::People
