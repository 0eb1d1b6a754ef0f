#pragma once

#include <cstdint>

#include "content/props/prop.h"

/// The furniture of shops, the cafe, the office and the hospital: indoor material, but for the vending machine,
/// which stands in the street and glows at night.
namespace kiramo::Props {

/// A shop counter 1.6 m long with a till. "Clerk" is behind it, facing the customer at "Customer"; "Item" is on
/// the counter between them. It stands free: leave the clerk a way round one of its ends.
Prop AddShopCounter(SceneObject& parent, const Spot& at);
/// A run of shelves 1.2 m wide against a wall, full of colourful packs picked by `seed`. "Use" stands before it.
Prop AddGoodsShelf(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);
/// A glass-fronted fridge of bottles, against a wall, lit from within at night. "Use" is before its door.
Prop AddDrinksFridge(SceneObject& parent, const Spot& at);
/// A round cafe table with two chairs facing each other across x. "Seat 1" and "Seat 2" face the table; "Item 1"
/// and "Item 2" are the places before them.
Prop AddCafeTable(SceneObject& parent, const Spot& at);
/// A glass case of cakes on a cabinet, 1.4 m long. "Clerk" is behind it, "Customer" in front.
Prop AddCakeCase(SceneObject& parent, const Spot& at);
/// A sushi bar 3 m long with the chef's side behind it and `stools` stools (1 to 6) before it. "Seat 1" and on are
/// on the stools, facing the bar; "Item 1" and on are the plates before them; "Clerk" is where the chef works.
Prop AddSushiCounter(SceneObject& parent, const Spot& at, int stools);
/// An office desk with a monitor, and "Chair" behind it.
Prop AddOfficeDesk(SceneObject& parent, const Spot& at);
/// A swivel office chair on five feet. "Seat" faces forward.
Prop AddOfficeChair(SceneObject& parent, const Spot& at);
/// A hospital bed with rails and a raised head, along z, its head at +z. "Bed" is on the mattress, facing from the
/// feet toward the pillow.
Prop AddHospitalBed(SceneObject& parent, const Spot& at);
/// A padded bench for a waiting room with `seats` places (1 to 5) along x. "Seat 1" and on face forward.
Prop AddWaitingBench(SceneObject& parent, const Spot& at, int seats);
/// A row of `seats` tip-up theatre seats (1 to 9) along x, upholstered in red, with arms between them. `variant`
/// shades the red a little, row by row. "Seat 1" and on face forward.
Prop AddTheatreSeats(SceneObject& parent, const Spot& at, int seats, std::uint64_t variant = 0);
/// A painted bear standing on a strut behind it, as big as a child, waving: for a stage or a shop front.
Prop AddBearCutOut(SceneObject& parent, const Spot& at);
/// A drinks machine against a wall, its face lit at night. "Use" is before its buttons.
Prop AddVendingMachine(SceneObject& parent, const Spot& at);
/// A pool table, its long side along z, the balls racked toward +z; spots "Player 1" and "Player 2" either side.
Prop AddPoolTable(SceneObject& parent, const Spot& at);
/// A weapon shop's wall display, 1.8 m wide, against a wall: a low cabinet and over it a pegboard with the shop's
/// goods hung on pegs as bright toy-like silhouettes, long guns on top, a shotgun and a sword below, pistols at the
/// bottom. "Use" stands before it.
Prop AddGunRack(SceneObject& parent, const Spot& at);
/// An open green box of rounds, 0.5 m long, its brass cartridges standing in rows. "Item" is on its rim.
Prop AddAmmoBox(SceneObject& parent, const Spot& at);

}  // namespace kiramo::Props
