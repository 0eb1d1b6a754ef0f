#pragma once

#include "platform/math/color.h"

/// The town's colours: soft pastels for what is built, deeper tones for what grows, and a few strong ones for what
/// must catch the eye. Every kit paints from here, so that a street by one hand and a room by another belong together.
namespace kiramo::Palette {

// Ground.
constexpr Color kGrass = Color::Hex(0xA5D67B);
constexpr Color kGrassDark = Color::Hex(0x86C06A);
constexpr Color kSoil = Color::Hex(0xD8B98C);  ///< The sports ground and paths of beaten earth.
constexpr Color kSand = Color::Hex(0xF3E2B3);
constexpr Color kSea = Color::Hex(0x4FB3E8);
constexpr Color kAsphalt = Color::Hex(0x7C8290);
constexpr Color kPavement = Color::Hex(0xD9D4CB);
constexpr Color kKerb = Color::Hex(0xBFC3C9);
constexpr Color kMarking = Color::Hex(0xF7F7F2);
constexpr Color kMarkingYellow = Color::Hex(0xF2C94C);

// Built.
constexpr Color kPlaster = Color::Hex(0xF4EEE2);
constexpr Color kCream = Color::Hex(0xF6E7C8);
constexpr Color kSchoolWall = Color::Hex(0xF1ECE0);
constexpr Color kBrick = Color::Hex(0xE8A87C);
constexpr Color kConcrete = Color::Hex(0xCFD6DE);
constexpr Color kRoofRed = Color::Hex(0xD9776A);
constexpr Color kRoofBlue = Color::Hex(0x6F8FB8);
constexpr Color kRoofGreen = Color::Hex(0x7FAE8A);
constexpr Color kRoofGrey = Color::Hex(0x8C93A1);
constexpr Color kTrim = Color::Hex(0xFFFFFF);
constexpr Color kWindowFrame = Color::Hex(0xE3E6EA);
constexpr Color kGlass = Color::Hex(0xA9D6EE);
constexpr Color kWindowGlow = Color::Hex(0xFFD98A);  ///< A lit window at night.
constexpr Color kDoor = Color::Hex(0xB98557);
constexpr Color kMetal = Color::Hex(0xA7AEB8);

// Indoors.
constexpr Color kWoodFloor = Color::Hex(0xD9A066);
constexpr Color kWoodLight = Color::Hex(0xE8C28E);
constexpr Color kWoodDark = Color::Hex(0x9C6B43);
constexpr Color kLinoleum = Color::Hex(0xC9D8C5);
constexpr Color kTatami = Color::Hex(0xD8D39A);
constexpr Color kTile = Color::Hex(0xE4ECEF);
constexpr Color kPoolTile = Color::Hex(0x9ED8E8);
constexpr Color kBlackboard = Color::Hex(0x2F5D4A);
constexpr Color kCeiling = Color::Hex(0xFAF8F2);

// What grows.
constexpr Color kLeaves = Color::Hex(0x6DBA5E);
constexpr Color kLeavesDark = Color::Hex(0x4E9A52);
constexpr Color kBlossom = Color::Hex(0xF6C1CF);
constexpr Color kHedge = Color::Hex(0x5DA657);
constexpr Color kBark = Color::Hex(0x8A6446);

// To catch the eye.
constexpr Color kRed = Color::Hex(0xE8566C);
constexpr Color kOrange = Color::Hex(0xF29E4C);
constexpr Color kYellow = Color::Hex(0xF2C14E);
constexpr Color kBlue = Color::Hex(0x4C8DE0);
constexpr Color kNavy = Color::Hex(0x2E3A66);

}  // namespace kiramo::Palette
