#include "content/town/trophy_places.h"

#include <string>

#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "core/trophies/trophy_trigger.h"
#include "platform/math/shapes.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "world/lessons/taiiku_run_trophy_trigger.h"

namespace kiramo::TownParts {

namespace {
constexpr float kTrackWidth = GroundsPlan::kLaneWidth * GroundsPlan::kTrackLanes;
/// From under the surface to over a runner's head.
constexpr float kBottom = -0.5f, kTop = 3;
/// The part of the gym's floor where the class dances, leaving the walls and the doors clear.
constexpr float kDanceFloorMargin = 6;

SceneObject& AddBox(SceneObject& parent, const std::string& name, const Box& box) {
    SceneObject& trigger = parent.AddChild(name, box.Center());
    trigger.SetLayer(GameLayers::kAreas);
    trigger.Add<Collider>(BoxShape{box.Size()}).SetTrigger(true);
    return trigger;
}

void AddTrigger(SceneObject& parent, const std::string& name, const Box& box, Trophy::ID trophy) {
    AddBox(parent, name, box).Add<TrophyTrigger>().m_trophy = trophy;
}

/// A PE lesson's own spot, which counts whatever the hour.
void AddLessonSpot(SceneObject& parent, const std::string& name, const Box& box, Trophy::ID trophy) {
    AddBox(parent, name, box).Add<TaiikuRunTrophyTrigger>().m_trophy = trophy;
}
/// Where the PE lessons are held beyond the straights and the floor above: the track's east bend (the ring and what
/// lies inside it), the gym's stage, where the ballet class shows its dance, and the pool's water with a rim of its
/// deck round it.
constexpr float kStageFloor = 1.0f, kStageDepth = 6.0f, kPoolRim = 1.2f;
}  // namespace

void BuildTrophyTriggers(SceneObject& parent) {
    using namespace GroundsPlan;
    SceneObject& triggers = parent.AddChild("TrophyTriggers");
    // The lanes of each straight, from the inside line outward.
    const float west = kTrackCentre.x - kTrackStraight / 2, east = kTrackCentre.x + kTrackStraight / 2;
    const float southInner = kTrackCentre.y - kTrackInner, northInner = kTrackCentre.y + kTrackInner;
    AddTrigger(triggers, "Marathon South Straight",
               {{west, kBottom, southInner - kTrackWidth}, {east, kTop, southInner}},
               Trophy::ID::Jugyou_Taiiku_Marathon);
    AddTrigger(triggers, "Marathon North Straight",
               {{west, kBottom, northInner}, {east, kTop, northInner + kTrackWidth}},
               Trophy::ID::Jugyou_Taiiku_Marathon);

    const Rect& gym = kGymWalls;
    AddTrigger(triggers, "Ballet Floor",
               {{gym.min.x + kDanceFloorMargin, kGymFloor + kBottom, gym.min.y + kDanceFloorMargin},
                {gym.max.x - kDanceFloorMargin, kGymFloor + kTop, gym.max.y - kDanceFloorMargin}},
               Trophy::ID::Jugyou_Taiiku_Ballet);

    // Where each PE lesson is held.
    AddLessonSpot(
        triggers, "Marathon East Bend",
        {{east, kBottom, southInner - kTrackWidth}, {east + kTrackInner + kTrackWidth, kTop, northInner + kTrackWidth}},
        Trophy::ID::Jugyou_Taiiku_Marathon);
    AddLessonSpot(triggers, "Ballet Stage",
                  {{gym.min.x + 1, kStageFloor + kBottom, gym.max.y - kStageDepth + 0.5f},
                   {gym.max.x - 1, kStageFloor + kTop, gym.max.y - 0.5f}},
                  Trophy::ID::Jugyou_Taiiku_Ballet);
    AddLessonSpot(triggers, "Swimming Pool",
                  {{kPoolBasin.min.x - kPoolRim, kPoolFloor + kBottom, kPoolBasin.min.y - kPoolRim},
                   {kPoolBasin.max.x + kPoolRim, kPoolLevel + kTop, kPoolBasin.max.y + kPoolRim}},
                  Trophy::ID::Jugyou_Taiiku_Swim);
}

}  // namespace kiramo::TownParts
