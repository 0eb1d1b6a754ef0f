/*
 * Wraps log text in colour and size tags. Each named constant is a Tags object that holds a format
 * and is called like a function, while LogStr takes its colour from the caller and Step adds a
 * running number.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/system/per_run.h"

/// Colour tags for log lines, as in `ColorStr::FL1_HotPink(sceneName)`.
namespace kiramo::ColorStr {

struct Tags {
    std::string_view format;

    template <class T>
    std::string operator()(const T& content) const {
        // The format is a member and not known when this compiles, so it needs fmt::runtime; a
        // malformed one throws only when used. Braces inside the content are harmless, since only
        // the format is parsed.
        return fmt::format(fmt::runtime(format), content);
    }
};

inline constexpr Tags StepLog{"<color=#FF9900><size=12>{0}</size></color>"};
inline constexpr Tags FH1_SpringGreen{"<color=#00FF7F>{0}</color>"};
inline constexpr Tags FH2_VioletRed{"<color=#D02090>{0}</color>"};
inline constexpr Tags FH3_Red{"<color=#FF0000><b><size=14>{0}</size></b></color>"};
inline constexpr Tags FH4_OrangeRed{"<color=#FF4500>{0}</color>"};
inline constexpr Tags FH5_Yellow{"<color=#FFFF00>{0}</color>"};
inline constexpr Tags FH6_Aqua{"<color=#00FFFF>{0}</color>"};
inline constexpr Tags FH7_RoyalBlue{"<color=#4169E1>{0}</color>"};
inline constexpr Tags FL1_HotPink{"<color=#FF69B4>{0}</color>"};
inline constexpr Tags FL2_PaleTurquoise{"<color=#AFEEEE>{0}</color>"};
inline constexpr Tags FL3_Pink{"<color=#FFC0CB>{0}</color>"};
inline constexpr Tags FL4_SlateBlue{"<color=#6A5ACD>{0}</color>"};
inline constexpr Tags FL5_Tomato{"<color=#FF6347>{0}</color>"};
inline constexpr Tags FL6_Khaki{"<color=#F0E68C>{0}</color>"};
inline constexpr Tags FL7_Ivory{"<color=#FFFFF0>{0}</color>"};

template <class T>
std::string LogStr(std::string_view color, const T& content) {
    // The colour is put in as given: "red" with "Hi" makes <color=red><size=12>Hi</size></color>.
    return fmt::format("<color={0}><size={1}>{2}</size></color>", color, "12", content);
}

// One count shared by every Step call, whatever the type of its content.
inline PerRun<int> m_step;

/// Numbers its lines, from 1.
template <class T>
std::string Step(const T& content) {
    return fmt::format("<color=white><size=11>【{}】{}</size></color>", ++*m_step, content);
}

}  // namespace kiramo::ColorStr
