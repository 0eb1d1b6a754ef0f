#include "charamake/fitting.h"

#include <array>
#include <span>
#include <vector>

namespace kiramo::Fitting {

namespace {
constexpr int kBoy = 0, kGirl = 1;
constexpr float kTurned = 180;  ///< Pieces modelled facing the other way are turned about the vertical.

bool Holds(std::string_view name, const std::vector<std::string_view>& words) {
    for (std::string_view word : words)
        if (name.find(word) != std::string_view::npos) return true;
    return false;
}

/// A face-1 (or face-2) value carried over from face 0 by how that face departs from face 0.
Pose Shifted(const Pose& pose, const FaceShift& shift) {
    return {pose.position * shift.scale + shift.offset, pose.euler, pose.scale * shift.scale};
}

// --- Faces on clothing bodies -----------------------------------------------------------------------------------

/// One gender's value in a face row: a position, and a scale where the row gives one.
struct FaceValue {
    Vec3 position;
    std::optional<Vec3> scale;
};

/// A row of the face table. A face-1 value replaces the gender's position, and its scale when it gives one.
struct FaceRow {
    std::vector<std::string_view> words;  ///< Empty for the base body, which is known by its number.
    std::optional<FaceValue> boy, boyFace1, girl, girlFace1;
    bool girlHidesHair = false;
    std::optional<Vec3> veil, veilFace1;  ///< The girl's only.
};

constexpr Vec3 kBoyBase{0, -0.03f, -0.007f};
constexpr Vec3 kBoyBaseFace1{0, -0.022f, -0.016f};
constexpr Vec3 kGirlBase{0, 0.037f, 0.0121f};
constexpr Vec3 kGirlBaseFace1{0, 0.015f, 0.034f};

FaceValue At(Vec3 position) {
    return {position, std::nullopt};
}
FaceValue At(Vec3 position, float scale) {
    return {position, Vec3{scale}};
}
FaceValue At(Vec3 position, Vec3 scale) {
    return {position, scale};
}

/// In the order they are tried: the first row that matches decides. The base body's row comes first.
const std::vector<FaceRow>& FaceRows() {
    static const std::vector<FaceRow> rows{
        {{}, At(kBoyBase), At(kBoyBaseFace1), At(kGirlBase), At(kGirlBaseFace1)},
        {{"Gakuran"}, At({0, -0.03f, -0.023f}), At({0, -0.022f, -0.023f})},
        {{"Jaji", "Gym"}, At({0, -0.018f, -0.0206f}), {}, At({0, 0.045f, -0.0062f}), At({0, 0.028f, 0.008f})},
        {{"swim", "Swim"}, At({0, -0.003f, 0}, 0.9f), {}, At({0, 0.0336f, -0.0062f})},
        {{"enji"}, At(kBoyBase), {}, At(kGirlBase), At(kGirlBaseFace1)},
        {{"dog"}, At(kBoyBase), {}, At(kGirlBase), At(kGirlBaseFace1)},
        {{"cat"}, At(kBoyBase), At(kBoyBaseFace1, 0.95f), At(kGirlBase)},
        {{"sentai"},
         At({0, 0.049f, 0}, {0.57f, 0.55f, 0.52f}),
         {},
         At({0, -0.009f, 0}, 0.9f),
         At({0, -0.0265f, 0.0086f}),
         true},
        {{"Hakutyo", "Nurse"}, At({0, -0.016f, 0}), {}, At({0, 0.0336f, -0.0062f})},
        {{"kick"}, At(kBoyBase, 0.9f), {}, At(kGirlBase, 0.9f), At(kGirlBaseFace1)},
        {{"kyudo"}, At(kBoyBase), {}, At(kGirlBase), At(kGirlBaseFace1)},
        {{"taxido"}, At(kBoyBase, 0.91f), At(kBoyBaseFace1, 0.9f), At(kGirlBase), At(kGirlBaseFace1)},
        {{"yoroi"}, At(kBoyBase), {}, At(kGirlBase), At(kGirlBaseFace1)},
        {{"ninja", "kunoichi"}, At(kBoyBase, 1), {}, At(kGirlBase, 0.9f)},
        {{"KyukyuTai"}, At(kBoyBase), {}, At(kGirlBase), At(kGirlBaseFace1)},
        {{"white_brausu"}, {}, {}, At(kGirlBase), At(kGirlBaseFace1)},
        {{"red_onepi"}, {}, {}, At(kGirlBase), At(kGirlBaseFace1)},
        {{"shifuku_tanpan"}, At(kBoyBase, 0.97f)},
        {{"Boku_Body_ShifukuT"}, At(kBoyBase, 1)},
        {{"shifuku_jacket"}, At(kBoyBase, 0.97f)},
        {{"Weding"},
         {},
         {},
         At({0, 0.044f, 0}, 1.05f),
         At({0, 0.036f, 0}, 1),
         false,
         Vec3{0, -0.236f, -0.035f},
         Vec3{0, -0.224f, -0.039f}},
        {{"Yukata"}, At(kBoyBase, 1.05f), {}, At(kGirlBase, 1.1f), At(kGirlBaseFace1, 1.1f)},
        {{"Sailor"}, {}, {}, At(kGirlBase, 1.12f), At(kGirlBaseFace1, 1.09f)},
    };
    return rows;
}

/// The face's scale before any row: a little smaller for the boy's wider face 1, a little larger for every girl.
Vec3 StartScale(int gender, int face) {
    if (gender == kGirl) return Vec3{1.05f};
    if (gender == kBoy && face == 1) return Vec3{0.96f};
    return Vec3{1};
}

void Apply(const FaceValue& value, FaceFit& fit) {
    fit.position = value.position;
    if (value.scale) fit.scale = *value.scale;
}

// --- Hair on faces ----------------------------------------------------------------------------------------------

/// A hair row: each gender's placement on face 0, and where the row gives its own, on face 1 (position and scale)
/// and, for the boy, face 2 (position only). Without its own, a face takes face 0's carried over to it.
struct HairRow {
    std::optional<Pose> boy;
    std::optional<Pose> boyFace1;
    std::optional<Vec3> boyFace2;
    std::optional<Pose> girl;
    std::optional<Pose> girlFace1;
};

/// The boy's short cuts lie as they were modelled, a little lower on faces other than his own three.
constexpr Pose kBoyFiller{{0, -0.016f, 0}};

const std::array<HairRow, 18>& HairRows() {
    static const std::array<HairRow, 18> rows{{
        {Pose{{0, -0.001f, 0}}, Pose{{0, -0.005f, -0.001f}, {}, Vec3{1.1f}}, Vec3{0, 0.005f, 0},
         Pose{{-0.003f, 0.0538f, -0.0041f}, {}, Vec3{0.95f}}, Pose{{-0.003f, 0.0783f, -0.0351f}, {}, Vec3{1}}},
        {Pose{}, {}, {}, Pose{}},
        {Pose{}, {}, {}, Pose{}},
        {Pose{{0.0031f, -0.0307f, 0.0148f}, {0, kTurned, 0}, {0.35f, 0.37f, 0.37f}},
         Pose{{0.005f, -0.04f, 0.0148f}, {}, {0.39f, 0.4f, 0.41f}}, Vec3{0.0031f, -0.0302f, 0.0148f},
         Pose{{-0.011f, 0.005f, 0}, {0, kTurned, 0}, {0.36f, 0.37f, 0.37f}},
         Pose{{-0.011f, 0.024f, -0.021f}, {}, Vec3{0.37f}}},
        {Pose{{0, -0.02f, 0.01f}, {0, kTurned, 0}, Vec3{0.4f}}, {}, {}, Pose{}},
        {Pose{{0, -0.015f, 0}, {0, kTurned, 0}, Vec3{0.45f}}, {}, {}, Pose{}},
        // The girl's sixth style lies as modelled on face 0; only face 1 has a row of its own, which follows that
        // face as it departs from face 0.
        {Pose{{0, -0.025f, 0.02f}, {0, kTurned, 0}, {0.38f, 0.4f, 0.38f}},
         {},
         {},
         {},
         Shifted({}, FaceShiftOf(kGirl, 1))},
        {Pose{{0, -0.011f, 0.0333f}, {0, kTurned, 0}, {0.36f, 0.39f, 0.36f}},
         Pose{{0, -0.0398f, 0.0502f}, {}, {0.4f, 0.45f, 0.48f}}, Vec3{0, -0.006f, 0.0333f},
         Pose{{0, -1.593f, 0}, {}, Vec3{0.94f}}, Pose{{0, -1.676f, -0.021f}, {}, Vec3{1}}},
        {Pose{{0, -0.01f, 0.01f}, {0, kTurned, 0}, Vec3{0.49f}}, {}, {}, Pose{}},
        {kBoyFiller, kBoyFiller, kBoyFiller.position, Pose{{0, -0.1f, 0}, {}, Vec3{1}},
         Pose{{0, -0.0729f, -0.01f}, {}, {1.1f, 1, 1.1f}}},
        {kBoyFiller, kBoyFiller, kBoyFiller.position, Pose{}},
        {kBoyFiller, kBoyFiller, kBoyFiller.position, Pose{}},
        {kBoyFiller, kBoyFiller, kBoyFiller.position, Pose{}},
        {kBoyFiller, kBoyFiller, kBoyFiller.position, Pose{}},
        {kBoyFiller, kBoyFiller, kBoyFiller.position, Pose{}},
        {kBoyFiller, kBoyFiller, kBoyFiller.position, Pose{{0, -1.25f, 0}}},
        {kBoyFiller, kBoyFiller, kBoyFiller.position, Pose{{0, -1.45f, 0}}},
        {kBoyFiller, kBoyFiller, kBoyFiller.position, Pose{{0, -1.7f, 0}, {}, Vec3{0.97f}}},
    }};
    return rows;
}

/// A face-1 override keeps the gender's rotation and replaces its position and scale.
Pose OnFace1(const Pose& gender, const Pose& override) {
    return {override.position, gender.euler, override.scale};
}

// --- Glasses on faces -------------------------------------------------------------------------------------------

/// A glasses row, as a hair row.
struct GlassesRow {
    Pose boy;
    Pose boyFace1;  ///< Position and scale.
    Vec3 boyFace2;
    Pose girl;
    Pose girlFace1;  ///< Position and scale.
};

/// Frames modelled at standing height, fitted with the whole head: numbers 1 and 9.
const GlassesRow kHighFrames{{{0, -1.711f, 0}},
                             {{0, -1.711f, 0.015f}, {}, {1.1f, 1, 1}},
                             {0, -1.7041f, 0},
                             {{0, -1.7125f, -0.006f}, {}, {0.9f, 1, 1}},
                             {{0, -1.696f, -0.023f}}};
/// Frames modelled large and facing the other way, with the pivot at the bridge: numbers 2 to 8. The boy's face 2
/// has no place of its own and wears them as his face 0 does.
const GlassesRow kBridgeFrames{{{0, 0.04f, 0.124f}, {0, kTurned, 0}, Vec3{0.34f}},
                               {{0, 0.0333f, 0.1444f}, {}, {0.36f, 0.34f, 0.34f}},
                               {0, 0.04f, 0.124f},
                               {{0, 0.0305f, 0.1268f}, {0, kTurned, 0}, Vec3{0.34f}},
                               {{0, 0.0305f, 0.1059f}, {}, Vec3{0.34f}}};
/// Number 4 sits a little higher and is a little smaller.
const GlassesRow kFrames4{{{0, 0.0465f, 0.1268f}, {0, kTurned, 0}, Vec3{0.33f}},
                          {{0, 0.036f, 0.1466f}, {}, {0.36f, 0.33f, 0.33f}},
                          {0, 0.0465f, 0.1268f},
                          {{0, 0.0364f, 0.1268f}, {0, kTurned, 0}, Vec3{0.33f}},
                          {{0, 0.0578f, 0.12f}, {}, {0.36f, 0.33f, 0.33f}}};
/// Numbers 5 to 8 sit on the girl's face 0 as their group, and on every other face before its eyes: the boy's are
/// a little lower than hers, his face 1 is wider and fuller and his face 2's eyes are drawn higher, and her face 1
/// lies higher and further back.
const GlassesRow kFramesOwnRows{{{0, 0.0292f, 0.1268f}, {0, kTurned, 0}, Vec3{0.34f}},
                                {{0, 0.03f, 0.1378f}, {}, {0.367f, 0.34f, 0.34f}},
                                {0, 0.0345f, 0.1268f},
                                {{0, 0.0305f, 0.1268f}, {0, kTurned, 0}, Vec3{0.34f}},
                                {{0, 0.0545f, 0.108f}, {}, Vec3{0.35f}}};

Pose OnFace(const GlassesRow& row, int gender, int face) {
    if (gender == kBoy) {
        if (face == 1) return OnFace1(row.boy, row.boyFace1);
        if (face == 2) return {row.boyFace2, row.boy.euler, row.boy.scale};
        return row.boy;
    }
    return face == 1 ? OnFace1(row.girl, row.girlFace1) : row.girl;
}

// --- Hair accessories -------------------------------------------------------------------------------------------

struct AccessoryRow {
    std::string_view word;
    Pose both;
    std::optional<Vec3> girlFace1Position;
    std::optional<Vec3> girlFace1Scale;
    std::optional<Vec3> boyPosition;  ///< Applied last, to the boy alone.
};

/// Pieces modelled where they sit on face 0, which face 1 carries over by its own shift, and `outward` times as far
/// again from the middle of the face, over the fuller styles that it wears.
AccessoryRow AsModelled(std::string_view word, float outward = 1) {
    const Pose face1 = Shifted({}, FaceShiftOf(kGirl, 1));
    return {word, {}, face1.position, face1.scale * outward};
}

const std::vector<AccessoryRow>& AccessoryRows() {
    static const std::vector<AccessoryRow> rows{
        {"Mugiwara",
         {{0.2307f, 0.1708f, 0.2848f}, {7.65f, kTurned, 0}, Vec3{0.31f}},
         Vec3{0.248f, 0.18f, 0.293f},
         Vec3{0.33f, 0.36f, 0.35f}},
        AsModelled("HirahiraBlue"),
        {"_HairCat", {{-0.0584f, 0.1639f, 0.1387f}, {7.6f, 27.59f, 0}, Vec3{1}}, Vec3{-0.0607f, 0.17f, 0.1342f}},
        AsModelled("RoseBlue", 1.02f),
        AsModelled("Asagao"),
        AsModelled("_Hane"),
        {"CatEar", {{0, 0.189f, 0.04f}, {0, kTurned, 0}, Vec3{1.1f}}, Vec3{0, 0.195f, 0}, {}, Vec3{0, 0.16f, 0.05f}},
    };
    return rows;
}
}  // namespace

FaceShift FaceShiftOf(int gender, int face) {
    if (gender == kBoy && face == 1) return {{1.1f, 1.07f, 1.1f}, {0, -0.005f, 0}};
    if (gender == kBoy && face == 2) return {Vec3{1}, {0, 0.004f, 0}};
    if (gender == kGirl && face == 1) return {Vec3{1.03f}, {0, 0.021f, -0.022f}};
    return {};
}

FaceFit FaceOn(int gender, int face, int clothNumber, std::string_view clothName, const Vec3& headPos) {
    FaceFit fit;
    fit.scale = StartScale(gender, face);
    const std::vector<FaceRow>& rows = FaceRows();
    const FaceRow* row = nullptr;
    if (clothNumber == 0) {
        row = &rows.front();
    } else {
        for (const FaceRow& candidate : std::span(rows).subspan(1))
            if (Holds(clothName, candidate.words)) {
                row = &candidate;
                break;
            }
    }
    if (!row) {
        fit.position = headPos;
        return fit;
    }
    if (gender == kBoy) {
        if (row->boy) Apply(*row->boy, fit);
        if (face == 1 && row->boyFace1) Apply(*row->boyFace1, fit);
    } else if (gender == kGirl) {
        // On the base body a face of the girl's past the two that were fitted keeps its place.
        const bool fitted = row != &rows.front() || face == 0 || face == 1;
        if (row->girl && fitted) Apply(*row->girl, fit);
        if (face == 1 && row->girlFace1) Apply(*row->girlFace1, fit);
        fit.hidesHair = row->girlHidesHair;
        const std::optional<Vec3>& veil = face == 1 && row->veilFace1 ? row->veilFace1 : row->veil;
        if (veil) fit.headAccessory = Placing{*veil, std::nullopt};
    }
    return fit;
}

Pose HairOn(int gender, int face, int hair) {
    if (hair < 0 || hair >= static_cast<int>(HairRows().size())) return {};
    const HairRow& row = HairRows()[static_cast<std::size_t>(hair)];
    const FaceShift shift = FaceShiftOf(gender, face);
    if (gender == kBoy) {
        if (!row.boy) return {};
        if (face == 1) return OnFace1(*row.boy, row.boyFace1 ? *row.boyFace1 : Shifted(*row.boy, shift));
        if (face == 2) {
            Pose onFace2 = *row.boy;
            onFace2.position = row.boyFace2 ? *row.boyFace2 : Shifted(*row.boy, shift).position;
            return onFace2;
        }
        return *row.boy;
    }
    if (gender != kGirl) return {};
    const Pose onFace0 = row.girl.value_or(Pose{});
    if (face == 1) return OnFace1(onFace0, row.girlFace1 ? *row.girlFace1 : Shifted(onFace0, shift));
    return row.girl ? *row.girl : Pose{};
}

Pose GlassesOn(int gender, int face, int glasses) {
    if (glasses == 1 || glasses == 9) return OnFace(kHighFrames, gender, face);
    if (glasses < 2 || glasses > 8) return {};
    Pose pose = OnFace(glasses == 4 ? kFrames4 : glasses >= 5 ? kFramesOwnRows : kBridgeFrames, gender, face);
    if (gender == kGirl && face == 1 && (glasses == 2 || glasses == 3 || glasses == 5 || glasses == 7))
        pose.position = {0, 0.049f, glasses == 5 ? 0.1f : 0.11f};
    return pose;
}

Pose AccessoryOn(int gender, int face, std::string_view name) {
    Pose pose;
    for (const AccessoryRow& row : AccessoryRows()) {
        if (name.find(row.word) == std::string_view::npos) continue;
        pose = row.both;
        if (gender == kGirl && face == 1) {
            if (row.girlFace1Position) pose.position = *row.girlFace1Position;
            if (row.girlFace1Scale) pose.scale = *row.girlFace1Scale;
        }
        if (gender == kBoy && row.boyPosition) pose.position = *row.boyPosition;
    }
    return pose;
}

ClothOptionFit ClothOptionOn(int gender, int face, std::string_view clothName) {
    ClothOptionFit fit;
    if (gender != kBoy) return fit;
    if (Holds(clothName, {"ninja"})) {
        if (face == 1) {
            fit.headAccessory = Placing{{0, 0.0803f, 0.0306f}, Vec3{1.1f, 1.2f, 1.2f}};
            fit.mask = Placing{{0, -0.072f, 0.1204f}, Vec3{1.12f, 1, 0.9f}};
        } else {
            fit.headAccessory = Placing{{0, 0.0738f, 0.0393f}, Vec3{1}};
            fit.mask = Placing{{0, -0.0543f, 0.1051f}, Vec3{1.03f, 1, 1}};
        }
    }
    if (Holds(clothName, {"enji"}))
        fit.headAccessory =
            Placing{face == 1 ? Vec3{0, 0.1132f, 0} : Vec3{0, 0.1056f, -0.001f}, Vec3{1.054f, 1.057f, 1.12f}};
    return fit;
}

}  // namespace kiramo::Fitting
