#pragma once

#include <string>

#include "platform/math/color.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::People {

struct Outfit;

/// How one of the town's upright cats looks: his fur, the darker rings of his tail, his brows and eyes, what he
/// wears, and whether a coat's tails hang behind.
struct CatLook {
    Color fur, stripe, brows, iris;
    const Outfit* outfit = nullptr;
    bool coatTails = false;
};
const CatLook& CatButlerLook();
/// Roku, the old grey cat who lives by his screen down in the waterway: grey fur with white brows and amber eyes,
/// in a moss-green jacket and track trousers.
const CatLook& HermitCatLook();

/// Mugi's height against the child whose rig and motions he shares: a little taller, ears and all.
inline constexpr float kCatButlerScale = 1.08f;
/// His ginger fur; his muzzle, paws and the tip of his tail are white.
inline constexpr Color kCatButlerFur = Color::Hex(0xF0A656);
/// From the soles to the crown, ears left out.
float CatButlerHeight();

/// The butler cat: an upright cat on the child's rig, so that every clip the people play plays on him too. A round
/// ginger head with ears, a white muzzle, a pink nose, whisker lines and the child's painted eyes; white paws for
/// hands and feet; a black tailcoat over a white shirt with a black bow tie, and a striped tail under the coat's tails
/// that goes with the hips. The object `name` stands on its origin facing +z, with the rig, its Skeleton, a child
/// "Mesh" holding the skinned body, the head's "face" (with its blend shapes and "pupil", as every head has), a
/// BlobShadow on the hips, and the AnimationPlayer of the human motions.
SceneObject& BuildCat(std::string name, const CatLook& look);
SceneObject& BuildCatButler(std::string name);

}  // namespace kiramo::People
