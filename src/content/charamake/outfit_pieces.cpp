#include "content/charamake/outfit_pieces.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/kits/painter.h"
#include "content/kits/solids.h"
#include "content/people/costume.h"

namespace kiramo::MakerOutfitPieces {

namespace {
/// In face space, for the boy's head and the girl's: where the brim sits, and how wide and high the crown is to
/// clear the hair.
struct HatFit {
    float brimHeight;
    float crownRadius;
    float crownHeight;
};
constexpr HatFit kBoyHat{0.1f, 0.162f, 0.135f};
constexpr HatFit kGirlHat{0.108f, 0.172f, 0.18f};
constexpr float kBrimReach = 0.042f, kTippedBack = -3, kLonger = 1.12f, kWider = 1.06f;
/// How high up the crown its band reaches, in face space, and how deep its shade is; and how far down, as the sine of
/// its slope, the underside of the brim faces, and its shade.
constexpr float kHatBand = 0.03f, kHatBandShade = 0.78f, kHatUnderside = -0.3f, kHatUndersideShade = 0.8f;
/// The band faces out: its normals lie nearer level than this sine of their slope, and the brim's top's do not.
constexpr float kHatBandFacing = 0.5f;
/// The middle of the skull, from front to back.
constexpr float kSkullMiddle = -0.016f;

/// The veil's rows, and its faces across each, round the back of the head from one side to the other.
constexpr int kVeilRows = 6, kVeilAcross = 10;
/// In face space: the upright axis that its rows go round; how near that axis it comes at least, and how far it stands
/// clear of what it holds.
constexpr float kVeilAxis = -0.03f, kVeilLeast = 0.03f, kVeilClear = 0.006f;
/// In face space, how near in height to its first row what it holds there lies: only what lies just under it, over the
/// crown, and not out round the head below, where the head is wider.
constexpr float kVeilBand = 0.004f;
/// How far round from its top corners what they lie on is looked for, as a part of how far round from each of its
/// points what it holds is.
constexpr float kVeilCornerReach = 0.5f;
/// Degrees either side of the back that each row reaches round, from the first, over the crown, to the hem. Over the
/// crown it comes round as far as the ears, so that it lies over the head as cloth does, and its front edge falls
/// from there behind the hair beside the face, in a slant back behind the ears; it never cuts down through that hair in
/// front of the ear, nor crosses the face. Below the head it comes in behind the neck and lies over the tops of the
/// shoulders behind it, and hangs down the back no wider than the shoulder blades: reaching round as far as the arms,
/// it stood out beside the cheeks from in front, and hung from the shoulders in a box wider than the body.
constexpr float kVeilSpreads[] = {94, 90, 82, 64, 54, 48};
/// How its rows gather toward the top: more than 1 lays them closer over the crown and the back of the head, so that
/// from aside it rounds over the head as cloth does and does not stand up behind it in a ridge. With them further
/// apart, it ran from the crown straight back to stand off the back of the head, and read from aside as a board.
constexpr float kVeilRowsGather = 2.2f;
/// Its first rows, which lie over the head: each of their points stands clear of what lies about as high as it and
/// as far round, and no more, so that they follow the round of the head close. Clear of all that lay as far up and
/// down as the rows either side, and further round, they stood off the back of the head by the width of its sides.
/// The rows below, which fall from the head over the hair and the shoulders, stand clear of all that.
constexpr int kVeilRowsOverTheHead = 3;
/// How near, across in face space, what its first row lies on is to each of its points.
constexpr float kVeilOnTheCrown = 0.012f;
/// In face space, how far forward over the crown its top edge may come to lie on the hair where it stands highest: no
/// further than the crown's top, or the edge juts forward there between its neighbours and folds over in profile.
constexpr float kVeilCrownFront = 0.0f;
/// How much lower, in face space, the first row's ends lie than its middle, so that the veil comes down over the
/// crown as the head rounds rather than standing flat over it; less of it in each row below.
constexpr float kVeilCrownDrop = 0.075f;
/// How deep its folds are at the hem, in face space; they begin a little below the crown. Each fold stands out, and
/// between two the tulle falls back in a shallower trough, so that it hangs in soft pleats and not as a board.
constexpr float kVeilFolds = 0.035f, kVeilTrough = 0.6f;
/// How much further out from what it holds its hem falls than its top, in face space: it drops a little away from
/// the back of the head, with room under it for the ends of the hair to sway as she walks, and hangs close down the
/// back rather than standing off it behind the head as a board.
constexpr float kVeilFall = 0.025f;
/// How much darker the tulle is deep in each fold than out on the one beside it, at the hem: from behind and from
/// aside, the folds read as cloth hanging in pleats and not as one flat sheet. They fade out toward the crown, where
/// it lies smooth, and soon below it are nearly as deep as at the hem: the less, the sooner.
constexpr float kVeilPleatShade = 0.22f, kVeilPleatsFrom = 0.3f;
/// Its front edges and its hem are edged with lace, a little deeper than the tulle and whole, so that its outline
/// reads from in front on the shaded side and the lit one alike.
constexpr float kVeilLaceTone = 0.97f;
/// The little tiara that holds it on the crown, in face space: a band of satin along its top edge, this deep down the
/// tulle and standing this far proud of it, in a warm pearl over the tulle's colour, so that it reads from in front
/// over the hair and from aside; and how far it rises off the edge at the temples.
constexpr float kTiaraDeep = 0.03f, kTiaraProud = 0.004f, kTiaraRise = 0.012f;
/// How much of its depth it loses toward its ends at the temples.
constexpr float kTiaraTaper = 0.7f;
constexpr Color kTiaraTone = Color::Hex(0xF2EEE6);

constexpr Color kPaper = Color::Hex(0xF7FBFF), kSky = Color::Hex(0xA9D4F2), kDeepSky = Color::Hex(0x6FAEE0);
constexpr int kPrintPixels = 256;
/// Checks and spots to a band: across one repeat, and up the smock.
constexpr int kChecks = 24, kSpots = 14;
}  // namespace

MeshBuilder SmockHat(People::Build build, const Color& color) {
    const HatFit& fit = build == People::Build::Boy ? kBoyHat : kGirlHat;
    const float r = fit.crownRadius, h = fit.crownHeight, brim = r + kBrimReach;
    // From under the brim out to its edge and back over it to the crown. The brim turns down a little all round, as a
    // soft hat's does. Under it, and in a band round the foot of the crown, the hat is a shade deeper: with the two
    // tones of the light alone, a pale hat would read as one flat patch. The crown is a lathe of its own, so that the
    // band's edge stays sharp.
    const std::vector<Vec2> brimAndBand{{r - 0.008f, -0.004f}, {brim, -0.024f}, {r, 0.002f}, {r, kHatBand}};
    MeshBuilder hat = Solids::Lathe(brimAndBand, 12, 50).Edit([&](Vertex& vertex) {
        const bool under = vertex.normal.y < kHatUnderside;
        const bool band = vertex.position.y > 0 && std::abs(vertex.normal.y) < kHatBandFacing;
        vertex.color = Pixel::From(under  ? color.Shaded(kHatUndersideShade)
                                   : band ? color.Shaded(kHatBandShade)
                                          : color);
    });
    // Over the band the crown's shoulders round over from its wall in a soft dome, so that it reads as a soft cap and
    // not as a flat-topped box.
    const std::vector<Vec2> crown{{r, kHatBand}, {r * 0.93f, h * 0.72f}, {r * 0.55f, h}, {0, h * 1.07f}};
    hat.Append(Solids::Lathe(crown, 12, 50).Paint(color));
    hat.Scale({kWider, 1, kLonger}).Turn({kTippedBack, 0, 0}).Move({0, fit.brimHeight, kSkullMiddle});
    return hat;
}

MeshBuilder Veil(const Color& color, const std::vector<Vec3>& holds, float hem) {
    // Rows from over the crown down the back, each an arc round an upright axis a little behind the face's origin;
    // each point lies on or stands clear of whatever it holds near it, so that the veil sits on the hair and falls
    // softly over it and the shoulders, and the rows spread further round lower down.
    float top = hem;
    for (const Vec3& at : holds)
        if (std::abs(at.x) < 0.03f && at.z > kVeilAxis - 0.06f && at.z < kVeilAxis + 0.03f) top = std::max(top, at.y);
    const auto height = [&](int row, int column) {
        const float t = static_cast<float>(row) / (kVeilRows - 1);
        const float side = 2 * static_cast<float>(column) / kVeilAcross - 1;
        return Lerp(top, hem, std::pow(t, kVeilRowsGather)) - kVeilCrownDrop * (1 - t) * side * side;
    };
    // How far round from the back each row reaches, by how far down it lies (kVeilSpreads), and between its rows.
    const auto spreadAt = [](float down) {
        const float at = std::clamp(down, 0.0f, 1.0f) * (kVeilRows - 1);
        const int below = std::min(static_cast<int>(at), kVeilRows - 2);
        return Lerp(kVeilSpreads[below], kVeilSpreads[below + 1], at - static_cast<float>(below));
    };
    std::vector<float> spreads(kVeilRows);
    for (int row = 0; row < kVeilRows; ++row)
        spreads[static_cast<std::size_t>(row)] = spreadAt(static_cast<float>(row) / (kVeilRows - 1));
    const auto spread = [&](int row) { return Radians(spreads[static_cast<std::size_t>(row)]); };
    // Each point of the rows: its height, half the height between the rows either side, and its angle round.
    struct GridPoint {
        float y, gap, angle;
    };
    std::vector<std::vector<GridPoint>> grid(kVeilRows, std::vector<GridPoint>(kVeilAcross + 1));
    for (int row = 0; row < kVeilRows; ++row)
        for (int column = 0; column <= kVeilAcross; ++column)
            grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = {
                height(row, column),
                (height(std::max(row - 1, 0), column) - height(std::min(row + 1, kVeilRows - 1), column)) / 2,
                Lerp(-spread(row), spread(row), static_cast<float>(column) / kVeilAcross)};
    std::vector<std::vector<float>> least(kVeilRows, std::vector<float>(kVeilAcross + 1, kVeilLeast));
    // Where its top corners lie: on what lies just under them, and not out on a lock that juts from the hair a little
    // further round to either side, between which they would stand off the hair. None where nothing lies that near.
    std::vector<std::optional<float>> corners(kVeilAcross + 1);
    for (const Vec3& at : holds) {
        const Vec2 across{at.x, at.z - kVeilAxis};
        const float radius = glm::length(across), angle = std::atan2(at.x, -(at.z - kVeilAxis));
        for (int row = 0; row < kVeilRows; ++row) {
            const bool overTheHead = row < kVeilRowsOverTheHead;
            const float near = spread(row) * (overTheHead ? 1.25f : 2.5f) / kVeilAcross;
            for (int column = 0; column <= kVeilAcross; ++column) {
                const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(column);
                const GridPoint& point = grid[r][c];
                // The first row sits on what lies just under it, over the crown, and not out round the head below.
                if (row == 0 ? std::abs(at.y - point.y) > kVeilBand
                             : std::abs(at.y - point.y) > point.gap * (overTheHead ? 0.5f : 1.0f))
                    continue;
                // Over the crown, what lies further round than its ends, before them over the temples, is not under it:
                // its corners lie on the hair behind them.
                if (row == 0 && std::abs(angle) > spread(row)) continue;
                if (std::abs(point.angle - angle) >= near) continue;
                least[r][c] = std::max(least[r][c], radius + kVeilClear);
                if (row == 0 && (column == 0 || column == kVeilAcross) &&
                    std::abs(point.angle - angle) < near * kVeilCornerReach)
                    corners[c] = std::max(corners[c].value_or(kVeilLeast), radius + kVeilClear);
            }
        }
    }
    // Eased round and down from the row above, never nearer than what it holds, and never narrower below than above:
    // eased toward the wider rows below as well, it stood off the back of the head.
    std::vector<std::vector<float>> reach = least;
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<std::vector<float>> before = reach;
        for (int row = 0; row < kVeilRows; ++row)
            for (int column = 0; column <= kVeilAcross; ++column) {
                float sum = before[row][column] * 2, weight = 2;
                for (const auto& [r, c] :
                     {std::pair{row - 1, column}, std::pair{row, column - 1}, std::pair{row, column + 1}})
                    if (r >= 0 && r < kVeilRows && c >= 0 && c <= kVeilAcross) {
                        sum += before[r][c];
                        weight += 1;
                    }
                reach[row][column] = std::max(least[row][column], sum / weight);
            }
    }
    // Its top corners, over the temples, lie on the hair there as cloth laid over the head does: easing them toward
    // the rows below, which stand out round the sides of the hair, would lift them off it.
    for (const int column : {0, kVeilAcross})
        reach[0][column] = corners[static_cast<std::size_t>(column)].value_or(least[0][column]);
    for (int row = 1; row < kVeilRows; ++row)
        for (int column = 0; column <= kVeilAcross; ++column)
            reach[row][column] = std::max(reach[row][column], reach[row - 1][column]);
    MeshBuilder veil;
    std::vector<Vec3> edges, comb, underComb;
    for (int row = 0; row < kVeilRows; ++row)
        for (int column = 0; column <= kVeilAcross; ++column) {
            const float t = static_cast<float>(row) / (kVeilRows - 1),
                        across = static_cast<float>(column) / kVeilAcross;
            const float angle = Lerp(-spread(row), spread(row), across);
            // Soft folds that deepen toward the hem, which is longest at the middle of the back and dips a little at
            // each fold, as cloth hanging in pleats does.
            const bool outward = column % 2 == 0;
            const float fold = kVeilFolds * std::sqrt(t) * (outward ? 1.0f : -kVeilTrough);
            float y = height(row, column);
            if (row + 1 == kVeilRows) y -= 0.05f * (1 - (2 * across - 1) * (2 * across - 1)) + (outward ? 0.012f : 0);
            // A trough comes no nearer than the veil may to what lies under it, or the hair there would stand out
            // through the cloth between the folds on either side.
            const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(column);
            const bool corner = row == 0 && (column == 0 || column == kVeilAcross);
            const float radius =
                std::max(reach[r][c] + fold, corner ? reach[r][c] : least[r][c]) + kVeilFall * t * t * t;
            Vec3 at{radius * std::sin(angle), y, kVeilAxis - radius * std::cos(angle)};
            // Over the crown it lies on the hair under it: its top edge, level at the height of the crown, would stand
            // up off the back of the head as a tab, with a gap under it seen from aside.
            if (row == 0 && !corner) {
                float under = -1e9f;
                for (const Vec3& hold : holds)
                    if (glm::length(Vec2{hold.x - at.x, hold.z - at.z}) < kVeilOnTheCrown)
                        under = std::max(under, hold.y);
                at.y = std::max(std::min(at.y, under + kVeilClear), height(1, column) + kVeilClear);
                // Where the hair further forward over the crown stands higher than here, the edge comes forward over
                // it and lies on it there, so that from behind no hair shows over the edge and from aside the crown
                // goes under the veil rather than standing up in front of its edge.
                std::optional<Vec3> higher;
                for (const Vec3& hold : holds)
                    if (std::abs(hold.x - at.x) < kVeilOnTheCrown && hold.z > at.z && hold.z < kVeilCrownFront &&
                        hold.y + kVeilClear > (higher ? higher->y : at.y))
                        higher = Vec3{at.x, hold.y + kVeilClear, hold.z};
                if (higher) at = *higher;
            }
            veil.AddVertex({at, Normalized(Vec3{at.x, 0.2f, at.z - kVeilAxis})});
            if (column == 0 || column == kVeilAcross || row + 1 == kVeilRows) edges.push_back(at);
            if (row == 0) comb.push_back(at);
            if (row == 1) underComb.push_back(at);
        }
    for (int row = 0; row + 1 < kVeilRows; ++row)
        for (int column = 0; column < kVeilAcross; ++column) {
            const int a = row * (kVeilAcross + 1) + column, b = a + 1, c = a + kVeilAcross + 1, d = c + 1;
            veil.AddTriangle(a, c, b);
            veil.AddTriangle(b, c, d);
        }
    // The tulle lies in enough layers that nothing under it shows, and is drawn whole: drawn see-through, its folds
    // would be drawn over one another in no order, and the far side of a fold would cut notches into the near one.
    veil.Smooth().Paint([&](const Vec3& at) {
        const bool lace =
            std::ranges::any_of(edges, [&](const Vec3& edge) { return LengthSquared(edge - at) < 1e-10f; });
        if (lace) return color.Shaded(kVeilLaceTone).WithAlpha(1);
        const float angle = std::atan2(at.x, -(at.z - kVeilAxis));
        // Every other column is a fold's trough, round as far as the row at its height reaches.
        const float fraction = std::clamp(Fraction(top, hem, at.y), 0.0f, 1.0f);
        const float column = (angle / Radians(spreadAt(std::pow(fraction, 1 / kVeilRowsGather))) + 1) / 2 * kVeilAcross;
        const float down = std::pow(fraction, kVeilPleatsFrom);
        const float pleat = kVeilPleatShade * down * (1 - std::cos(kPi * column)) / 2;
        return color.Shaded(1 - pleat).WithAlpha(1);
    });
    // The tiara lies along the top edge, over the crown from one temple to the other, a band of satin on the tulle
    // and just proud of it. Toward the temples, where the edge comes down round the head, it rises off the edge over
    // the hair there, which would otherwise show over the edge from behind; over the crown it lies flat, where standing
    // up it would stick up behind the head in profile as a horn.
    MeshBuilder tiara;
    for (std::size_t column = 0; column < comb.size(); ++column) {
        const Vec3& at = comb[column];
        const Vec3 down = underComb[column] - at;
        const Vec3 out = Normalized(glm::cross(down, Vec3{at.z - kVeilAxis, 0, -at.x}));
        const Vec3 facing = glm::dot(out, Vec3{at.x, 0, at.z - kVeilAxis}) < 0 ? -out : out;
        const Vec3 foot = at + facing * kTiaraProud;
        const float side = 2 * static_cast<float>(column) / kVeilAcross - 1;
        tiara.AddVertex({foot + kUp * (kTiaraRise * side * side), facing});
        // It narrows toward its ends, which in profile would otherwise show as the square end of a band.
        const float deep = kTiaraDeep * (1 - kTiaraTaper * side * side);
        tiara.AddVertex({foot + Normalized(down) * std::min(deep, glm::length(down)), facing});
    }
    for (int column = 0; column < kVeilAcross; ++column) {
        const int a = column * 2, b = a + 1, c = a + 2, d = a + 3;
        tiara.AddTriangle(a, b, c);
        tiara.AddTriangle(b, d, c);
    }
    veil.Append(tiara.Paint((color * kTiaraTone).WithAlpha(1)));
    return veil;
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

void DressAsGown(People::Outfit& outfit, const Color& white) {
    using People::Outfit;
    outfit.top = Outfit::Top::TShirt;
    outfit.sleeves = Outfit::Sleeves::Long;
    outfit.bottom = Outfit::Bottom::KneeShorts;
    outfit.socks = Outfit::Socks::Tights;
    outfit.details = 0;
    outfit.topColor = outfit.bottomColor = outfit.sockColor = white;
    outfit.trimColor = Color::Hex(0xEDEFF5);
    outfit.shoeColor = Color::Hex(0xF4F2F0);
}

MeshBuilder GownPieces(const People::Figure& figure) {
    using namespace People::Costume;
    return GownSkirt(figure).Append(HighNeck(figure)).Append(Sash(figure));
}

}  // namespace kiramo::MakerOutfitPieces
