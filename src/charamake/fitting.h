#pragma once

#include <optional>
#include <string_view>

#include "platform/math/math.h"

/// Where the maker puts each separately made part of a made character: a face on a clothing body's head bone, and a
/// hair, glasses and a hair accessory on the face. The values were fitted by hand to each model, and the models are
/// made to land where these put them: they are built in face space and carry the inverse of the face-0 row of their
/// part. Genders are 0 for the boy and 1 for the girl; faces other than 1 (and for the boy's hair and glasses, 2) use
/// the face-0 values.
namespace kiramo::Fitting {

/// A local placement, as a row leaves a part that started at position zero, no rotation and scale 1.
struct Pose {
    Vec3 position{};
    Vec3 euler{};  ///< Degrees about x, y and z.
    Vec3 scale{1};

    Mat4 Matrix() const { return Compose(position, FromEuler(euler), scale); }
    bool operator==(const Pose&) const = default;
};

/// A position, and a scale where the row gives one; the rotation is left as it was.
struct Placing {
    Vec3 position{};
    std::optional<Vec3> scale;
    bool operator==(const Placing&) const = default;
};

/// What the face rows do with a face on a clothing body.
struct FaceFit {
    /// None where no row covers the gender and face: the face keeps the position its caller gave it.
    std::optional<Vec3> position;
    Vec3 scale{1};
    /// The girl's hair is hidden under a helmet that covers it.
    bool hidesHair = false;
    /// The clothing's own head accessory (a veil), on the head bone; none where the row leaves it alone.
    std::optional<Placing> headAccessory;
};

/// The face of `gender` and `face` on clothing `clothNumber`, whose body object is named `clothName`. `headPos` is
/// the maker's place for a face on a body that no row knows.
FaceFit FaceOn(int gender, int face, int clothNumber, std::string_view clothName, const Vec3& headPos);

/// Hair `hair` of `gender` on `face`. Numbers without a row stay at the start pose.
Pose HairOn(int gender, int face, int hair);
/// Glasses `glasses` on `face`; number 0 and those past the last row stay at the start pose.
Pose GlassesOn(int gender, int face, int glasses);
/// The hair accessory whose object is named `name`: every row whose word the name holds applies, in table order.
Pose AccessoryOn(int gender, int face, std::string_view name);

/// The extra parts some clothing bodies bring, and where the boy's go; none leaves a part as its model has it.
struct ClothOptionFit {
    std::optional<Placing> headAccessory;
    std::optional<Placing> mask;
};
ClothOptionFit ClothOptionOn(int gender, int face, std::string_view clothName);

/// How the boy's faces 1 and 2 and the girl's face 1 depart from face 0: their points are those of face 0 scaled, then
/// moved. The rows of parts that fit every face alike come from this.
struct FaceShift {
    Vec3 scale{1};
    Vec3 offset{};
};
FaceShift FaceShiftOf(int gender, int face);

}  // namespace kiramo::Fitting
