#include <algorithm>
#include <cmath>

#include "content/kits/solids.h"
#include "content/people/figure.h"
#include "content/people/skirt_bones.h"

// What lies on the trunk: collars, lapels, ribbons, ties, buttons, badges, belts, pockets and aprons. Each is a thin
// sheet laid a few millimetres out from the trunk, the later ones over the earlier.

namespace kiramo::People {

namespace {
/// How far out from the trunk each layer lies, for a boy: the shirt's V, then lapels and ties, then what lies on them.
constexpr float kFirstLayer = 0.004f, kSecondLayer = 0.007f, kThirdLayer = 0.01f;  // Metres.
/// How much further a sailor collar's flap stands off the back than a lapel does off the front: just enough for the
/// shoulder blades that move under it, so that in profile it lies on the back and does not stand off it.
constexpr float kFlapLift = 0.003f;
/// How far out of the chest a sailor scarf's knot stands, for a boy's size: enough to show from aside.
constexpr float kScarfKnotProud = 0.012f;
constexpr Color kBelt = Color::Hex(0x33261F);
/// Across the middle of an apron, this far either side, it follows both thighs, so that its hem stays even.
constexpr float kApronBetweenThighs = 0.1f;  // Metres, for a boy.
constexpr int kHexagon = 6;
/// Sheets are cut into rows no taller than this, so that they follow the trunk's curve.
constexpr float kRowHeight = 0.05f, kColumnWidth = 0.045f;  // Metres.

using enum Outfit::Top;

/// Where an apron hangs below its ties, from the waist to above the knees: on the shirt down to the hips, then a
/// little wider, and in front close over the tops of the thighs rather than standing off them.
struct ApronHang {
    explicit ApronHang(const Figure& figure)
        : f(figure),
          waist(figure.joints.spine),
          hem(figure.joints.knee + 0.12f * figure.scale),
          out(0.008f * figure.scale),
          shirtHem(figure.TopHem() + 0.01f),
          top(TrunkAt(figure, waist)) {}

    /// The point at `angle` round from the middle of the back through the right side, `v` of the way down from the
    /// waist to the hem, standing `away` further out in front.
    Vec3 At(float angle, float v, float away = 0) const {
        const BodyShape& s = f.shape;
        const Proportions& j = f.joints;
        const float k = f.scale, y = Lerp(waist, hem, v);
        const Section under = TrunkAt(f, std::max(y, shirtHem));
        const float down = std::min(v * 2.5f, 1.0f), grow = Lerp(1.0f, 1.1f, down) * Lerp(1.0f, 1.12f, down);
        const float halfWidth = std::max(under.halfWidth + out, Lerp(top.halfWidth + out, s.hips * grow, down));
        const float thighs = Lerp(s.thigh * 1.04f, s.knee * 1.08f, Fraction(j.hip, j.knee, y)) + 2 * out;
        const float overShirt = Lerp(under.front + out, thighs, Fraction(shirtHem, shirtHem - 0.06f * k, y));
        const float depth = std::max({overShirt, thighs, Lerp(top.front + out, under.front + out, down)}) + away;
        const float sine = std::sin(angle), cosine = std::cos(angle), power = 2 / under.squareness;
        return Vec3{halfWidth * std::copysign(std::pow(std::abs(sine), power), sine), y,
                    top.forward - depth * std::copysign(std::pow(std::abs(cosine), power), cosine)};
    }

    const Figure& f;
    float waist, hem, out, shirtHem;
    Section top;
};

/// The pieces of one outfit on one figure, gathered as they are made.
class Tailor {
public:
    explicit Tailor(const Figure& figure)
        : f_(figure),
          outfit_(figure.outfit),
          j_(figure.joints),
          s_(figure.shape),
          k_(figure.scale),
          neckBase_(NeckBase(figure)) {}

    MeshBuilder Finish() {
        switch (outfit_.top) {
            case Blazer:
            case Suit: Jacket(); break;
            case HighCollar: HighCollarJacket(); break;
            case Sailor: SailorTop(); break;
            case Police: PoliceJacket(); break;
            case TShirt:
                if (!outfit_.Has(Outfit::Hood)) CrewNeck();
                break;
            case Polo: PoloShirt(); break;
            case Apron: ApronOverShirt(); break;
        }
        if (outfit_.Has(Outfit::Belt)) Belt();
        if (outfit_.Has(Outfit::Badge)) Badge();
        if (outfit_.bottom == Outfit::Bottom::TrackTrousers)
            for (const float side : {-1.0f, 1.0f}) LegStripe(side);
        return std::move(pieces_);
    }

private:
    float Lift(float layer) const { return layer * k_; }

