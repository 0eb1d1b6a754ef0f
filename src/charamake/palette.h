#pragma once

#include "platform/math/color.h"

/// The maker's 52 colours, by the codes its colour buttons carry: 1-5, 11-15, 21-25 and so on to 71-75 are seven
/// rows of five shades (greys, reds, oranges, yellows, greens, teals, blues, purples), and 76-87 twelve soft tones.
/// Every other code, -1 (no colour chosen) and 0 among them, is black.
namespace kiramo::MakerPalette {

inline constexpr int kNone = -1;
/// Every code that is a colour, in the order of the buttons.
inline constexpr int kCodes[] = {1,  2,  3,  4,  5,  11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33,
                                 34, 35, 41, 42, 43, 44, 45, 51, 52, 53, 54, 55, 61, 62, 63, 64, 65, 71,
                                 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87};

Color ColorOf(int code);
/// Whether the code is one of the colours.
bool IsColor(int code);

}  // namespace kiramo::MakerPalette
