/*
 * Checks the built creatures by their meshes. A table of builders is run one by one, the triangles
 * under each figure are summed against its budget, and the standing figures are also measured at
 * their lowest point. The moth is then examined for its blend shapes, whose indices matter because
 * a weight is set by number.
 */
#include "content/creatures/creatures.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/creatures/night_figures.h"
#include "platform/render/model.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo::Creatures {
namespace {

using CreaturesTest = EngineTest;

int Triangles(const SceneObject& object) {
    int triangles = 0;
    // Parts that are switched off count too, so hiding a model does not bring a figure under its
    // budget.
    for (const Ref<Model>& model : object.GetAllInChildren<Model>(Search::IncludeInactive))
        triangles += static_cast<int>(model->GetMesh()->indices.size() / 3);
    return triangles;
}

TEST_F(CreaturesTest, EachIsWithinItsBudgetAndTheFiguresStandOnTheirSoles) {
    const struct {
        std::string name;
        std::function<SceneObject&()> build;
        int budget;
        bool standsOnSoles;
    } cases[] = {
        {"skeleton", []() -> SceneObject& { return BuildSkeletonFigure("S", SkeletonFinish::Plain); }, 2500, true},
        {"gold skeleton", []() -> SceneObject& { return BuildSkeletonFigure("S", SkeletonFinish::Gold); }, 2500, true},
        {"plaster statue", []() -> SceneObject& { return BuildStatueFigure("P", StatueKind::Plaster); }, 2500, true},
        {"bronze statue", []() -> SceneObject& { return BuildStatueFigure("B", StatueKind::Bronze); }, 2500, true},
        {"moth", []() -> SceneObject& { return BuildMoth("M"); }, 800, false},
        {"anglerfish", []() -> SceneObject& { return BuildAnglerfish("A"); }, 1200, false},
        {"UFO", []() -> SceneObject& { return BuildUfo("U"); }, 2500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& built = c.build();
        RunFrames(1);
        EXPECT_LE(Triangles(built), c.budget);
        // The moth, the anglerfish and the UFO stop here, so only the skeletons and statues need a
        // descendant called Mesh with a SkinnedModel.
        if (!c.standsOnSoles) continue;
        const Ref<SkinnedModel> body = built.FindDescendant("Mesh")->Get<SkinnedModel>();
        ASSERT_TRUE(body);
        EXPECT_NEAR(body->GetMesh()->Bounds().min.y, 0, 0.03f) << "neither floating nor sunk";
    }
}

TEST_F(CreaturesTest, TheMothsWingsAndLegsEachHaveTheirOneShape) {
    SceneObject& moth = BuildMoth("M");
    const Ref<Model> wings = moth.FindDescendant("Wing")->Get<Model>();
    const Ref<Model> legs = moth.FindDescendant("Leg")->Get<Model>();
    EXPECT_EQ(wings->FindShape("Flap"), 0);
    EXPECT_EQ(legs->FindShape("Tuck"), 0);
    // The beat moves the wingtips a long way; at rest (70) they lie lower than raised (0).
    const float raised = wings->ShapedMesh()->Bounds().max.y;
    // The raised height has to be read before this call, because the same model is measured again
    // afterwards; its highest point must drop by more than 0.05.
    wings->SetShapeWeight(0, 70);
    EXPECT_LT(wings->ShapedMesh()->Bounds().max.y, raised - 0.05f);
}

}  // namespace
}  // namespace kiramo::Creatures
