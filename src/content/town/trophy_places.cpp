#include "content/town/trophy_places.h"

#include <string>

#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "core/trophies/trophy_trigger.h"
#include "platform/math/shapes.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
constexpr float kTrackWidth = GroundsPlan::kLaneWidth * GroundsPlan::kTrackLanes;
/// From under the surface to over a runner's head.
constexpr float kBottom = -0.5f, kTop = 3;
/// The part of the gym's floor where the class dances, leaving the walls and the doors clear.
constexpr float kDanceFloorMargin = 6;

void AddTrigger(SceneObject& parent, const std::string& name, const Box& box, Trophy::ID trophy) {
    SceneObject& trigger = parent.AddChild(name, box.Center());
    trigger.SetLayer(GameLayers::kAreas);
    trigger.Add<Collider>(BoxShape{box.Size()}).SetTrigger(true);
    trigger.Add<TrophyTrigger>().m_trophy = trophy;
}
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
}

}  // namespace kiramo::TownParts
