#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/animation/skeleton.h"

namespace kiramo::People {

/// The five kinds of body that everyone in town is made from.
enum class Build : std::uint8_t { Boy, Girl, Man, Woman, Child };
inline constexpr std::array kBuilds{Build::Boy, Build::Girl, Build::Man, Build::Woman, Build::Child};

std::string_view BuildName(Build build);
constexpr bool IsFemale(Build build) {
    return build == Build::Girl || build == Build::Woman;
}

/// Where the joints of a build stand at rest, in metres: heights above the soles, and sideways from the middle.
/// Every bone keeps the body's own axes at rest (y up, z forward) and a scale of 1, so that a clip's angles mean
/// the same on every body: z +80 lowers the left arm, z -80 the right, and x -90 lifts a thigh forward.
struct Proportions {
    float hip;       ///< The hips bone, at the top of the thighs.
    float spine;     ///< The waist.
    float chest;     ///< Below the shoulder blades.
    float neck;      ///< The base of the neck, between the shoulders.
    float head;      ///< The head bone, at the top of the neck.
    float legApart;  ///< Half the distance between the thighs' tops.
    float knee;
    float ankle;
    float shoulderApart;  ///< Half the distance between the shoulder joints, where the upper arms start.
    float collarApart;    ///< Half the distance between the collar bones' inner ends.
    float shoulder;       ///< The height of the arms, held out level.
    float upperArm;       ///< Shoulder to elbow.
    float lowerArm;       ///< Elbow to wrist.
    float chestForward;   ///< How far in front of the hips the chest and neck bones stand; the head bone is above.
    /// Where a head's face origin lies from the head bone (see head.h), and the head's scale.
    Vec3 face;
    float headScale;
};
const Proportions& ProportionsOf(Build build);

/// The names of the rig's objects, which the game looks up by path from the body: root/center/groove/upper body/
/// upper body2/neck/head. Hands hold "wrist" and a side; no other bone's name holds "Hand" or "wrist".
namespace RigNames {
inline constexpr std::string_view kRoot = "root", kHips = "center", kGroove = "groove", kSpine = "upper body",
                                  kChest = "upper body2", kNeck = "neck", kHead = "head";
/// For a side, "_L" or "_R" follows: "shoulder_L", "arm_L", "elbow_L", "wrist_L", "leg_L", "knee_L", "ankle_L".
inline constexpr std::string_view kShoulder = "shoulder", kUpperArm = "arm", kLowerArm = "elbow", kHand = "wrist",
                                  kUpperLeg = "leg", kLowerLeg = "knee", kFoot = "ankle";
}  // namespace RigNames

/// Adds the bones under `body` ("root" and all below it) and the Skeleton that names them to `body` itself, which
/// stands on its origin facing +z. The body's mesh belongs under a child "Mesh", beside "root".
Skeleton& BuildRig(SceneObject& body, Build build);

}  // namespace kiramo::People
