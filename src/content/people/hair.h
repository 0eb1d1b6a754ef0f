#pragma once

#include <optional>
#include <vector>

#include "content/kits/mesh_builder.h"
#include "content/people/head_shape.h"

namespace kiramo::People {

/// Hair is a cap over the skull with locks laid over it, each lofted along a spine that follows the head down to
/// the height of its widest point and then hangs. Heights are in face space; angles are degrees round the head from
/// the front toward +x, so 180 is the back.
///
/// Every lock is a piece of its own, lofted from root to tip: a sway kit can bind each one's points to bones along
/// its spine by how far along they lie.
namespace Hair {

/// Where the hair starts on the forehead, over the ears and at the nape.
struct Hairline {
    float front = 0.125f;
    float side = 0.04f;
    float back = -0.05f;  ///< At the middle of the nape, just above the neck; it tapers to there.
};

/// A row of locks spread round part of the head, the first at `from` and the last at `to`.
struct Fan {
    int count;
    float from, to;
    float rootY;      ///< The height of the roots.
    float tipY;       ///< The height of the tips; below the head they hang.
    float sweep = 0;  ///< Degrees by which each tip lies further round than its root: a side parting's sweep.
    float width = 0.03f;
    float thickness = 0.008f;
    float lift = 0.006f;  ///< How far a lock stands off the head at its middle.
    float flare = 0.1f;   ///< How far a hanging lock leans out for each metre that it falls.
    float flick = 0;      ///< How far its tip turns outward.
    float tuck = 0;       ///< 0 hangs straight from the widest point; 1 follows the head in under it.
    /// How far below the widest point it follows the head before it hangs, as a long lock does beside the face,
    /// falling close over the cheek and the front of the ear.
    float follow = 0;
    /// Cut straight across, all to one length, instead of tapering to points of uneven lengths.
    bool blunt = false;
    /// How far in toward the head the ends come, gathering along the lock toward them: a full fringe cut straight
    /// across then lies on the brow at its edge, and does not stand off it in profile as a visor.
    float endsIn = 0;
    /// Where the row parts, in degrees round, and how many degrees the tips on either side lie away from it: the
    /// locks beside the parting most, those at the ends of the row least. 0 for no parting.
    float parting = 0;
    float partSweep = 0;
    int rings = 0;  ///< More rings round the tips, for a fringe seen close; 0 for as many as its length needs.
};

/// A tail tied at one spot: a ponytail, one of twin tails, a plait.
struct Tail {
    float around;
    float y;
    float length;
    float width = 0.04f;
    float outward = 0.03f;  ///< How far it stands out from the tie before it falls.
    /// How much of its round is sunk into the hair under it where it lies over the head: a tail tied high falls
    /// close down the back of the head, and no gap opens between the two below its tie.
    float sink = 0;
    bool plaited = false;
};

/// A knot of hair pinned at one spot.
struct Bun {
    float around;
    float y;
    float radius;
};

struct Style {
    Hairline hairline;
    std::vector<Fan> fans;
    std::vector<Tail> tails;
    std::vector<Bun> buns;
    bool tuft = false;  ///< A lock that springs up from the crown.
    float volume = 0;   ///< More space between skull and hair, for a fuller cut.
    /// Points of the +x ear of every face that wears the style, where each lands in the style's space: locks that
    /// come down over an ear stand out over it, and it does not poke out through them. Mirrored for the other ear.
    std::vector<Vec3> ears;
    /// The skulls of every face that wears the style, as one head in the style's space (ScalpOf), for the cap to
    /// cover: where a face's fitting row places the hair so that its skull stands out past the head the hair is grown
    /// on, it would otherwise come out through the hair between the locks. None for that head alone.
    std::optional<HeadShape> scalp;
};

/// Where the game keeps a hair on a face: the object "hair" stands so under "face". The hair's mesh is made in face
/// space and then carries the inverse, so that it lands on the head wherever the game's fixed offsets put it.
struct Placement {
    Vec3 position{};
    float yaw = 0;
    Vec3 scale{1};

    Mat4 Matrix() const { return Compose(position, FromEuler(0, yaw, 0), scale); }
};

/// The style, with the ears of the build's faces that it must clear and the skulls that its cap must cover.
Style StyleOf(Build build, int style);
/// The build's head, grown wherever the skull of one of its faces, placed as that face's fitting row places the
/// style, stands out past it.
HeadShape ScalpOf(Build build, int style);
/// For the boys and girls, the maker's fitting table's place for the style on that face (Fitting::HairOn); everyone
/// else wears hair as it is modelled, in face space.
Placement PlacementOf(Build build, int style, int face);

/// The hair on `head`, painted in tones of white for its material's colour to tint: a band of shine across the
/// crown, darker toward the ends and darker still on the undersides of the locks.
MeshBuilder Grow(const HeadShape& head, const Style& style);

/// A lock, tail or plait that hangs clear of the head far enough to sway, and the bones it is bound to: `joints` run
/// in face space from where it leaves the head (a tail, from its tie) to its tip, and bone firstBone + i lies from
/// joint i to joint i + 1.
struct SwayStrand {
    std::vector<Vec3> joints;
    int firstBone = 1;
    float tipRadius = 0;  ///< Half the strand's thickness.
};
/// The same hair as Grow, skinned for swaying: whatever does not sway follows bone 0, the head's own, and each strand
/// that hangs free for 7 cm or more follows a chain of two bones, or three from 18 cm, blended across its joints and
/// with the head where it leaves it. Fringes, short hair, buns and locks tucked in under the head have no bones.
struct SwayingHair {
    MeshBuilder mesh;
    std::vector<SwayStrand> strands;
};
SwayingHair GrowSwaying(const HeadShape& head, const Style& style);

}  // namespace Hair
}  // namespace kiramo::People
