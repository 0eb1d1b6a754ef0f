#pragma once

#include <vector>

#include "content/kits/mesh_builder.h"
#include "content/people/figure.h"
#include "content/people/outfit.h"
#include "content/people/rig.h"
#include "platform/math/color.h"
#include "platform/render/texture.h"

// What some of the maker's outfits bring besides the body: a hat or a veil to hang on the head bone, and the prints
// of the patterned smock.

namespace kiramo::MakerOutfitPieces {

/// How low a veil comes at least, in the face space of the girl's face 0: to the shoulder blades.
inline constexpr float kVeilHem = -0.3f;

/// A nursery hat with a round crown and a short brim all round, modelled in the face space of face 0 of the build
/// (see head.h), painted `color`: it sits over the hair, buns and ties, its brim just above the brows, tipped back a
/// touch.
MeshBuilder SmockHat(People::Build build, const Color& color);

/// A bridal veil in the face space of the girl's face 0, painted `color`: held on the crown by a little tiara of satin,
/// it sits on the top of the hair and falls in soft folds over the back of the head, the hair and the shoulders
/// down to `hem`, a height in that space, clear of each of `holds`, points in the same space of every hair and
/// shoulder that it may lie over, the troughs of its folds as well as their crests. It is seen from both sides, and
/// its material must draw both.
MeshBuilder Veil(const Color& color, const std::vector<Vec3>& holds, float hem = kVeilHem);

/// The bridal gown's body, all in `white` with a paler trim: a long-sleeved top over knee shorts and tights, with no
/// details, on which GownPieces lie. The rest of `outfit` stays as it is.
void DressAsGown(People::Outfit& outfit, const Color& white);
/// What the gown brings besides the body: its skirt to the floor, its high neck and its sash, on `figure`.
MeshBuilder GownPieces(const People::Figure& figure);

/// The smock's prints, one band of the texture each, from the bottom up: plain, gingham and polka dots, in a soft
/// blue. Each band is as wide as it is high and repeats across.
inline constexpr int kSmockPrints = 3;
TexturePtr SmockPrints();

}  // namespace kiramo::MakerOutfitPieces
