#include "content/charamake/outfit_pieces.h"

#include <cmath>

#include "content/kits/painter.h"
#include "content/kits/solids.h"

namespace kiramo::MakerOutfitPieces {

namespace {
/// In face space, for the boy's head and the girl's: where the brim sits, and how wide and high the crown is to
/// clear the hair.
struct HatFit {
    float brimHeight;
    float crownRadius;
    float crownHeight;
};
constexpr HatFit kBoyHat{0.1f, 0.148f, 0.122f};
constexpr HatFit kGirlHat{0.11f, 0.148f, 0.13f};
constexpr float kBrimReach = 0.042f, kTippedBack = -10, kLonger = 1.06f;
/// The middle of the skull, from front to back.
constexpr float kSkullMiddle = -0.008f;

/// Across the veil, round the back of the head from one side to the other.
constexpr int kVeilAcross = 8;

constexpr Color kPaper = Color::Hex(0xF7FBFF), kSky = Color::Hex(0xA9D4F2), kDeepSky = Color::Hex(0x6FAEE0);
constexpr int kPrintPixels = 256;
/// Checks and spots to a band: across one repeat, and up the smock.
constexpr int kChecks = 24, kSpots = 14;
}  // namespace

MeshBuilder SmockHat(People::Build build, const Color& color) {
    const HatFit& fit = build == People::Build::Boy ? kBoyHat : kGirlHat;
    const float r = fit.crownRadius, h = fit.crownHeight, brim = r + kBrimReach;
    // From under the brim out to its edge, back over it to the crown, and up over the dome to the top.
    const std::vector<Vec2> profile{
        {r - 0.008f, -0.004f},  {brim, -0.016f}, {brim + 0.002f, -0.01f}, {r, 0.002f}, {r * 0.97f, h * 0.55f},
        {r * 0.62f, h * 0.93f}, {0, h}};
    MeshBuilder hat = Solids::Lathe(profile, 11, 50);
    // A band round the foot of the crown, a shade deeper.
    hat.Paint([&](const Vec3& at) { return at.y > 0.004f && at.y < 0.024f ? color.Shaded(0.85f) : color; });
    hat.Scale({1, 1, kLonger}).Turn({kTippedBack, 0, 0}).Move({0, fit.brimHeight, kSkullMiddle});
    return hat;
}

MeshBuilder Veil(const Color& color) {
    // Rows from the comb on the crown down the back; each is an arc round the back of the head at a height, of a
    // radius about a middle a little behind the face's origin, spread so many degrees either side of the back.
    struct Row {
        float y, radius, middle, spread;
    };
    constexpr Row kRows[] = {{0.21f, 0.07f, -0.02f, 85},  {0.17f, 0.14f, -0.03f, 95},   {0.09f, 0.168f, -0.045f, 92},
                             {0, 0.175f, -0.055f, 85},    {-0.1f, 0.175f, -0.055f, 78}, {-0.2f, 0.185f, -0.065f, 72},
                             {-0.28f, 0.195f, -0.07f, 68}};
    MeshBuilder veil;
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        const Row& row = kRows[r];
        for (int column = 0; column <= kVeilAcross; ++column) {
            const float angle = Radians(Lerp(-row.spread, row.spread, static_cast<float>(column) / kVeilAcross));
            // The hem falls in soft folds.
            const float fold = r + 1 == std::size(kRows) ? 0.012f * std::cos(angle * 7) : 0;
            const Vec3 at{row.radius * std::sin(angle), row.y + fold, row.middle - row.radius * std::cos(angle)};
            veil.AddVertex({at, Normalized(Vec3{at.x, 0.3f, at.z - row.middle})});
        }
    }
    const int rows = static_cast<int>(std::size(kRows)) - 1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kVeilAcross; ++column) {
            const int a = row * (kVeilAcross + 1) + column, b = a + 1, c = a + kVeilAcross + 1, d = c + 1;
            veil.AddTriangle(a, c, b);
            veil.AddTriangle(b, c, d);
        }
    return veil.Smooth().Paint(color);
}

TexturePtr SmockPrints() {
    const float band = kPrintPixels;
    Painter painter(kPrintPixels, kPrintPixels * kSmockPrints, kSky);
    // Plain, at the bottom, is the background. Gingham: where a stripe of each way crosses, the colour is deepest.
    const float check = band / kChecks;
    painter.Rectangle({{0, band}, {band, 2 * band}}, Ink([=](const Vec2& at) {
                          const bool across = static_cast<int>(at.x / check) % 2 == 0;
                          const bool up = static_cast<int>(at.y / check) % 2 == 0;
                          return across && up ? kDeepSky : (across || up ? kSky : kPaper);
                      }));
    const float spacing = band / kSpots;
    for (int row = 0; row < kSpots; ++row)
        for (int column = 0; column < kSpots; ++column) {
            // Every other row is set half a step across.
            const float x = (static_cast<float>(column) + (row % 2 == 0 ? 0.25f : 0.75f)) * spacing;
            painter.Circle({x, 2 * band + (static_cast<float>(row) + 0.5f) * spacing}, spacing * 0.22f, kPaper);
        }
    return painter.ToTexture();
}

}  // namespace kiramo::MakerOutfitPieces
