#pragma once

#include <string>

#include "content/kits/spots.h"
#include "platform/render/material.h"

namespace kiramo {
class SceneObject;
}

/// What stands beside a road, each built standing on the pavement at the origin and facing +z, which is where the
/// road is: a lamp's arm and a light's head reach out over it. RoadMap puts them in place; a place may add its own.
/// Each stands on a collider as thin as its pole, and none blocks more than it shows.
namespace kiramo::Roads {

enum class Sign {
    Stop,  ///< The red triangle, point down, at a junction without lights.
    Speed30,
    Speed40,
    Speed50,
    Crossing,  ///< The blue square with a walker: a zebra ahead.
    BusStop,   ///< A round plate on a post, with a timetable.
};

/// A pole 6 m high with an arm 1.4 m over the road, and a head that glows and lights the street at night.
SceneObject& BuildStreetLamp(SceneObject& parent, const Spot& spot);
/// A post with its plate at 2.2 m. The spot faces the way the plate does: toward the traffic that should read it.
SceneObject& BuildSign(SceneObject& parent, Sign sign, const Spot& spot);
/// A post at the kerb and an arm with a head of three lamps, green, amber and red from the pole outward, reaching
/// `reach` metres over the road. The head looks along the road toward +x of the spot, to the traffic that comes
/// from there: by the left-hand kerb beside its stop line.
SceneObject& BuildTrafficLightPost(SceneObject& parent, const Spot& spot, float reach);
/// Where that post's head is, and which way it looks, in the post's own space.
Spot TrafficLightHead(float reach);

/// The shared looks of the roads: few, because each costs a draw call where it shows.
namespace Looks {
MaterialPtr Asphalt();  ///< Vertex colours over a fine grit.
MaterialPtr Paving();   ///< Vertex colours over square slabs, 0.5 m.
MaterialPtr Paint();    ///< Plain vertex colours: markings, kerbs, poles.
MaterialPtr Signs();    ///< The faces of the signs, cut out of one sheet.
MaterialPtr Glow();     ///< Lamp glass, which takes over as the sky darkens.
}  // namespace Looks

}  // namespace kiramo::Roads