    /// A sheet on the trunk's front (or back), between x from `left` to `right` and y from `top` to `bottom`, each a
    /// function of how far down (v, 0 to 1) the point lies.
    void OnTrunkSheet(const std::function<float(float)>& left, const std::function<float(float)>& right, float top,
                      float bottom, float layer, const Color& color, bool back = false, int down = 4) {
        const auto place = [&](float u, float v) {
            const float y = Lerp(top, bottom, v);
            return OnTrunk(f_, Lerp(left(v), right(v), u), y, Lift(layer), back);
        };
        const float widest = std::max({right(0) - left(0), right(0.5f) - left(0.5f), right(1) - left(1)});
        const int across = std::max(2, static_cast<int>(std::ceil(widest / kColumnWidth)));
        AddOnTrunk(Sheet(place, across, down, back ? -kForward : kForward, color));
    }
    void OnTrunkQuad(const Vec2& topLeft, const Vec2& bottomRight, float layer, const Color& color, bool back = false) {
        const int rows = std::max(1, static_cast<int>(std::ceil((topLeft.y - bottomRight.y) / kRowHeight)));
        OnTrunkSheet([&](float) { return topLeft.x; }, [&](float) { return bottomRight.x; }, topLeft.y, bottomRight.y,
                     layer, color, back, rows);
    }
    /// A quad between two corners, cut `across` by `down`; thin stripes need no more.
    void OnTrunkStrip(const Vec2& topLeft, const Vec2& bottomRight, int across, int down, float layer,
                      const Color& color, bool back) {
        const auto place = [&](float u, float v) {
            return OnTrunk(f_, Lerp(topLeft.x, bottomRight.x, u), Lerp(topLeft.y, bottomRight.y, v), Lift(layer), back);
        };
        AddOnTrunk(Sheet(place, across, down, back ? -kForward : kForward, color));
    }
    /// A quad through four points on the front, given as (x, y), bilinear between them.
    void OnTrunkPatch(const std::array<Vec2, 4>& corners, float layer, const Color& color, bool back = false) {
        const auto place = [&](float u, float v) {
            const Vec2 at = Lerp(Lerp(corners[0], corners[1], u), Lerp(corners[3], corners[2], u), v);
            return OnTrunk(f_, at.x, at.y, Lift(layer), back);
        };
        AddOnTrunk(Sheet(place, 1, 2, back ? -kForward : kForward, color));
    }
    void Button(float x, float y, float radius, const Color& color) {
        std::vector<Vec2> outline;
        for (int corner = 0; corner < kHexagon; ++corner) {
            const float angle = 2 * kPi * static_cast<float>(corner) / kHexagon;
            outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
        }
        MeshBuilder disc = Solids::Polygon(outline).Scale({1, 1, -1}).Paint(color);
        disc.Move(OnTrunk(f_, x, y, Lift(kThirdLayer)));
        AddOnTrunk(std::move(disc));
    }
    void AddOnTrunk(MeshBuilder piece) {
        piece.Bind([&](const Vec3& at) { return TrunkShares(f_, at); });
        pieces_.Append(piece);
    }

    /// A band round the trunk from `bottom` to `top`, standing `out` metres from it, or `outAtTop` at the top.
    void Band(float bottom, float top, float out, const std::vector<People::Band>& colors, int sides = 12,
              float outAtTop = -1) {
        std::vector<Section> sections;
        for (const float y : {bottom, top}) {
            Section section = TrunkAt(f_, y);
            const float stand = y == top && outAtTop >= 0 ? outAtTop : out;
            section.at = y;
            section.halfWidth += stand;
            section.front += stand;
            section.back += stand;
            sections.push_back(section);
        }
        const Tube tube{.origin = {},
                        .axis = kUp,
                        .front = kForward,
                        .sections = sections,
                        .bands = colors,
                        .sides = sides,
                        .capped = false};
        AddOnTrunk(tube.Build());
    }

