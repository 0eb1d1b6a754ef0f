#pragma once

/// The layers of the game's objects, in one table so that no two uses of a number disagree. The engine keeps 0
/// (default) and 2 (ignored by casts) for itself.
namespace kiramo::GameLayers {

/// The camera's own sensing trigger, which meets nothing but the areas.
inline constexpr int kCameraSensor = 3;
/// The town's area triggers, which meet neither one another nor the still scenery.
inline constexpr int kAreas = 4;
/// Every character's body: the talk probe and the doors look for it.
inline constexpr int kPlayer = 8;
/// The limbs of a body lying as a ragdoll.
inline constexpr int kRagdoll = 9;
/// Seats and beds that a body can take: the sit and sleep abilities look for them here. Nothing meets them; casts and
/// overlap tests find them.
inline constexpr int kSit = 11, kSleep = 12;
/// The sensing rings round the town's characters, which meet only the characters' bodies.
inline constexpr int kSensingRing = 13;
/// What a character rides on and the triggers beside it that let the character get on: the segway, and seats that a
/// body climbs into.
inline constexpr int kVehicle = 14;
/// Triggers on the roads that the traffic's obstacle sensors pass over: waypoints, areas and doors.
inline constexpr int kAICollisionIgnored = 15;
/// The cues along the fairground's rides at which the riders speak, which meet only seats and bodies.
inline constexpr int kRideTalk = 16;
/// Props by how far they are seen: large 70 m, medium 25 m, small 15 m.
inline constexpr int kLargeProp = 18, kMediumProp = 22, kSmallProp = 25;
/// The move points that characters and things head for.
inline constexpr int kMovePoint = 27;
/// The radar's marks, which only the radar's camera sees.
inline constexpr int kRadarMark = 28;
/// The bodies of the town's enemies, which the doors also let in.
inline constexpr int kEnemy = 30;

}  // namespace kiramo::GameLayers
