#pragma once

#include <array>
#include <string>
#include <string_view>

/// The faces, hair, glasses and hair accessories of the character maker, as object templates. Genders are 0 for the
/// boy and 1 for the girl.
///
/// - "CharaMakeFace/Boy 0" to "Boy 2", "CharaMakeFace/Girl 0" and "Girl 1": the whole face of a student of that
///   gender and face, as People::BuildHead makes a playable character's, without hair: the face model with its
///   blend shapes, at the origin, and its child "pupil", whose MaterialChangeColorInfo lists the pupils' material.
///   The faces of one gender share that material, which the town's people do not; its hue, saturation and value are
///   the eye colour.
/// - "CharaMakeHair/Boy 0" to "Boy 8", "CharaMakeHair/Girl 0" to "Girl 17": one hair each, made for face 0 of the
///   gender. Stood at Fitting::HairOn(gender, face, number) under a face, it lands on that face.
/// - "CharaMakeGlasses/Glasses 1" to "Glasses 9": nine frames, which land on any face at Fitting::GlassesOn. Their
///   FittedToFace then bends the arms to that face's temples and ears; until it is told, they fit the girl's face 0.
/// - The hair accessories of kAccessoryPaths, which land on any face at Fitting::AccessoryOn by their names.
///
/// Every hair, glasses and accessory has materials of its own, which the maker recolours and which go with the made
/// head into the town, and a MaterialChangeColorInfo that lists them with start colours from the maker's palette.
namespace kiramo::MakerHeads {

inline constexpr int kBoy = 0, kGirl = 1;
inline constexpr int kGlassesCount = 9;  ///< Numbered from 1; number 0 is none.
inline constexpr std::array<std::string_view, 7> kAccessoryPaths{
    "CharaMakeAcce/Acce_Mugiwara", "CharaMakeAcce/Acce_HirahiraBlue", "CharaMakeAcce/Acce_HairCat",
    "CharaMakeAcce/Acce_RoseBlue", "CharaMakeAcce/Acce_Asagao",       "CharaMakeAcce/Acce_Hane",
    "CharaMakeAcce/Acce_CatEar"};

int FaceCount(int gender);
int HairCount(int gender);
std::string FacePath(int gender, int face);
std::string HairPath(int gender, int hair);
std::string GlassesPath(int number);

/// Registers all of them, once a run.
void RegisterMakerHeadTemplates();

}  // namespace kiramo::MakerHeads