    // The shirt's V at the throat, down to `bottom`, and what may lie in it.
    void ShirtFront(float bottom, const Color& collar) {
        const float top = neckBase_ - 0.006f * k_, half = s_.neck * 1.35f;
        const auto edge = [=](float v) { return half * (1 - v) + 0.002f; };
        OnTrunkSheet([&](float v) { return -edge(v); }, edge, top, bottom, kFirstLayer, outfit_.shirtColor);
        if (outfit_.Has(Outfit::Tie)) Tie(top, bottom);
        if (outfit_.Has(Outfit::Collar)) ShirtCollar(collar);
        if (outfit_.Has(Outfit::Ribbon)) Bow(neckBase_ - 0.022f * k_, 1, false, outfit_.neckColor);
    }
    /// Knotted under the collar, narrow below the knot, and widening into a blade that comes to its point where the
    /// shirt's V closes, keeping within it: a tie, and not a rod laid down the chest.
    void Tie(float top, float bottom) {
        const float narrow = 0.006f * k_, wide = 0.017f * k_, from = top - 0.012f * k_, to = bottom + 0.004f;
        const float vHalf = s_.neck * 1.35f;
        const auto half = [=](float v) {
            const float y = Lerp(from, to, v), inV = Fraction(top, bottom, y);
            return std::min(Lerp(narrow, wide, std::sqrt(v)), 0.8f * (vHalf * (1 - inV) + 0.002f));
        };
        constexpr int kTieRows = 7;
        OnTrunkSheet([&](float v) { return -half(v); }, half, from, to, kSecondLayer, outfit_.neckColor, false,
                     kTieRows);
        OnTrunkPatch({Vec2{-0.011f * k_, top}, Vec2{0.011f * k_, top}, Vec2{0.007f * k_, top - 0.016f * k_},
                      Vec2{-0.007f * k_, top - 0.016f * k_}},
                     kThirdLayer, outfit_.neckColor.Shaded(0.88f));
    }
    /// Two flaps, one each side of the throat.
    void ShirtCollar(const Color& color) {
        const float n = s_.neck;
        for (const float side : {-1.0f, 1.0f}) {
            OnTrunkPatch({Vec2{side * n * 1.05f, neckBase_ + 0.004f * k_}, Vec2{side * 0.004f, neckBase_ - 0.004f * k_},
                          Vec2{side * 0.006f, neckBase_ - 0.03f * k_}, Vec2{side * n * 1.5f, neckBase_ - 0.02f * k_}},
                         kSecondLayer + (side < 0 ? 0.001f : 0), color);
        }
    }
    /// A bow at (0, y) on the front or the back, `size` times a school ribbon's; a scarf's or an apron's has tails.
    void Bow(float y, float size, bool tails, const Color& color, bool back = false) {
        const float reach = 0.045f * k_ * size, knot = 0.008f * k_ * size, high = 0.018f * k_ * size;
        for (const float side : {-1.0f, 1.0f}) {
            OnTrunkPatch({Vec2{side * knot, y + knot}, Vec2{side * reach, y + high}, Vec2{side * reach, y - high},
                          Vec2{side * knot, y - knot}},
                         kThirdLayer, color, back);
            if (tails)
                OnTrunkPatch(
                    {Vec2{side * knot * 0.5f, y}, Vec2{side * knot * 2.5f, y},
                     Vec2{side * knot * 4.5f, y - 0.06f * k_ * size}, Vec2{side * knot * 1.5f, y - 0.055f * k_ * size}},
                    kThirdLayer, color.Shaded(0.9f), back);
        }
        OnTrunkQuad({-knot, y + knot}, {knot, y - knot}, kThirdLayer + 0.002f, color.Shaded(0.85f), back);
    }
    /// The dark line where a jacket closes, from `top` down to the hem.
    void Opening(float top) {
        const float half = 0.0025f * k_;
        OnTrunkQuad({-half, top}, {half, f_.TopHem() + 0.002f}, kFirstLayer, outfit_.topColor.Shaded(0.6f));
    }

