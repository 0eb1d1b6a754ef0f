#pragma once

#include "content/kits/mesh_builder.h"
#include "content/people/figure.h"

// Pieces that the town's clothes lack, which the character maker's outfits wear over a body (MadeBodyLook::pieces):
// a smock's skirt, collars, a plush suit's hood, tail and belly, and a gown. Each is bound to the body's bones and
// painted in its outfit's colours, so that a dyed garment dyes them too.

namespace kiramo::People::Costume {

/// A smock below the waist: a plain skirt in the top's colour, down to the knees, over the shorts.
MeshBuilder SmockSkirt(const Figure& figure);

/// A collar that lies round the neck and over the tops of the shoulders, in the trim colour. `reach` is how far down
/// its edge comes below the base of the neck, for a boy; `points`, when not 0, cuts the edge into that many, as
/// feathers are; `parted` leaves a notch under the chin, as a round collar has.
struct Collar {
    float reach = 0.05f;
    int points = 0;
    bool parted = false;
    float lift = 0;  ///< Metres, for a boy, that the body's top stands off it: a loose costume's.
};
MeshBuilder ShoulderCollar(const Figure& figure, const Collar& collar);

enum class Animal { Dog, Cat };
/// The hood of a plush suit, on the head bone, with its back falling as a drape down the back on the trunk: a full,
/// round shell with the face looking out of an opening in front, rolled in at its edge in the trim's colour, and the
/// animal's ears, in the top's colour; a dog's hood has floppy ears and its nose over the opening. `holds` are
/// points, in the body's space, of every head and hair that may be worn in it: the shell and the drape are made round
/// them, clear of all but what looks out of the opening or hangs down in front from it. The opening reaches back by
/// the ears, so that a face shows in profile, and from over the highest fringe to under the lowest chin. Its inside
/// is its outside's far side, so the top's material must draw both sides.
MeshBuilder PlushHood(const Figure& figure, Animal animal, const std::vector<Vec3>& holds);
/// The animal's tail, from the seat: a dog's cocked up over its back, a cat's long and curled up at the tip.
MeshBuilder PlushTail(const Figure& figure, Animal animal, float lift);
/// The paler front of a plush suit, from the waist to the chest, in the trim colour.
MeshBuilder PlushBelly(const Figure& figure, float lift);

/// A gown's skirt in the top's colour, from the waist to the floor: it widens to a bell and moves a little with the
/// thighs, so that the feet stay under it as the body walks.
MeshBuilder GownSkirt(const Figure& figure);
/// A romantic tutu of two layers of net, in the bottom's colour, falling from the waist to the knees and fuller
/// than a skirt, over the shorts.
MeshBuilder Tutu(const Figure& figure);
/// A sash round the waist in the top's colour, a shade deeper, tied in a bow at the back.
MeshBuilder Sash(const Figure& figure);
/// A standing collar up the neck, in the top's colour, narrowing to stay within the head.
MeshBuilder HighNeck(const Figure& figure);

}  // namespace kiramo::People::Costume
