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
/// The hood of a plush suit, on the head bone: a snug, round shell with the face looking out of an opening in front,
/// rolled in at its edge in the trim's colour, resting on the shoulders, and the animal's ears in the top's colour; it
/// wears its animal's face on its front, over the brow: a puppy's eyes, muzzle, nose and tongue, or a kitten's eyes,
/// cheeks, nose and whiskers. `heads` are points, in the body's space, of
/// every face that may be worn in it: the shell is made round them with room for hair that lies close; whatever hair
/// stands out further is tucked in while it is worn (HoodedHair). The opening reaches back by the ears, so that a face
/// shows in profile, and from over the fringe to under the chin. Its inside is its outside's far side, so the top's
/// material must draw both sides; behind the temples, where the ears would be, it is lined in the fur's shade.
///
/// A hood is fitted to one wearer's head: `fit` moves it from where the figure's own face sits to where the wearer's
/// sits on the suit, and scales it as the wearer's head is scaled.
struct HoodFit {
    Vec3 offset{0};
    float scale = 1;
};
MeshBuilder PlushHood(const Figure& figure, Animal animal, const std::vector<Vec3>& heads, const HoodFit& fit = {});
/// The shell of the hood that PlushHood makes for the same figure and heads, in the body's space at rest: triangles
/// round a middle from which each point of it lies in a direction of its own, and the top of its opening.
struct HoodShell {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> triangles;
    Vec3 middle;
    Vec3 brow;
};
HoodShell ShellOfHood(const Figure& figure, const std::vector<Vec3>& heads, const HoodFit& fit = {});
/// How far from `from`, along `unit`, the first of `triangles` (three corners each, into `points`) lies, met from
/// either side; beyond `most`, `most`.
float AlongTriangles(const Vec3& from, const Vec3& unit, const std::vector<Vec3>& points,
                     const std::vector<std::uint32_t>& triangles, float most);
/// The animal's tail, from the seat, swinging out to one side, round and rounded off at its tip: a dog's cocked up over
/// its back, a cat's long and curled up at the tip.
MeshBuilder PlushTail(const Figure& figure, Animal animal, float lift);
/// The paler front of a plush suit, from the waist to the chest, in the trim colour.
MeshBuilder PlushBelly(const Figure& figure, float lift);

/// A gown's skirt in the top's colour, from the waist to the floor: it widens to a bell in soft folds and moves a
/// little with the thighs, so that the feet stay under it as the body walks.
MeshBuilder GownSkirt(const Figure& figure);
/// A swan's classical tutu, standing out level from the hips over the shorts: a full layer of net in the bottom's
/// colour with a rounded, softly scalloped edge, under a layer of feathers in the trim's colour, whose edge is cut into
/// their tips.
MeshBuilder Tutu(const Figure& figure);
/// The skirt of a ballet tunic from the waist to the tops of the thighs, its hem cut into feathers: in the trim's
/// colour, under a shorter layer in the top's.
MeshBuilder TunicSkirt(const Figure& figure);
/// The front of a track jacket, over a long-sleeved top: a zip in the trim's colour from its stand collar to its hem,
/// and a stripe down the outside of each sleeve.
MeshBuilder TrackJacketFront(const Figure& figure);
/// A sash round the waist in the top's colour, a shade deeper, tied in a bow at the back.
MeshBuilder Sash(const Figure& figure);
/// A standing collar up the neck, in the top's colour, narrowing to stay within the head.
MeshBuilder HighNeck(const Figure& figure);

}  // namespace kiramo::People::Costume