    void Jacket() {
        const float bottom = j_.chest - 0.01f * k_;
        ShirtFront(bottom, outfit_.shirtColor);
        if (outfit_.Has(Outfit::Lapels)) {
            const float top = neckBase_ - 0.002f, half = s_.neck * 1.35f;
            for (const float side : {-1.0f, 1.0f}) {
                const auto inner = [=](float v) { return side * (half * (1 - v) + 0.002f); };
                const auto outer = [=, this](float v) {
                    return side *
                           (half * (1 - v) + 0.012f * k_ + 0.024f * k_ * std::sin(kPi * std::min(v * 1.3f, 1.0f)));
                };
                OnTrunkSheet(side < 0 ? std::function<float(float)>(outer) : inner,
                             side < 0 ? std::function<float(float)>(inner) : outer, top, bottom, kSecondLayer,
                             outfit_.topColor.Shaded(1.12f));
            }
        }
        Opening(bottom);
        if (outfit_.Has(Outfit::Buttons))
            for (const float drop : {0.03f, 0.09f}) Button(0, bottom - drop * k_, 0.007f * k_, outfit_.trimColor);
        if (outfit_.Has(Outfit::Pockets)) {
            for (const float side : {-1.0f, 1.0f}) {
                // Just above the hem: a short jacket over a skirt has them higher.
                const float inner = side * s_.hips * 0.35f, outer = side * s_.hips * 0.82f;
                const float y = std::max(j_.hip + 0.005f * k_, f_.TopHem() + 0.035f * k_);
                OnTrunkQuad({std::min(inner, outer), y}, {std::max(inner, outer), y - 0.022f * k_}, kFirstLayer,
                            outfit_.topColor.Shaded(0.82f));
            }
        }
    }

    void HighCollarJacket() {
        StandCollar();
        Opening(neckBase_ - 0.004f);
        if (outfit_.Has(Outfit::Buttons)) {
            const float first = neckBase_ - 0.03f * k_, last = f_.TopHem() + 0.05f * k_;
            for (int button = 0; button < 5; ++button)
                Button(0, Lerp(first, last, button / 4.0f), 0.008f * k_, outfit_.trimColor);
        }
    }

    /// A standing collar: a round band that rises out of the jacket at the neckline and follows the neck up, a few
    /// millimetres off it, leaning forward with it, so that it dips a little in front and stands a little higher
    /// behind, with a thin edge of the white collar inside showing along its top. From its foot, which lies over the
    /// jacket's neckline, it rounds up onto the neck: seen aside it is a band round the neck, not a box on the
    /// shoulders. It stays inside the head's jaw in front.
    void StandCollar() {
        constexpr int kRound = 14;
        // From its foot up to its top edge: the height of each ring over the neckline, how far it stands off what is
        // under it, and whether it goes round the neck rather than round the top of the trunk.
        struct Ring {
            float over, out;
            bool onTheNeck;
        };
        constexpr Ring kRings[] = {{-0.012f, 0.007f, false},
                                   {-0.002f, 0.01f, false},
                                   {0.014f, 0.009f, true},
                                   {0.028f, 0.0072f, true},
                                   {0.033f, 0.0062f, true}};
        // How much lower the collar stands at the front than at the back, leaning with the neck.
        const float lean = 0.006f * k_;
        const Tube tube{.origin = {}, .axis = kUp, .front = kForward};
        std::vector<std::vector<Vec3>> rings;
        for (const Ring& wanted : kRings) {
            std::vector<Vec3>& ring = rings.emplace_back();
            for (int i = 0; i < kRound; ++i) {
                // Angle 0 is the middle of the back.
                const float angle = 2 * kPi * static_cast<float>(i) / kRound;
                const float y = neckBase_ + wanted.over * k_ + lean * std::cos(angle);
                // Its foot stands off the trunk where it lies, and the rest round the neck, at least as high as the
                // neckline: round it is, not as square as the top of the trunk below.
                Section section = TrunkAt(f_, wanted.onTheNeck ? std::max(y, neckBase_) : y);
                const float grow = wanted.out * k_;
                section.halfWidth += grow;
                section.front += grow;
                section.back += grow;
                if (wanted.onTheNeck) section.squareness = 2;
                ring.push_back(tube.PointAt(section, angle) + kUp * (y - section.at));
            }
        }
        const auto band = [&](std::size_t from, std::size_t to, const Color& color) {
            return Solids::Loft({rings.begin() + static_cast<std::ptrdiff_t>(from),
                                 rings.begin() + static_cast<std::ptrdiff_t>(to) + 1},
                                Solids::Ends::Open, 80)
                .Paint(color);
        };
        AddOnTrunk(band(0, 3, outfit_.topColor).Append(band(3, 4, outfit_.shirtColor)));
    }

