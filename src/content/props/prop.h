#pragma once

#include "content/kits/spots.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

/// The furniture and the small things of the town. Each is a function that adds one prop under a parent, standing at
/// a spot of the parent's space, and hands back its object and its spots in the parent's space:
///
///     const Props::Prop chair = Props::AddPupilChair(room, desk.spots.At("Chair"));
///     seats.Add(chair.spots.At("Seat"));
///
/// Built at the origin, a prop stands on y = 0 and faces +z: one who sits on it looks along +z, and one who uses it
/// from the front stands on its +z side looking back. A prop that belongs against a wall has its back on z = 0, so
/// that its spot may be a point at the foot of the wall. Each prop is one model on the shared materials below (the
/// blackboard has a second, for its lesson), its colours in its vertices, with box colliders where its solid parts
/// are; put it under a StaticGroup.
namespace kiramo::Props {

/// What an `Add` function hands back.
struct Prop {
    SceneObject& object;
    /// Where the body of one who sits ("Seat", "Seat 2"), lies ("Bed"), stands to use it ("Use", "Clerk",
    /// "Customer") or where an item goes ("Item", "Chair"), in the parent's space. A seat or bed spot is on the
    /// surface that the body rests on, facing the way the body faces.
    Spots spots;
};

/// The height of a chair's seat: the seated pose is made for hips 0.5 m up over a seat this high.
inline constexpr float kSeatHeight = 0.44f;

/// Where a prop stands, which picks its material: rooms get the light, warm shade that is all they get under a roof.
enum class Setting { Indoors, Outdoors };

/// The one material of each setting that every prop shares, so that a room full of furniture costs one draw call.
MaterialPtr PropMaterial(Setting setting);
/// What glows at night, shaded as its setting is by day: the face of a vending machine, the window of a stone
/// lantern, the bottles in a shop's fridge.
MaterialPtr GlowMaterial(Setting setting);
/// Bulbs that are lit day and night, as a fair's are: always at full brightness, so that after dark they shine out.
MaterialPtr BulbMaterial();
/// Netting, seen from both sides and through its holes: goals, hoops, the backstop, the volleyball net.
MaterialPtr NetMaterial();

}  // namespace kiramo::Props
