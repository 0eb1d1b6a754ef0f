#pragma once

#include <span>
#include <string>
#include <string_view>

// The character maker's clothing: for each outfit a body that the maker shows and dresses ("CharaMakeBoy/Boku(Make"),
// and its twin for play, at the same path with every "Make" turned into "Player" ("CharaPlayerBoy/Boku(Player").
//
// Each is headless and stands on its origin facing +z, on the boy's or the girl's rig, with an AnimationPlayer that
// stands it still, its mesh under "Mesh", and a MaterialChangeColorInfo on its own object that lists the materials
// the maker recolours, which the two twins share, and the extra parts it wears on its head bone. The head bone
// stands where the maker's placing of a face (Fitting::FaceOn) lands the face where it sits on the build's own
// body. The body for play has, besides, all that a playable body of the town has (TownParts::SettleInTown).

namespace kiramo {

/// One clothing of a maker's list: whose list (0 the boy's, 1 the girl's), its number there, and its maker body.
struct MakerClothing {
    int gender;
    int number;
    std::string_view makerPath;
};
/// Every clothing of the two lists that has a body, the boy's first. The girl's dog and cat costumes are the boy's.
std::span<const MakerClothing> MakerClothingList();
/// The body for play of a maker body's path.
std::string PlayerPathOf(std::string_view makerPath);
/// The boy's tracksuit, which he changes into at the gym's changing spot: a body for play alone.
inline constexpr std::string_view kBoyTracksuitPath = "CharaPlayerBoy/Jaji_otoko(Player";

/// Registers every maker body and every body for play above.
void RegisterMakerOutfitTemplates();

}  // namespace kiramo