    /// The height at which the top of the shoulders is `x` out from the middle: the neck's base near the middle,
    /// falling along the shoulders' slope to the top of the arms.
    float ShoulderLine(float x) const {
        const std::vector<Section> sections = ClothedTrunkSections(f_);
        const float lowest = j_.shoulder - 0.015f * k_;
        for (std::size_t i = sections.size() - 1; i > 0; --i) {
            const Section& upper = sections[i];
            const Section& lower = sections[i - 1];
            if (upper.at > neckBase_ || lower.at < lowest) continue;
            if (std::abs(x) <= upper.halfWidth) return upper.at;
            if (std::abs(x) <= lower.halfWidth)
                return Lerp(upper.at, lower.at, Fraction(upper.halfWidth, lower.halfWidth, std::abs(x)));
        }
        return lowest;
    }
    /// A sheet laid on the trunk through `place`, which gives (x, y) for u across and v down; on the back it faces
    /// back.
    void OnTrunkPlaced(const std::function<Vec2(float u, float v)>& place, int across, int down, float layer,
                       const Color& color, bool back) {
        const auto on = [&](float u, float v) {
            const Vec2 at = place(u, v);
            return OnTrunk(f_, at.x, at.y, Lift(layer), back);
        };
        AddOnTrunk(Sheet(on, across, down, back ? -kForward : kForward, color));
    }

    void SailorTop() {
        const Color& collar = outfit_.trimColor;
        const Color& stripe = outfit_.topColor;
        // The collar lies over the shoulders from the neck out to `wide`: a square flap down the back to `low`, and
        // in front two bands that narrow to a V at `point`, where the scarf is tied. Two stripes run inside its edge.
        // The flap is a little narrower than the shoulders it hangs from, so that long hair falling down the back
        // covers its sides, and from the side the hair shows over it and not it over the hair.
        const float wide = s_.shoulders * 0.8f, flap = s_.shoulders * 0.66f, low = j_.chest - 0.03f * k_,
                    point = j_.chest + 0.015f * k_;
        const float neck = s_.neck * 1.15f, tip = 0.006f * k_, line = 0.0018f * k_;
        const std::array<float, 2> insets{0.009f * k_, 0.017f * k_};
        const auto over = [&](float x) { return ShoulderLine(x) + 0.004f * k_; };
        // Over the shoulders it reaches out to `wide`, and narrows to the flap's breadth as it goes down the back.
        const auto across = [&](float u, float v) {
            return Lerp(-1.0f, 1.0f, u) * Lerp(wide, flap, std::min(v * 3, 1.0f));
        };
        OnTrunkPlaced(
            [&](float u, float v) {
                const float x = across(u, v);
                // Straight across the back of the neck, and close rows over the shoulders' curve.
                return Vec2{x, Lerp(over(std::max(std::abs(x), neck)), low, v * v)};
            },
            4, 4, kFirstLayer + kFlapLift, collar, true);
        for (const float inset : insets) {
            for (const float side : {-1.0f, 1.0f}) {
                OnTrunkPlaced(
                    [&](float u, float v) {
                        const float x = side * (std::abs(across(1, v * v)) - inset);
                        return Vec2{Lerp(x - line, x + line, u), Lerp(over(side * (wide - inset)), low + inset, v * v)};
                    },
                    1, 3, kSecondLayer + kFlapLift, stripe, true);
            }
            OnTrunkStrip({-flap + inset, low + inset + line}, {flap - inset, low + inset - line}, 4, 1,
                         kSecondLayer + kFlapLift, stripe, true);
        }
        for (const float side : {-1.0f, 1.0f}) {
            // From the shoulder, between the neck and `wide`, to the V: u runs from the neck's edge outward.
            const auto band = [&, side](float inner, float outer) {
                return [&, side, inner, outer](float u, float v) {
                    const float x = side * Lerp(Lerp(neck, wide, inner), Lerp(neck, wide, outer), u);
                    const float y = over(x);
                    const Vec2 top{x, y}, bottom{side * Lerp(tip, tip + 0.05f * k_, Lerp(inner, outer, u)), point};
                    return Lerp(top, bottom, v * v);
                };
            };
            OnTrunkPlaced(band(0, 1), 2, 4, kSecondLayer, collar, false);
            for (const float inset : insets) {
                const float at = 1 - inset / (wide - neck);
                OnTrunkPlaced(band(at - line / (wide - neck), at + line / (wide - neck)), 1, 4, kThirdLayer, stripe,
                              false);
            }
        }
        if (outfit_.Has(Outfit::Ribbon)) Scarf(point, 1.3f, outfit_.neckColor);
    }

