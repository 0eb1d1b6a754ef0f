#include <string>

#include "content/creatures/creatures.h"
#include "content/creatures/night_figures.h"
#include "platform/animation/animation_player.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "sheets/sheet.h"
#include "world/events/moth.h"

// The night school's figures in their poses, and the event creatures: the moth at rest and at both ends of its wing
// beat, the anglerfish, and the UFO on a page of its own.
namespace kiramo {

namespace {
using namespace Creatures;

SceneObject& Posed(SceneObject& figure, const char* pose) {
    AnimationPlayer& animator = *figure.Get<AnimationPlayer>();
    animator.Play(AnimationLayer::Base, pose, 0);
    animator.Play(AnimationLayer::UpperBody, pose, 0);
    return figure;
}

/// A moth shown twice its modelled size, its wings at `wings` and its legs at `legs`, tipped to show its back.
SceneObject& Moth(float wings, float legs) {
    SceneObject& holder = SceneObject::Create("Holder", {0, 0.3f, 0}, FromEuler(35, 0, 0));
    SceneObject& moth = BuildMoth("Moth");
    moth.Get<GaAI_Conveni>()->SetEnabled(false);  // Held in the pose asked for.
    moth.SetParent(holder);
    moth.transform.SetLocalPose({}, FromEuler(0, 180, 0));
    moth.transform.SetLocalScale(Vec3{2});
    moth.FindDescendant("Wing")->Get<Model>()->SetShapeWeight(0, wings);
    moth.FindDescendant("Leg")->Get<Model>()->SetShapeWeight(0, legs);
    return holder;
}

const bool kNightFigures = AddSheetPage({
    .name = "night_figures",
    .captions = {"skeleton", "silver skeleton", "gold skeleton", "skeleton seated", "plaster statue", "bronze statue"},
    .build = [](int cell) -> SceneObject& {
        switch (cell) {
            case 0: return Posed(BuildSkeletonFigure("Skeleton", SkeletonFinish::Plain), "HoneoIdle1");
            case 1: return Posed(BuildSkeletonFigure("Skeleton", SkeletonFinish::Silver), "HoneoIdle1");
            case 2: return Posed(BuildSkeletonFigure("Skeleton", SkeletonFinish::Gold), "HoneoIdle1");
            case 3: return Posed(BuildSkeletonFigure("Skeleton", SkeletonFinish::Plain), "Sit_Movement");
            case 4: return Posed(BuildStatueFigure("Statue", StatueKind::Plaster), "sekkouzo");
            default: return Posed(BuildStatueFigure("Statue", StatueKind::Bronze), "bronz_pose_01");
        }
    },
    .columns = 6,
    .cellSize = {1.1f, 2.1f},
    .secondsBeforeShot = 0.5f,
});

const bool kCreatures = AddSheetPage({
    .name = "creatures",
    .captions = {"moth at rest", "moth, wings up", "moth, wings down", "anglerfish", "anglerfish, back"},
    .build = [](int cell) -> SceneObject& {
        switch (cell) {
            case 0: return Moth(70, 0);
            case 1: return Moth(0, 100);
            case 2: return Moth(100, 100);
            case 3: return BuildAnglerfish("Anglerfish");
            default: {
                SceneObject& fish = BuildAnglerfish("Anglerfish");
                fish.transform.SetRotation(FromEuler(0, 150, 0));
                return fish;
            }
        }
    },
    .columns = 5,
    .cellSize = {0.7f, 0.6f},
    .focusHeight = 0.3f,
});

const bool kUfo = AddSheetPage({
    .name = "ufo",
    .captions = {"UFO", "UFO, from below"},
    .build = [](int cell) -> SceneObject& {
        SceneObject& holder = SceneObject::Create("Holder");
        SceneObject& ufo = BuildUfo("UFO");
        ufo.SetParent(holder);
        ufo.transform.SetLocalPose({0, 1.6f, 0}, FromEuler(cell == 0 ? 15 : -30, 0, 0));
        return holder;
    },
    .columns = 2,
    .cellSize = {7, 3.6f},
    .focusHeight = 1.6f,
});
}  // namespace

}  // namespace kiramo
