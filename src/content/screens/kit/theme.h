#pragma once

#include "platform/ui/text_style.h"
#include "platform/ui/widget.h"

/// The look that every screen shares. Lengths are in canvas units.
namespace kiramo::Theme {

inline constexpr Color kInk = Color::Hex(0x3F4468);
inline constexpr Color kSoftInk = Color::Hex(0x70769A);
inline constexpr Color kPaper = Color::Hex(0xFFFCF7);  ///< Panels.
inline constexpr Color kMist = Color::Hex(0xE9EFFB);   ///< What is set into a panel.
inline constexpr Color kGroove = Color::Hex(0xC9D2E8);
inline constexpr Color kBackdrop = Color::Hex(0x2B2F55, 0.45f);

// Strong enough to carry white text and icons.
inline constexpr Color kSky = Color::Hex(0x4FA9EA);
inline constexpr Color kPink = Color::Hex(0xF4739E);
inline constexpr Color kMint = Color::Hex(0x3DBE9C);
inline constexpr Color kAmber = Color::Hex(0xF5A53A);
inline constexpr Color kLilac = Color::Hex(0x9A88E8);
inline constexpr Color kCoral = Color::Hex(0xF2706A);

inline constexpr float kTouchHeight = 44;  ///< The least for anything that is touched.
inline constexpr float kGap = 8;
inline constexpr float kMargin = 18;

inline const TextStyle kTitleText{.size = 24, .minSize = 15, .bold = true, .wraps = false};
inline const TextStyle kHeadingText{.size = 20, .minSize = 14, .bold = true, .align = Anchor::kLeft};
inline const TextStyle kBodyText{.size = 18, .minSize = 12, .align = Anchor::kLeft};
inline const TextStyle kSmallText{.size = 14, .minSize = 11, .align = Anchor::kLeft};
inline const TextStyle kButtonText{.size = 18, .minSize = 11, .bold = true};
/// For white text straight over the world.
inline const TextStyle kHudText{.size = 18, .minSize = 12, .bold = true, .outline = 2, .outlineColor = kInk};

}  // namespace kiramo::Theme