    /// A sailor's scarf tied at the V, `size` times a school ribbon: its knot stands out of the chest, and its loops
    /// and tails run back from it onto the blouse, so that from aside it reads as a knot with its ends, and not as a
    /// smear laid flat on the chest. From in front it is the bow with tails that Bow draws.
    void Scarf(float y, float size, const Color& color) {
        const float reach = 0.045f * k_ * size, knot = 0.008f * k_ * size, high = 0.018f * k_ * size;
        const float tails = 0.06f * k_ * size, proud = kScarfKnotProud * k_;
        // How far off the blouse it lies at (x, y): most at the knot, back on the blouse at the loops' and tails' ends.
        const auto lift = [&](float x, float atY) {
            const float across = 1 - std::min(std::abs(x) / reach, 1.0f);
            const float down = 1 - std::clamp((y - atY) / tails, 0.0f, 1.0f);
            return Lift(kThirdLayer) + proud * across * down;
        };
        const auto patch = [&](const std::array<Vec2, 4>& corners, int across, int down, const Color& shade) {
            const auto place = [&](float u, float v) {
                const Vec2 at = Lerp(Lerp(corners[0], corners[1], u), Lerp(corners[3], corners[2], u), v);
                return OnTrunk(f_, at.x, at.y, lift(at.x, at.y));
            };
            AddOnTrunk(Sheet(place, across, down, kForward, shade));
        };
        for (const float side : {-1.0f, 1.0f}) {
            patch({Vec2{side * knot, y + knot}, Vec2{side * reach, y + high}, Vec2{side * reach, y - high},
                   Vec2{side * knot, y - knot}},
                  2, 1, color);
            patch({Vec2{side * knot * 0.5f, y}, Vec2{side * knot * 2.5f, y}, Vec2{side * knot * 4.5f, y - tails},
                   Vec2{side * knot * 1.5f, y - tails * 0.92f}},
                  1, 2, color.Shaded(0.9f));
        }
        // The knot, a little block standing as proud as the loops do where they meet it.
        MeshBuilder block = Solids::Cuboid({2.4f * knot, 2.4f * knot, proud}).Paint(color.Shaded(0.85f));
        block.Move(OnTrunk(f_, 0, y, Lift(kThirdLayer) + proud / 2));
        AddOnTrunk(std::move(block));
    }

    void PoliceJacket() {
        const float bottom = j_.shoulder - 0.06f * k_;
        ShirtFront(bottom, outfit_.topColor);
        Opening(bottom);
        if (outfit_.Has(Outfit::Buttons)) {
            const float last = f_.TopHem() + 0.04f * k_;
            for (int button = 0; button < 4; ++button)
                Button(0, Lerp(bottom - 0.02f * k_, last, button / 3.0f), 0.006f * k_, outfit_.trimColor);
        }
        if (outfit_.Has(Outfit::Pockets)) {
            for (const float side : {-1.0f, 1.0f}) {
                const float inner = side * s_.chest * 0.22f, outer = side * s_.chest * 0.68f, y = j_.chest + 0.05f * k_;
                OnTrunkQuad({std::min(inner, outer), y}, {std::max(inner, outer), y - 0.028f * k_}, kFirstLayer,
                            outfit_.topColor.Shaded(0.82f));
                Button((inner + outer) / 2, y - 0.02f * k_, 0.005f * k_, outfit_.trimColor);
            }
        }
    }

    void CrewNeck() {
        const Color band = outfit_.Has(Outfit::Cuffs) ? outfit_.trimColor : outfit_.topColor.Shaded(0.9f);
        Band(neckBase_ - 0.018f * k_, neckBase_ - 0.005f * k_, 0.003f * k_, {{1e3f, band}});
    }

