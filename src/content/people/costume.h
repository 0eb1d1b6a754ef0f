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
/// The hood of a plush suit, on the head bone: a roomy shell round the head with the face looking out of an opening
/// in front, and the animal's ears, in the top's colour, lined with the trim's. It is made round where a face sits on
/// the build's own body, with room for a girl's face, which lies higher and further forward in a boy's suit.
MeshBuilder PlushHood(const Figure& figure, Animal animal);
/// The animal's tail, from the seat: a dog's short and cocked, a cat's long and curled up at the tip.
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
