/*
 * Checks the single coarse mesh that stands in for a whole person at a distance, first by its
 * geometry and then by what is drawn. One test builds a person of each build and compares the far
 * mesh with the near parts: triangle count, bounds and vertex colours. The other moves a camera
 * back and forth over the switching distance, runs frames, and reads the frame's triangles and
 * draw calls, while a component on the body's object logs its visibility notices.
 */
#include "content/people/far_body.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "content/people/person.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo::People {
namespace {

using FarBody = EngineTest;

/// About half of a near body with its head, and one draw call in place of four.
constexpr int kFarTriangleBudget = 1400;

// Keeps the notices in order, so one string comparison covers the whole history: a flicker at the
// switch would read "+-+" and not "+".
struct Watcher : Component {
    std::string notices;
    void OnShown() override { notices += "+"; }
    void OnHidden() override { notices += "-"; }
};

int NearTriangles(const SceneObject& person) {
    int triangles = 0;
    for (const Ref<Model>& model : person.GetAllInChildren<Model>())
        triangles += std::ssize(model->GetMesh()->indices) / 3;
    return triangles;
}

// Gives a pixel an ordered key for the sets, red in the top byte and alpha in the lowest, so that
// a failure printed in hex reads as RRGGBBAA.
std::uint32_t Packed(const Pixel& pixel) {
    return std::uint32_t{pixel.r} << 24 | std::uint32_t{pixel.g} << 16 | std::uint32_t{pixel.b} << 8 | pixel.a;
}

const struct {
    Build build;
    const char* outfit;
} kPeople[] = {{Build::Boy, "school blazer, boys"},
               {Build::Girl, "school sailor, girls"},
               {Build::Man, "teacher suit, man"},
               {Build::Woman, "shop apron, woman"},
               {Build::Child, "gym kit"}};

TEST_F(FarBody, EveryBuildHasAFarBodyOfAboutHalfTheTrianglesInTheNearOnesColoursAndOutline) {
    RandomSource random(7);
    for (const auto& [build, outfit] : kPeople) {
        SCOPED_TRACE(BuildName(build));
        const Look look = VariedLook(build, outfit, random);
        SceneObject& person = BuildPerson(look, "Someone");
        const Ref<SkinnedModel> body = person.FindChild("Mesh")->Get<SkinnedModel>();
        const MeshPtr& far = body->FarMesh();
        // A failed ASSERT ends the whole test, so the builds after this one go unchecked; the mesh
        // is dereferenced from here on.
        ASSERT_TRUE(far);
        EXPECT_EQ(far->SectionCount(), 1);
        EXPECT_LE(std::ssize(far->indices) / 3, kFarTriangleBudget);
        EXPECT_GT(std::ssize(far->indices) / 3, kFarTriangleBudget / 3) << "too coarse to be a person";
        // Evaluated left to right in whole numbers: a far mesh of 1400 triangles needs a near
        // person of more than 1400 * 9 / 5 = 2520.
        EXPECT_GT(NearTriangles(person), std::ssize(far->indices) / 3 * 9 / 5) << "about half the near triangles";
        ASSERT_EQ(far->skin.size(), far->vertices.size());

        // The outline: from the soles to the crown, as wide as the near body with its head.
        Box near = body->GetMesh()->Bounds();
        // Each part's bounds are in its own space; going through the world into the body's space
        // lets them be joined with the body's own box.
        const Mat4 toBody = glm::inverse(body->GetTransform().LocalToWorld());
        for (const Ref<Model>& part : person.GetAllInChildren<Model>())
            if (part != Ref<Model>(body.Get()))
                near.Add(part->GetMesh()->Bounds().Transformed(toBody * part->GetTransform().LocalToWorld()));
        EXPECT_THAT(far->Bounds().min, IsNear(near.min, 0.03f));
        EXPECT_THAT(far->Bounds().max, IsNear(near.max, 0.03f));

        // The colours: each is one of the near body's or its face's, or its hair's own as the hair is tinted.
        std::set<std::uint32_t> nearColours, hairColours;
        for (const Vertex& vertex : body->GetMesh()->vertices) nearColours.insert(Packed(vertex.color));
        for (const Ref<Model>& part : person.GetAllInChildren<Model>()) {
            // A material with a recolor leaves the vertex colours untinted here, since multiplying
            // by white changes nothing; otherwise its colour tints them.
            const Color tint = part->GetMaterial()->recolor ? kWhite : part->GetMaterial()->color;
            for (const Vertex& vertex : part->GetMesh()->vertices) {
                // The lookups below are exact, so a far colour that rounds even one step away from
                // this product counts as foreign.
                const std::uint32_t colour = Packed(Pixel::From(vertex.color.ToColor() * tint));
                nearColours.insert(colour);
                if (part->Object().name == "hair") hairColours.insert(colour);
            }
        }
        std::set<std::uint32_t> farColours;
        for (const Vertex& vertex : far->vertices) farColours.insert(Packed(vertex.color));
        for (const std::uint32_t colour : farColours) EXPECT_TRUE(nearColours.contains(colour)) << std::hex << colour;
        // The check before this only rules out foreign colours and would pass with the hair
        // missing altogether, so one hair colour must be found.
        EXPECT_TRUE(std::ranges::any_of(hairColours, [&](std::uint32_t colour) { return farColours.contains(colour); }))
            << "the hair keeps its colour";
        // And the face keeps what is drawn on it, each line far finer than the body's cell: its lashes, the darkest of
        // its colours, and the line of its lips.
        const Mesh& face = *person.FindDescendant("face")->Get<Model>()->GetMesh();
        const auto brightness = [](const Pixel& pixel) { return pixel.r + pixel.g + pixel.b; };
        // The channels are summed as int, so the brightness cannot wrap; the darkest vertex of the
        // face is taken for the lashes.
        const Pixel lashes =
            std::ranges::min(face.vertices, {}, [&](const Vertex& v) { return brightness(v.color); }).color;
        EXPECT_TRUE(farColours.contains(Packed(lashes))) << "blank eyes";
        EXPECT_TRUE(farColours.contains(Packed(Pixel::From(Color::Hex(0x7A3A44))))) << "no mouth";
    }
}

TEST_F(FarBody, ThePartsSwitchTogetherByTheirDistanceAndAFarBodyIsStillShown) {
    RandomSource random(3);
    SceneObject& person = BuildPerson(VariedLook(Build::Girl, "school blazer, girls", random), "Student");
    Watcher& watcher = person.FindChild("Mesh")->Add<Watcher>();
    const int far = std::ssize(person.FindChild("Mesh")->Get<Model>()->FarMesh()->indices) / 3;
    SceneObject& eye = SceneObject::Create("Camera", {0, 1.2f, -5}, {});
    // The far plane lies well past the 60 m case, so that distance alone does not clip the person
    // away.
    eye.Add<Camera>().farClip = 200;

    const struct {
        float metres;
        int triangles;
    } cases[] = {{5, NearTriangles(person)},
                 {kFarBeyond - 0.3f, NearTriangles(person)},
                 {kFarBeyond + 0.3f, far},
                 {60, far},
                 {kFarBeyond - 1, NearTriangles(person)}};
    // The last case comes back inside the switching distance, so the change is tried in both
    // directions, with the same person and camera throughout.
    for (const auto& [metres, triangles] : cases) {
        eye.transform.SetPosition({0, 0, -metres});
        RunFrames();
        EXPECT_EQ(Graphics::FrameStats().triangles, triangles) << metres << " m";
        // The triangle count tells near from far here, which works because the two counts differ:
        // one draw call for the far body, four for the near parts.
        EXPECT_EQ(Graphics::FrameStats().drawCalls, triangles == far ? 1 : 4) << metres << " m";
    }
    EXPECT_EQ(watcher.notices, "+") << "shown once, and never hidden at the switch";

    // Turning the camera away must bring the "-", which also proves that the watcher does hear of
    // hiding and that its silence at the switch meant something.
    eye.transform.SetRotation(FromEuler(0, 180, 0));
    RunFrames();
    EXPECT_EQ(watcher.notices, "+-");
}

}  // namespace
}  // namespace kiramo::People