    void PoloShirt() {
        CrewNeck();
        if (outfit_.Has(Outfit::Collar)) ShirtCollar(outfit_.trimColor);
        const float half = 0.009f * k_;
        OnTrunkQuad({-half, neckBase_ - 0.01f * k_}, {half, neckBase_ - 0.075f * k_}, kFirstLayer,
                    outfit_.topColor.Shaded(0.93f));
        for (const float drop : {0.035f, 0.062f}) Button(0, neckBase_ - drop * k_, 0.005f * k_, outfit_.trimColor);
    }

    void ApronOverShirt() {
        if (outfit_.Has(Outfit::Collar)) ShirtCollar(outfit_.shirtColor);
        const Color& apron = outfit_.topColor;
        const float top = j_.chest + 0.07f * k_, waist = j_.spine;
        OnTrunkSheet([&](float v) { return -Lerp(s_.chest * 0.5f, s_.waist * 0.95f, v); },
                     [&](float v) { return Lerp(s_.chest * 0.5f, s_.waist * 0.95f, v); }, top, waist, kFirstLayer,
                     apron);
        for (const float side : {-1.0f, 1.0f}) {
            const float width = 0.016f * k_, bottom = side * s_.chest * 0.5f, up = side * s_.shoulders * 0.55f;
            const float over = j_.shoulder + 0.015f * k_;
            OnTrunkPatch({Vec2{bottom, top + 0.002f}, Vec2{bottom - side * width, top + 0.002f},
                          Vec2{up - side * width, over}, Vec2{up, over}},
                         kFirstLayer, apron.Shaded(0.92f));
            // Over the shoulder and down the back, crossing the other strap between the shoulder blades, to the ties.
            const Vec2 low{-side * s_.waist * 0.45f, waist + 0.01f * k_}, high{up, over};
            const float layer = side < 0 ? kSecondLayer : kThirdLayer;
            const auto place = [&, side, width, low, high, layer](float u, float v) {
                const Vec2 at = Lerp(high, low, v) + Vec2{-side * width * u, 0};
                return OnTrunk(f_, at.x, at.y, Lift(layer), true);
            };
            AddOnTrunk(Sheet(place, 1, 8, -kForward, apron.Shaded(0.88f)));
        }
        // The ties go round over the top of the apron and are knotted behind.
        Band(waist - 0.012f * k_, waist + 0.012f * k_, 0.011f * k_, {{1e3f, apron.Shaded(0.92f)}});
        Bow(waist, 1.1f, true, apron.Shaded(0.92f), true);
        ApronSkirt(waist);
        if (outfit_.Has(Outfit::Pockets))
            OnTrunkQuad({-0.05f * k_, j_.chest + 0.02f * k_}, {0.05f * k_, j_.chest - 0.03f * k_}, kSecondLayer,
                        apron.Shaded(0.85f));
    }
    /// The apron below the waist hangs in front of the thighs, on columns of its own that ride over a thigh lifted
    /// under it as a skirt's do (skirt_bones.h). Below the hips it falls a little away from the thighs in soft folds,
    /// and its hem and side edges are turned, a shade darker, so that from the side it reads as cloth hanging and not
    /// as a board.
    void ApronSkirt(float waist) {
        const ApronHang hang(f_);
        constexpr int kAcross = 12, kDown = 6, kFolds = 3;
        // Deep enough that from the side the folds break its front edge and from in front they shade it in bands:
        // cloth, and not a board. Their hollows come in less far than their ridges stand out, so that none goes back
        // into the thighs.
        constexpr float kHollowsIn = 0.3f;
        const float foldDepth = 0.012f * k_, fallAway = 0.01f * k_;
        const auto folded = [&](float u, float v) {
            const float wave = std::cos(2 * kPi * kFolds * (u - 0.5f));
            return std::max(v - 0.25f, 0.0f) / 0.75f * std::max(wave, -kHollowsIn);
        };
        // Flatter across the front than the trunk it hangs from, rather than wrapped round the thighs: from the side
        // only its edge and the fall of its front show.
        const auto angleOf = [](float u) { return kPi * Lerp(0.67f, 1.33f, u); };
        const auto place = [&](float u, float v) {
            // Toward the hem it falls forward off the thighs, more in the middle than at its sides, and in folds.
            const float middle = std::sin(kPi * u);
            return hang.At(angleOf(u), v, fallAway * v * v * middle + foldDepth * folded(u, v) * middle);
        };
        MeshBuilder panel = Sheet(place, kAcross, kDown, kForward, outfit_.topColor);
        // Shaded by where each corner lies on the panel: the folds' hollows, the turned side edges and the hem; and
        // bound by where it lies round the body and how far down.
        struct Corner {
            Vec3 at;
            Color color;
            float angle, v;
        };
        std::vector<Corner> corners;
        for (int row = 0; row <= kDown; ++row)
            for (int column = 0; column <= kAcross; ++column) {
                const float u = static_cast<float>(column) / kAcross, v = static_cast<float>(row) / kDown;
                const bool edge = column == 0 || column == kAcross || row == kDown;
                const float hollow = std::min(folded(u, v), 0.0f) / kHollowsIn;
                corners.push_back({place(u, v), outfit_.topColor.Shaded((edge ? 0.86f : 1.0f) * (1 + 0.22f * hollow)),
                                   angleOf(u), v});
            }
        const auto nearest = [&](const Vec3& at) -> const Corner& {
            return *std::ranges::min_element(corners, {},
                                             [&](const Corner& corner) { return glm::distance(corner.at, at); });
        };
        panel.Edit([&](Vertex& vertex) { vertex.color = Pixel::From(nearest(vertex.position).color); });
        if (outfit_.HasSkirt()) {
            // Over a skirt it goes with the skirt's cloth beneath it.
            panel.Bind([&](const Vec3& at) { return SkirtShares(f_, at, waist, hang.hem, kApronBetweenThighs); });
        } else {
            panel.Bind([&](const Vec3& at) {
                const Corner& corner = nearest(at);
                return ApronColumnShares(f_, at, corner.angle / (2 * kPi), corner.v);
            });
        }
        pieces_.Append(panel);
    }

