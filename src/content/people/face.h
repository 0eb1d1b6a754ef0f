#pragma once

#include <vector>

#include "content/people/head.h"
#include "content/people/head_shape.h"
#include "platform/render/mesh.h"

namespace kiramo::People {

/// The drawn parts of one face, for the eye on the +x side (the other is its mirror image). Measures are metres in
/// face space, as seen from the front.
struct FaceStyle {
    struct Eye {
        Vec2 center;
        float width;
        float height;
        float tilt;        ///< How much higher the outer corner is than the inner one.
        float upperShare;  ///< The part of the height above the corners' line.
        Vec2 iris;         ///< Width and height.
        float lash;        ///< The upper lash line's thickness at its outer end.
        float lowerLash;   ///< Its length along the lower lid, as a share of the eye's width; 0 for none.
        int strokes = 0;   ///< Single lashes that spring from the outer end of the upper line: fuller lashes.
    };
    struct Brow {
        float above;  ///< Over the top of the eye, at its middle.
        float length;
        float thickness;
        float arch;
        float slope;  ///< How much lower the outer end is.
    };

    Eye eye;
    Brow brow;
    float mouthWidth;
    float mouthHeight;
    float lipCurve;  ///< How much higher the corners of the lips' line are than its middle: below 0, a pout.
    float noseHeight;
    float noseSize;
    float jaw;  ///< Narrows (below 1) or widens the jaw from the cheeks down.
    bool moustache = false;
    bool noseLine = false;  ///< The line of the bridge, down one side: a grown-up's longer nose.
    bool creases = false;   ///< Lines over the brows and beside the mouth, of an older face.
};

/// How a face's own space departs from face space: its points are those of face space scaled, then moved. The fixed
/// offsets by which the game fits hair and glasses to faces 1 and 2 of the students expect this of them.
struct FaceSpaceShift {
    Vec3 scale{1};
    Vec3 offset{};

    Vec3 operator()(const Vec3& point) const { return point * scale + offset; }
    Mat4 Matrix() const { return Compose(offset, {}, scale); }
};

const FaceStyle& FaceStyleOf(Build build, int face);
/// For the boys and girls, the maker's (Fitting::FaceShiftOf); every other face lies in face space itself.
FaceSpaceShift FaceShiftOf(Build build, int face);
/// The build's head with the jaw of the face, before the shift.
HeadShape FaceHeadShape(Build build, int face);
/// How far a point of the face's own space lies outside that face's skull (see HeadShape::Clearance).
float OffSkull(Build build, int face, const Vec3& point);

/// The top of the +x ear, in the face's own space, where the arms of glasses rest.
Vec3 EarTopOf(Build build, int face);
/// The points of the +x ear's rim and hollow, in the face's own space: what hair that comes down over it must clear.
std::vector<Vec3> EarPointsOf(Build build, int face);

/// The skin, eyes' whites, lids, lashes, brows, nose, mouth and ears, with the blend shapes that head.h names.
MeshPtr BuildFaceMesh(Build build, int face, const Color& skin, const Color& hair);
/// How many of the last vertices of such a mesh are its ears, and nothing else: a hood leaves them out.
std::uint32_t EarVertexCount();
/// The irises with their pupils and highlights, coloured `iris`, with EyeSmall, EyeBig, EyeSlim and EyeFat. Every
/// tone of the iris and pupil, but not the white highlights, is scaled by `tone`: at 0.5 a material's value of 2
/// brings it back to the eye's own colour, where an eye at its full tone would wash out to white.
MeshPtr BuildPupilMesh(Build build, int face, const Color& iris, float tone = 1);

/// The box in face space that holds both eyes, from the lower lids to the tops of the lids, and how far forward the
/// face is there: hair must never lie in front of it.
struct EyeRegion {
    Rect area;
    float frontZ;
};
EyeRegion EyeRegionOf(Build build, int face);

}  // namespace kiramo::People