    void Belt() {
        const float y = f_.TopHem();
        Band(y - 0.012f * k_, y + 0.016f * k_, 0.004f * k_, {{1e3f, kBelt}});
        OnTrunkQuad({-0.016f * k_, y + 0.012f * k_}, {0.016f * k_, y - 0.008f * k_}, kThirdLayer, outfit_.trimColor);
    }

    void Badge() {
        const float x = -s_.chest * 0.48f, y = j_.chest + 0.05f * k_, half = 0.014f * k_;
        OnTrunkPatch({Vec2{x - half, y + half}, Vec2{x + half, y + half}, Vec2{x + half * 0.7f, y - half},
                      Vec2{x - half * 0.7f, y - half}},
                     kThirdLayer, outfit_.trimColor);
    }

    /// The stripe down the outside of a track trouser leg.
    void LegStripe(float side) {
        const std::vector<Section> leg = LegSections(f_);
        const float end = j_.hip - j_.ankle - 0.03f * k_, half = 0.007f * k_;
        const auto place = [&](float u, float v) {
            const float t = Lerp(0.0f, end, v);
            const Section ring = SectionAt(leg, t);
            return Vec3{side * (j_.legApart + ring.halfWidth + 0.003f * k_), j_.hip - t, Lerp(-half, half, u)};
        };
        MeshBuilder stripe = Sheet(place, 1, 6, side * kRight, outfit_.trimColor);
        stripe.Bind([&](const Vec3& at) { return LegShares(f_, side, j_.hip - at.y); });
        pieces_.Append(stripe);
    }

    const Figure& f_;
    const Outfit& outfit_;
    const Proportions& j_;
    const BodyShape& s_;
    float k_;
    float neckBase_;
    MeshBuilder pieces_;
};
}  // namespace

MeshBuilder BuildTrimmings(const Figure& figure) {
    return Tailor(figure).Finish();
}

std::vector<SkirtBones::Column> ApronColumnsOf(const Figure& figure) {
    const ApronHang hang(figure);
    std::vector<SkirtBones::Column> columns;
    for (int n = 0; n < SkirtBones::kColumns; ++n) {
        const float angle = 2 * kPi * static_cast<float>(n) / SkirtBones::kColumns;
        columns.push_back({hang.At(angle, 0), hang.At(angle, SkirtBones::kFoldDown), hang.At(angle, 1)});
    }
    return columns;
}

}  // namespace kiramo::People
