#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "charamake/fitting.h"
#include "charamake/yuremono/yure_manager.h"
#include "content/charamake/piece_kit.h"
#include "content/charamake/pieces.h"
#include "content/kits/solids.h"
#include "platform/math/shapes.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

// Seven hair accessories, each modelled on the girl's face 0 and her hair, in face space. They are pinned where most
// of her styles lie thin and close over the skull, a centimetre or two out, so that on a fuller style they sit a
// little into the hair rather than stand off it. The boy wears them where she does, and his head is lower and a
// little narrower above the brows: those that fit every face alike are pinned half his difference into her hair,
// so that on him they stand no further off his than they sink into hers.

namespace kiramo::MakerPieces {

namespace {
constexpr int kGirl = 1;
/// The middle of the skull, from which "out" is found.
constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};

/// The point `outward` metres off the girl's skull, `around` degrees round from the front toward +x and `up` degrees
/// up from the middle of the skull.
Vec3 OnHead(float around, float up, float outward) {
    const float a = Radians(around), e = Radians(up);
    return OutFrom(kSkullMiddle, {std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)}, outward);
}

/// A place on the head to build on: its x runs along the head, its y up it, its z straight out of it, and `roll` turns
/// it about its z.
Mat4 PinnedAt(float around, float up, float outward, float roll = 0) {
    const Vec3 at = OnHead(around, up, outward);
    const Vec3 out = glm::normalize(at - kSkullMiddle);
    const Vec3 along = glm::normalize(glm::cross(kUp, out));
    const Vec3 upward = glm::cross(out, along);
    Mat4 frame(1);
    frame[0] = Vec4(along, 0);
    frame[1] = Vec4(upward, 0);
    frame[2] = Vec4(out, 0);
    frame[3] = Vec4(at, 1);
    return frame * Compose({}, FromEuler(0, 0, roll));
}

/// Tones of white from `base` at the middle to 1 at `reach` from it, for a material's colour to tint.
std::function<Color(const Vec3&)> Fading(float base, float reach, const Vec3& middle = {}) {
    return [=](const Vec3& at) {
        const float t = std::clamp(glm::length(at - middle) / reach, 0.0f, 1.0f);
        const float tone = base + (1 - base) * t;
        return Color{tone, tone, tone, 1};
    };
}

std::vector<Vec2> PetalOutline(float length, float width, int points = 7) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points; ++i) {
        const float t = kPi * static_cast<float>(i) / static_cast<float>(points - 1);
        // From the root's one side, round the tip, to its other side; broadest two thirds of the way out.
        const float along = length * (0.5f - 0.5f * std::cos(t));
        const float across = width * 0.5f * std::sin(t) * (0.55f + 0.45f * std::sin(t * 0.8f));
        outline.push_back({i < points / 2 ? across : -across, along});
    }
    std::reverse(outline.begin() + points / 2, outline.end());
    return outline;
}

/// A leaf pointing up its y, with a fold down its middle.
MeshBuilder Leaf(float length, float width) {
    std::vector<Vec2> outline;
    constexpr int kSide = 4;
    for (int i = 0; i <= kSide; ++i) {
        const float t = static_cast<float>(i) / kSide;
        outline.push_back({width * 0.5f * std::sin(kPi * t) * (1.2f - 0.5f * t), length * t});
    }
    for (int i = kSide - 1; i > 0; --i)
        outline.push_back({-outline[static_cast<std::size_t>(i)].x, outline[static_cast<std::size_t>(i)].y});
    MeshBuilder leaf = Sheet(outline, -40.0f);
    leaf.Paint([length](const Vec3& at) {
        const float vein = std::abs(at.x) < 0.0012f ? 0.78f : 1.0f;
        const float tone = (0.8f + 0.2f * std::clamp(at.y / length, 0.0f, 1.0f)) * vein;
        return Color{tone, tone, tone, 1};
    });
    return leaf;
}

// --- The straw hat ------------------------------------------------------------------------------------------------

/// A wide straw hat worn a little back on the head, its band of ribbon round the crown. Its opening rests on the
/// hair a little above the brows in front and low at the back, and its crown is deep and broad enough for buns, tails
/// tied high and the fullest faces and styles; it flares out at its foot, where the brim meets it, so that the ends of
/// the fuller styles stay inside it under the band: the boy's larger face wears it where his others do, and his fuller
/// styles stand nearly two centimetres further out there. The brim has a thickness and a rolled edge, and reaches no
/// further than a hat brim does.
void StrawHat(SceneObject& piece) {
    constexpr float kOpening = 0.14f, kFoot = 0.172f, kBandTop = 0.036f, kCrownWall = 0.153f;
    // Enough sides round that neither the crown nor the brim's edge shows its facets in outline or in the light, and
    // few enough rings up the profile to pay for them.
    constexpr int kSides = 18;
    constexpr float kCrease = 65;
    // From under the brim at the opening, out to its edge, round it, back over the top and up over the crown, which
    // rounds over onto a gently domed top.
    MeshBuilder straw = Solids::Lathe({{kOpening, 0.006f},
                                       {0.19f, -0.0035f},
                                       {0.198f, 0.001f},
                                       {0.19f, 0.0052f},
                                       {kFoot, 0.014f},
                                       {kCrownWall, kBandTop},
                                       {0.142f, 0.094f},
                                       {0.129f, 0.134f},
                                       {0.086f, 0.155f},
                                       {0, 0.162f}},
                                      kSides, kCrease);
    // Pale straw, a little darker toward the edge of the brim and under it, so that its rim reads against the hair.
    straw.Paint([](const Vec3& at) {
        const float radius = std::hypot(at.x, at.z);
        const float tone = radius > kCrownWall + 0.008f ? 1.0f - (radius - kCrownWall) * 1.4f : 1.0f;
        return Color{tone, tone, tone, 1};
    });
    MeshBuilder band = Solids::Lathe({{kFoot + 0.0025f, 0.014f}, {kCrownWall + 0.0025f, kBandTop}}, kSides);
    // A bow at the side of the band, on it and not in it: two loops with a thickness of their own, so that they read
    // as a bow from aside and not as a spike, a knot, and two short tails cut on the slant. It lies along the band's
    // slope, which leans in toward the crown.
    constexpr float kBowHeight = 0.026f, kBandSlope = 0.019f / 0.022f;
    MeshBuilder bow = Solids::Extrude(PetalOutline(0.026f, 0.017f, 5), 0.0028f);
    bow.Turn({0, 0, -72}).Append(MeshBuilder(bow).Scale({-1, 1, 1}));
    for (const float side : {1.0f, -1.0f})
        bow.Append(Sheet({{-0.0035f, 0.001f}, {0.0035f, 0.001f}, {0.006f, -0.011f}, {0.0005f, -0.0085f}})
                       .Scale({side, 1, 1})
                       .Turn({0, 0, side * 24})
                       .Move({0, 0, 0.0008f}));
    bow.Append(Solids::Cuboid({0.008f, 0.008f, 0.005f}).Move({0, 0, 0.0015f}));
    const float bandAt = kFoot + 0.0025f - (kBowHeight - 0.014f) * kBandSlope;
    bow.Turn({Degrees(std::atan(kBandSlope)), 0, 0})
        .Turn({0, 90, 0})
        .Move({bandAt + 0.0035f, kBowHeight, 0})
        .Turn({0, -20, 0});
    band.Append(bow).Paint(Fading(0.85f, 0.3f)).SetSection(1);
    MeshBuilder hat = straw.Append(band);
    // Back on the head: the front raised a little, and a little forward, where the larger face's fringe comes.
    hat.Scale({1, 1, 1.05f}).Turn({-8, 0, 0}).Move({0, 0.12f, 0.002f});
    Bake(hat, Fitting::AccessoryOn(kGirl, 0, piece.name));
    Furnish(piece, hat, {{78, Material::Blend::Opaque, true}, {13, Material::Blend::Opaque, true}});
}

// --- The frilled ribbon -------------------------------------------------------------------------------------------

/// A blue ribbon bow high on one side of the head: two soft, puffed loops pinched into a knot, their outlines edged
/// with a white frill, and two tails cut in a V hanging from the knot.
void FrilledRibbon(SceneObject& piece) {
    /// How far a loop reaches from the knot, half its height where it is fullest, and half its depth there: rounder
    /// than long, so that from the front it reads as a loop of ribbon and not as a blade.
    constexpr float kLoop = 0.028f, kLoopHalfHeight = 0.0118f, kPuff = 0.0042f;
    /// The loops' middle, out from the hair, and how far their ends come down toward it and rise up the head: pinned
    /// straight out from the knot they would stand off the boys' closer styles as the head curves away under them.
    constexpr float kMiddle = 0.007f, kDroop = 0.006f, kRise = 0.003f;
    /// How deep the fold down the middle of a loop's front goes, as a share of its depth: the ribbon's two edges stand
    /// over the hollow where it turns back, so that the light shows a loop and not a pillow.
    constexpr float kFold = 0.5f;
    /// How broad the frill is, and how far its edge waves in and out.
    constexpr float kFrill = 0.0022f, kWave = 0.0007f;
    /// How far the tails' tips lift off the hair below the knot, for the length of a tail: they hang down the side of
    /// the head, where the hair stands proud of the knot, and flat there they sank into the fuller styles.
    constexpr float kTailLift = 0.008f, kTailLength = 0.036f;
    /// How deep the knot goes in under the loops: the loops stand over the fullest styles that wear it, and on the
    /// closest ones, the boys' crop among them, the knot still reaches down into the hair, so that the bow is tied on
    /// and does not hover.
    constexpr float kKnotDepth = 0.025f;
    constexpr int kAround = 8;
    constexpr float kScale = 1.6f;
    /// From the knot to the loop's end: the rings crowd toward the end, which is round.
    constexpr float kAlong[] = {0.0f, 0.3f, 0.52f, 0.7f, 0.85f, 0.95f, 1.0f};
    constexpr float kFront = kMiddle + kPuff;
    /// How far it is stood up off the head about its knot.
    constexpr float kStoodUp = 35;
    MeshBuilder ribbon, frill;
    for (const float side : {1.0f, -1.0f}) {
        std::vector<std::vector<Vec3>> rings;
        std::vector<Vec3> top, bottom;
        for (const float t : kAlong) {
            // Pinched at the knot, fullest two thirds of the way out, and rounded off at the end.
            const float end = std::sqrt(std::max(1 - std::pow(t, 4.0f), 0.0f));
            const float height =
                kLoopHalfHeight * (0.32f + 0.68f * std::sin(0.5f * kPi * std::min(t / 0.7f, 1.0f))) * end;
            const float depth = kPuff * (0.6f + 0.4f * std::sin(kPi * std::min(t / 0.6f, 1.0f) * 0.5f)) * end;
            const Vec3 middle{side * (0.002f + (kLoop - 0.002f) * t), kRise * t, kMiddle - kDroop * t * t};
            const float fold = kFold * std::sin(kPi * t);
            std::vector<Vec3> ring;
            for (int i = 0; i < kAround; ++i) {
                const float angle = 2 * kPi * static_cast<float>(i) / kAround;
                const float across = std::cos(angle), out = std::sin(angle);
                const float dent = out > 0 ? 1 - fold * (1 - across * across) : 1;
                ring.push_back(middle + Vec3{0, height * across, depth * out * dent});
            }
            rings.push_back(ring);
            top.push_back(middle + Vec3{0, height, 0});
            bottom.push_back(middle - Vec3{0, height, 0});
        }
        ribbon.Append(Solids::Loft(rings, Solids::Ends::Capped, 70));
        // The frill round the loop's outline, just behind its edge, waving in and out: over the top from the knot,
        // round the end and back under it.
        std::vector<Vec3> edge(top.begin(), top.end() - 1);
        edge.insert(edge.end(), bottom.rbegin(), bottom.rend());
        std::vector<Vec3> inner, outer;
        const Vec3 end = top.back();
        for (std::size_t i = 0; i < edge.size(); ++i) {
            const Vec3 at = edge[i] - Vec3{0, 0, 0.0006f};
            Vec3 away = at - Vec3{side * kLoop * 0.45f, kRise * 0.45f, at.z};
            away.z = 0;
            away = glm::normalize(away + (glm::length(at - end) < 1e-4f ? Vec3{side, 0, 0} : Vec3{0}));
            inner.push_back(at);
            outer.push_back(at + away * kFrill + Vec3{0, 0, i % 2 == 0 ? kWave : -kWave});
        }
        frill.Append(Solids::Loft({inner, outer}, Solids::Ends::Open, 80));
        // A tail hanging down and out, cut in a V, its outer edge frilled.
        // Its outer edge runs from the last point to the one before, and its frill along that edge and no further.
        const std::vector<Vec2> cut{{-0.006f, 0}, {-0.004f, -0.036f}, {0.0f, -0.028f}, {0.008f, -0.033f}, {0.006f, 0}};
        MeshBuilder tail = Sheet(cut);
        MeshBuilder tailEdge =
            Tube({{cut[4].x, cut[4].y - 0.002f, 0.0004f}, {cut[3].x * 0.95f, cut[3].y * 0.94f, 0.0004f}},
                 Vec2{0.0014f, 0.0009f}, {.up = {0, 0, 1}});
        constexpr float kTailTop = -0.004f;
        for (MeshBuilder* part : {&tail, &tailEdge}) {
            part->Scale({side, 1, 1}).Turn({0, 0, side * 28}).Move({side * 0.003f, kTailTop, kFront - 0.001f});
            part->Edit(
                [](Vertex& v) { v.position.z += kTailLift * std::max(0.0f, kTailTop - v.position.y) / kTailLength; });
        }
        ribbon.Append(tail);
        frill.Append(tailEdge);
    }
    // Stood up off the head about the knot, its face turned down the slope of the head toward where it is seen from,
    // and not lying along the hair, where from the front and aside it showed only the edges of its loops.
    const Vec3 knot{0, 0, kMiddle};
    for (MeshBuilder* part : {&ribbon, &frill}) part->Move(-knot).Turn({kStoodUp, 0, 0}).Move(knot);
    // The knot, round and soft, wrapped over the loops' pinched ends, and deep into the hair.
    ribbon.Append(Solids::Sphere(1, 6, 4)
                      .Scale({0.0068f, 0.0088f, 0.005f + kKnotDepth / 2})
                      .Move({0, 0.0008f, kFront - kKnotDepth / 2}));
    ribbon.Paint(Fading(0.74f, 0.03f));
    frill.Paint(kWhite).SetSection(1);
    MeshBuilder bow = ribbon.Append(frill);
    // Turned a little toward the front, where it is seen, and pinned high on the side of the head, a little back from
    // the temple. The boys' three faces wear it where she does: its loops stand clear there of the fuller styles of his
    // larger face, whose spikes and tuft came up through the inner one further forward, and of the twin plaits
    // widened on her second face, while the deep knot still reaches down into his closest styles. Inside its outline
    // seen from a three-quarter view rather than on its edge, where it would seem to float.
    bow.Scale(Vec3{kScale}).Apply(PinnedAt(60, 57, 0.031f, -20));
    Bake(bow, Fitting::AccessoryOn(kGirl, 0, piece.name));
    Furnish(piece, bow, {{64, Material::Blend::Opaque, true}, {5, Material::Blend::Opaque, true}});
}

// --- The cat clip -------------------------------------------------------------------------------------------------

/// Under the clip's back, how far into the hair worn it sits; and the most it is moved in or out from where it is
/// modelled, to find the hair. Metres.
constexpr float kClipSunk = 0.003f, kClipMostMoved = 0.035f;
/// How far across its back, either way, the hair under it is looked for: between two locks a single look would find
/// the cap under them.
constexpr float kClipBackReach = 0.008f;

/// Sits the clip on whatever hair is worn under it, its back just in the hair: the hair on one face stands up to a few
/// centimetres further out than on another, and a clip modelled at one depth either sank into the fuller styles or
/// stood off the closer ones on a block deep enough to reach them both. The hair is the sibling that sways
/// (Yuremono::YureManager); without one the clip stays as it is modelled.
class OnTheHairWorn final : public Component {
public:
    OnTheHairWorn(Vec3 back, Vec3 out) : back_(back), out_(out) {}

    void OnLateFrame() override {
        const Ref<Model> model = Object().Get<Model>();
        if (!model) return;
        if (!own_) own_ = model->GetMesh();
        const Ref<Model> hair = HairBeside();
        if (!hair || !hair->GetMesh()) {
            if (model->GetMesh() != own_) model->SetMesh(own_);
            fittedTo_.reset();
            return;
        }
        const Mat4 toClip = glm::inverse(GetTransform().LocalToWorld()) * hair->GetTransform().LocalToWorld();
        if (fittedTo_ == hair->GetMesh() && SamePlace(toClip, placed_)) return;
        fittedTo_ = hair->GetMesh();
        placed_ = toClip;
        model->SetMesh(Moved(*own_, out_ * DepthOfHair(*fittedTo_, toClip)));
    }

private:
    /// The worn hair: an active sibling that sways.
    Ref<Model> HairBeside() const {
        const Ref<SceneObject> parent = Object().Parent();
        if (!parent) return {};
        for (const Ref<SceneObject>& child : parent->Children())
            if (child.Get() != &Object() && child->IsActive() && child->Get<Yuremono::YureManager>())
                if (const Ref<Model> model = child->Get<Model>()) return model;
        return {};
    }

    /// How far out from where its back is modelled the outside of the hair lies under it, less how far it sinks in.
    float DepthOfHair(const Mesh& hair, const Mat4& toClip) const {
        std::vector<Vec3> points;
        points.reserve(hair.vertices.size());
        for (const Vertex& vertex : hair.vertices) points.push_back(ApplyToPoint(toClip, vertex.position));
        const Vec3 across = Normalized(glm::cross(out_, kUp)), up = glm::cross(across, out_);
        // On the outermost lock under its back: sat on a lower one beside it, it sank behind that one.
        std::optional<float> outermost;
        for (const Vec2& offset : {Vec2{0, 0}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            const Vec3 from = back_ + (across * offset.x + up * offset.y) * kClipBackReach - out_ * kClipMostMoved;
            for (std::size_t t = 0; t + 2 < hair.indices.size(); t += 3) {
                const std::optional<float> along = RayMeetsTriangle(
                    from, out_, points[hair.indices[t]], points[hair.indices[t + 1]], points[hair.indices[t + 2]]);
                if (along && *along <= 2 * kClipMostMoved) outermost = std::max(outermost.value_or(*along), *along);
            }
        }
        if (!outermost) return 0;
        return std::clamp(*outermost - kClipMostMoved - kClipSunk, -kClipMostMoved, kClipMostMoved);
    }

    static bool SamePlace(const Mat4& a, const Mat4& b) {
        constexpr float kMoved = 1e-4f;
        for (int column = 0; column < 4; ++column)
            if (glm::length(a[column] - b[column]) > kMoved) return false;
        return true;
    }

    static MeshPtr Moved(const Mesh& mesh, const Vec3& by) {
        Mesh moved = mesh;
        for (Vertex& vertex : moved.vertices) vertex.position += by;
        return std::make_shared<const Mesh>(std::move(moved));
    }

    Vec3 back_, out_;  ///< In the clip's own space: the middle of its back, and the way out of the hair.
    MeshPtr own_, fittedTo_;
    Mat4 placed_{1};
};

/// A hair clip with a little cat's face, at the side of the fringe, turned halfway between the front and the side so
/// that its face reads from either.
void CatClip(SceneObject& piece) {
    constexpr int kRound = 14;
    constexpr float kRadius = 0.016f;
    std::vector<Vec2> head;
    for (int i = 0; i < kRound; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRound;
        head.push_back({kRadius * 1.1f * std::sin(angle), kRadius * 0.92f * std::cos(angle)});
        // A cat's ear after the first point on each side of the top: broad at its foot and short, so that the head
        // reads as a cat's and not as a fox's or a hare's.
        if (i == 1) head.push_back({kRadius * 0.76f, kRadius * 1.42f});
        if (i == kRound - 2) head.push_back({-kRadius * 0.76f, kRadius * 1.42f});
    }
    // As deep as a plump hair clip: it sits on whatever hair is worn (OnTheHairWorn), and need not reach through the
    // hair of the closest style to stand out of the fullest; deeper, it stood out of the closer styles as a brick,
    // with the face smeared over its sides seen from aside.
    constexpr float kDepth = 0.009f, kFaceZ = kDepth + 0.0002f;
    // Its front is rounded off, a little smaller than its back, so that from the side it reads as a plump cat's head
    // and not as a block.
    constexpr float kStraightUntil = 0.35f, kFrontSize = 0.86f;
    std::vector<std::vector<Vec3>> rings;
    for (const auto& [z, size] : {std::pair{0.0f, 1.0f}, std::pair{kDepth * kStraightUntil, 1.0f},
                                  std::pair{kDepth * 0.85f, 0.93f}, std::pair{kDepth, kFrontSize}}) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2& at : head) ring.push_back({at.x * size, at.y * size, z});
    }
    MeshBuilder cat = Solids::Loft(rings, Solids::Ends::Capped, 50);
    cat.Paint(kWhite);
    // The face, drawn a little in front: round eyes, a nose, a mouth drawn as two little curves, cheeks and whiskers,
    // large and dark enough to read from across a room.
    MeshBuilder face;
    const Color dark = Color::Hex(0x2A2026);
    // A thin drawn line through `points`, flat on the face.
    const auto line = [&](const std::vector<Vec2>& points) {
        MeshBuilder drawn;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec2 from = points[i], to = points[i + 1];
            const Vec2 across = glm::normalize(Vec2{from.y - to.y, to.x - from.x}) * 0.00045f;
            drawn.Append(Solids::Polygon({from - across, to - across, to + across, from + across})
                             .Scale({1, 1, -1})
                             .Move({0, 0, kFaceZ}));
        }
        return drawn.Paint(dark);
    };
    for (const float side : {1.0f, -1.0f}) {
        std::vector<Vec2> eye;
        for (int i = 0; i < 6; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / 6;
            eye.push_back({0.0021f * std::sin(angle), 0.0029f * std::cos(angle)});
        }
        face.Append(Solids::Polygon(eye).Scale({1, 1, -1}).Move({side * 0.0058f, 0.0018f, kFaceZ}).Paint(dark));
        face.Append(Solids::Polygon({{0, 0.0018f}, {0.0026f, 0}, {0, -0.0018f}, {-0.0026f, 0}})
                        .Scale({1, 1, -1})
                        .Move({side * 0.0105f, -0.0052f, kFaceZ})
                        .Paint(Color::Hex(0xFF9AAE)));
        // Two whiskers each side, fanning out from beside the nose to the edge of the face.
        face.Append(line({{side * 0.0075f, -0.0024f}, {side * 0.0145f, -0.0012f}}));
        face.Append(line({{side * 0.0075f, -0.0036f}, {side * 0.0145f, -0.0044f}}));
    }
    face.Append(Solids::Polygon({{-0.002f, 0.0011f}, {0.002f, 0.0011f}, {0, -0.0011f}})
                    .Scale({1, 1, -1})
                    .Move({0, -0.0026f, kFaceZ})
                    .Paint(Color::Hex(0xC8506A)));
    face.Append(
        line({{-0.0032f, -0.0042f}, {-0.0016f, -0.0054f}, {0, -0.0039f}, {0.0016f, -0.0054f}, {0.0032f, -0.0042f}}));
    cat.Append(face);
    // The clip behind, along the hair, and no longer than the head is wide, so that it is hidden behind it and in the
    // hair: longer, its end stood out beside the head as a dash of its own.
    MeshBuilder clip = Solids::BevelledCuboid({0.026f, 0.005f, 0.002f}, 0.0008f).Move({0, -0.002f, 0.001f});
    clip.Paint(Fading(0.85f, 0.02f)).SetSection(1);
    MeshBuilder ornament = cat.Append(clip);
    // It is pinned over the side of the fringe, on the hair there, and moved in or out onto the hair worn. There the
    // head faces well round to the side and up: the face is turned toward the front and tipped down toward level, so
    // that it is seen from the front and the side at about the same slant, and is never seen edge-on as a blade.
    const Mat4 placed = glm::inverse(Fitting::AccessoryOn(kGirl, 0, piece.name).Matrix()) *
                        PinnedAt(-52, 36, 0.022f, 12) * Compose({}, FromEuler(Vec3{0, 22, 0})) *
                        Compose({}, FromEuler(Vec3{18, 0, 0}));
    ornament.Apply(placed);
    Furnish(piece, ornament, {{24}, {3}});
    // Its back faces into the hair along the way out of the head where it is pinned, not along its own tilt.
    const Vec3 back = ApplyToPoint(placed, Vec3{0});
    const Vec3 out = Normalized(glm::mat3(glm::inverse(Fitting::AccessoryOn(kGirl, 0, piece.name).Matrix())) *
                                (OnHead(-52, 36, 0.022f) - kSkullMiddle));
    piece.Add<OnTheHairWorn>(back, out);
}

// --- The blue rose ------------------------------------------------------------------------------------------------

/// A blue rose above the temple, at the side of the fringe, with two leaves.
void BlueRose(SceneObject& piece) {
    MeshBuilder rose;
    struct Ring {
        int petals;
        float length, width, tilt, lift, turn;
    };
    // From the bud outward, each ring of petals longer, wider and more open than the last.
    const Ring rings[] = {
        {3, 0.009f, 0.011f, 18, 0.011f, 0}, {5, 0.013f, 0.014f, 45, 0.007f, 20}, {5, 0.017f, 0.017f, 72, 0.003f, 52}};
    for (const Ring& ring : rings)
        for (int i = 0; i < ring.petals; ++i) {
            // A cupped petal along +y, stood up from the hair toward the rose's axis, z, and opened by its tilt.
            MeshBuilder petal = Sheet(PetalOutline(ring.length, ring.width), 60.0f, 0.0f);
            petal.Paint(Fading(0.7f, ring.length, {0, 0, 0}));
            petal.Turn({90 - ring.tilt, 0, 0}).Move({0, 0, ring.lift});
            rose.Append(
                petal.Turn({0, 0, ring.turn + 360.0f * static_cast<float>(i) / static_cast<float>(ring.petals)}));
        }
    rose.Append(Solids::Sphere(1, 6, 4)
                    .Scale({0.006f, 0.006f, 0.008f})
                    .Move({0, 0, 0.012f})
                    .Paint(Color{0.72f, 0.72f, 0.72f, 1}));
    MeshBuilder leaves;
    for (const float side : {1.0f, -1.0f}) {
        // Flat on the hair, peeping out below the rose on either side.
        MeshBuilder leaf = Leaf(0.026f, 0.014f);
        leaf.Turn({-12, 0, 180 + side * 55}).Move({0, 0, 0.002f});
        leaves.Append(leaf);
    }
    leaves.SetSection(1);
    MeshBuilder flower = rose.Append(leaves);
    // Forward of the side and turned a little toward the front, so that it shows there too, tucked into the hair. It
    // is pinned high and far enough back over the temple, and far enough out, that the boy's larger face, whose hair
    // stands further out there and comes further forward, still shows it whole from the front, while its leaves lie on
    // the closer styles of his other faces and of hers.
    flower.Scale(Vec3{2.0f}).Turn({0, -25, 0}).Apply(PinnedAt(54, 44, 0.034f, 0));
    Bake(flower, Fitting::AccessoryOn(kGirl, 0, piece.name));
    Furnish(piece, flower, {{63, Material::Blend::Opaque, true}, {42, Material::Blend::Opaque, true}});
}

// --- The morning glory --------------------------------------------------------------------------------------------

/// A morning glory on the other side: a trumpet flaring to a round mouth of five soft lobes, pleated along the five
/// bands of its star, with a pale throat deep in its middle, and a heart-shaped leaf.
void MorningGlory(SceneObject& piece) {
    // Five sides to each band of the star.
    constexpr int kSides = 25;
    constexpr float kThroat = 0.0065f, kMouth = 0.027f;
    const struct {
        float radius, height;
    } profile[] = {{kThroat, 0.0235f}, {0.013f, 0.029f}, {0.021f, 0.0318f}, {kMouth, 0.0315f}};
    /// How near an angle round the mouth is to one of the star's five bands: 1 on it, 0 half way between two.
    const auto onBand = [](float angle) { return std::abs(std::cos(2.5f * angle)); };
    std::vector<std::vector<Vec3>> rings;
    for (const auto& [radius, height] : profile) {
        std::vector<Vec3> ring;
        for (int i = 0; i < kSides; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kSides;
            // Out on the mouth, five soft lobes with a shallow notch between each two, so that its edge reads as a
            // flower's and not as a disc or a polygon; and the bands of the star stand a little forward of the pleats
            // between them, so that the light shows its folds.
            const float open = std::clamp((radius - kThroat) / (kMouth - kThroat), 0.0f, 1.0f);
            const float lobe = 1 + open * open * (0.07f * std::sqrt(onBand(angle)) - 0.04f);
            const float pleat = 0.0022f * open * (std::pow(onBand(angle), 3.0f) - 0.3f);
            ring.push_back({radius * lobe * std::sin(angle), radius * lobe * std::cos(angle), height + pleat});
        }
        rings.push_back(std::move(ring));
    }
    // A pale lilac throat, closed so that no dark hole shows down its middle: the foot of the trumpet, over the green
    // cup that it grows from, whose mouth goes on down inside it as a funnel to a point, palest deep in its middle and
    // deepening toward the petals, so that it glows out of the trumpet and does not read as a flat pale dot on a disc.
    // A white disc with a dark dot in it would read as an eye. It needs fewer sides than the lobed mouth: its rings are
    // round.
    constexpr int kThroatSides = 15;
    const auto round = [](float radius, float height) {
        std::vector<Vec3> ring;
        for (int i = 0; i < kThroatSides; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kThroatSides;
            ring.push_back({radius * std::sin(angle), radius * std::cos(angle), height});
        }
        return ring;
    };
    MeshBuilder throat =
        Solids::Loft({round(0.0055f, profile[0].height - 0.003f), round(kThroat, profile[0].height),
                      round(0.0042f, profile[0].height - 0.0015f), round(0.0012f, profile[0].height - 0.0045f)},
                     Solids::Ends::Capped, 80);
    throat.Paint([](const Vec3& at) {
        const float out = std::clamp(std::hypot(at.x, at.y) / kThroat, 0.0f, 1.0f);
        return Lerp(Color{0.96f, 0.92f, 1.0f, 1}, Color{0.66f, 0.46f, 0.9f, 1}, out);
    });
    throat.SetSection(1);
    MeshBuilder trumpet = Solids::Loft(rings, Solids::Ends::Open, 60);
    trumpet.Paint([&](const Vec3& at) {
        // Deep toward the throat and full out on the lobes, the bands of the star brighter than the pleats between.
        const float open = std::clamp((std::hypot(at.x, at.y) - kThroat) / (kMouth - kThroat), 0.0f, 1.0f);
        const float band = std::pow(onBand(std::atan2(at.x, at.y)), 4.0f);
        const float tone = (0.55f + 0.45f * std::sqrt(open)) * (0.7f + 0.3f * band);
        return Color{tone, tone, tone, 1};
    });
    trumpet.Append(throat);
    // The leaf springs from under the flower, lifted off the hair with it, so that it shows joined to it and does not
    // sink into the fuller styles as a loose scrap: heart-shaped, with two round lobes at its foot either side of the
    // stalk and a drawn-out point.
    std::vector<Vec2> heart;
    constexpr int kHalf = 8;
    constexpr float kLeafLength = 0.044f, kLeafWidth = 0.034f;
    for (int i = 0; i <= kHalf; ++i) {
        // From the notch at the stalk round the lobe and up the side to the point.
        const float t = static_cast<float>(i) / kHalf;
        const float across = kLeafWidth * 0.5f * std::sin(kPi * std::pow(t, 0.75f)) * (1.05f - 0.25f * t);
        const float along =
            kLeafLength * (t * t * (1.25f - 0.25f * t)) - 0.0035f * std::sin(kPi * std::min(t * 2.2f, 1.0f));
        heart.push_back({across, along + 0.004f});
    }
    for (int i = kHalf - 1; i > 0; --i)
        heart.push_back({-heart[static_cast<std::size_t>(i)].x, heart[static_cast<std::size_t>(i)].y});
    MeshBuilder green = Sheet(heart, -30.0f);
    green.Paint([](const Vec3& at) {
        const float vein = std::abs(at.x) < 0.001f ? 0.75f : 1.0f;
        const float tone = (0.78f + 0.22f * std::clamp(at.y / kLeafLength, 0.0f, 1.0f)) * vein;
        return Color{tone, tone, tone, 1};
    });
    // Hanging from it back toward the hair, so that it lies along the hair and does not stand out beside it.
    green.Turn({22, 0, 200}).Move({-0.005f, -0.017f, 0.0245f});
    // The green cup it grows from, round the narrow end of the trumpet: from behind and from aside the flower reads
    // as a trumpet on its stalk, and not as a flat ring.
    green.Append(
        // It ends round the outside of the throat, and does not close over inside it, where it would show as a dot.
        Solids::Lathe({{0.0f, -0.004f}, {0.005f, -0.002f}, {0.0065f, 0.006f}, {0.0068f, 0.01f}, {0.006f, 0.0105f}}, 8)
            .Turn({90, 0, 0})
            .Move({0, 0, 0.012f}));
    green.SetSection(2);
    MeshBuilder flower = trumpet.Append(green);
    // Pinned over the hair of her styles and close enough that its cup and leaf rest on the boy's, whose head is lower
    // and narrower there, and not beside them with a gap between, while the locks of his larger face, whose hair
    // stands further out over his temple, cross little of its mouth. Its mouth is turned about its middle from the
    // front toward the side it is worn on, halfway between the two, so that it is seen open from both and not edge-on
    // from that side. It is high over the temple and a little back, small and close in: further forward and lower,
    // seen past the far side of the head, it stood up off the hair there on its cup and leaf as if on a stalk.
    constexpr float kSize = 1.15f;
    const Vec3 tipped{20, 32, 0};
    const Vec3 mouth = ApplyToPoint(Compose({}, FromEuler(tipped)), {0, 0, kSize * profile[3].height});
    flower.Scale(Vec3{kSize}).Turn(tipped).Move(-mouth).Turn({0, -26, 0}).Move(mouth);
    flower.Apply(PinnedAt(-58, 52, 0.02f, 20));
    Bake(flower, Fitting::AccessoryOn(kGirl, 0, piece.name));
    Furnish(
        piece, flower,
        {{73, Material::Blend::Opaque, true}, {5, Material::Blend::Opaque, true}, {43, Material::Blend::Opaque, true}});
}

// --- The feather --------------------------------------------------------------------------------------------------

/// A blue feather on a clip above the ear, its quill pushed deep into the hair and its vane sweeping back and up the
/// side of the head, rising from the clip at an angle and then running on close over the hair, its tip lifting a little
/// more. The boy's larger face wears it where his others do, and there his hair stands a good centimetre and a half
/// further out: laid along the hair, it lay buried in his, and lifted off as a whole, it hovered over the others. So
/// the quill reaches down into the closest styles and the vane stands out of the fullest. The vane is arched across,
/// thick at the quill and thinning to its edges, with a pale shaft standing along its middle, so that edge-on it reads
/// as a feather and not as a sliver; its quill bends gently, and its edges are cut into barbs that sweep toward the
/// tip, parted here and there as feathers' vanes are, so that its outline reads as a feather's and not as a smooth
/// blade.
void Feather(SceneObject& piece) {
    constexpr float kLength = 0.1f, kWidth = 0.032f, kThickness = 0.0036f;
    constexpr int kRings = 22;
    constexpr float kBareQuill = 0.1f;
    /// Barbs along each edge: how many, and how deep the notch between two, as a part of the vane's half width.
    constexpr int kBarbs = 7;
    constexpr float kNotch = 0.28f;
    /// How far the quill bends to one side over its length, how much nearer the skull it comes toward its tip, where
    /// the hair lies closer over the side of the head than at the temple, and how far off the hair its tip lifts.
    constexpr float kBend = 0.007f, kSinks = 0.02f, kTipLift = 0.008f;
    /// How deep into the hair the quill's foot goes, and how far along the feather it comes out of it: there the clip
    /// holds it.
    constexpr float kTuckedIn = 0.026f, kComesOut = 0.2f;
    /// How far the vane stands out from the clip, most of it within the first third of the way to its tip: no further,
    /// as it rises up the head, where the hair of the closer styles lies thinner over the skull.
    constexpr float kStandsOut = 0.018f;
    /// How far the middle of the vane stands over its edges.
    constexpr float kArch = 0.0045f;
    const auto height = [&](float t) {
        const float under = std::max(1 - t / kComesOut, 0.0f);
        const float past = std::max(t - kComesOut, 0.0f) / (1 - kComesOut);
        return kTipLift * t * t - kSinks * t + kStandsOut * (1 - std::pow(1 - past, 3.0f)) - kTuckedIn * under * under;
    };
    const auto quillAt = [&](float t) { return Vec3{kBend * std::sin(kPi * t), kLength * t, height(t)}; };
    std::vector<Vec3> quill;
    std::vector<Vec2> radii;
    for (int i = 0; i <= kRings; ++i) {
        const float t = static_cast<float>(i) / kRings;
        // Narrow at the quill's foot, broadest past the middle, and round at the tip.
        const float vane = std::max(t - kBareQuill, 0.0f) / (1 - kBareQuill);
        float across = kWidth * 0.5f * std::pow(std::max(std::sin(kPi * std::min(vane * 1.05f, 1.0f)), 0.0f), 0.7f);
        // Every other ring along the vane is a notch between barbs; the deepest two are where it parts.
        const int barb = static_cast<int>(vane * kBarbs * 2);
        if (vane > 0.05f && vane < 0.97f && i % 2 == 1) across *= 1 - kNotch * (barb == 5 || barb == 10 ? 1.6f : 1.0f);
        quill.push_back(quillAt(t));
        radii.push_back(
            {std::max(across, 0.0012f), std::max(kThickness * 0.5f * std::sqrt(across / kWidth * 2), 0.0009f)});
    }
    MeshBuilder vane = Tube(quill, radii, {.sides = 6, .up = {0, 0, 1}});
    // Arched across, its edges down toward the hair and its middle over them.
    vane.Edit([&](Vertex& v) {
        const float t = std::clamp(v.position.y / kLength, 0.0f, 1.0f);
        const float across = (v.position.x - kBend * std::sin(kPi * t)) / (kWidth * 0.5f);
        v.position.z -= kArch * std::min(across * across, 1.2f);
    });
    vane.Paint([](const Vec3& at) {
        // Barbs: bands slanting away from the quill, paler at the foot and deeper toward the tip.
        const float barbs = std::fmod(at.y * 220 + std::abs(at.x) * 260, 2.0f) < 1 ? 1.0f : 0.86f;
        const float depth = 1.0f - 0.3f * std::clamp(at.y / kLength, 0.0f, 1.0f);
        const float tone = 0.88f * barbs * depth;
        return Color{tone, tone, tone, 1};
    });
    // The shaft down the middle of the vane, standing a little over it on either face, from the foot nearly to the
    // tip, and paler than the barbs.
    std::vector<Vec3> shaft;
    std::vector<Vec2> shaftRadii;
    constexpr int kShaftRings = 8;
    for (int i = 0; i <= kShaftRings; ++i) {
        const float t = 0.97f * static_cast<float>(i) / kShaftRings;
        shaft.push_back(quillAt(t));
        const float radius = 0.0013f - 0.0007f * t;
        shaftRadii.push_back(
            {radius, std::max(radius, kThickness * 0.5f * std::sqrt(std::min(t * 3, 1.0f)) + 0.0005f)});
    }
    vane.Append(Tube(shaft, shaftRadii, {.sides = 4, .up = {0, 0, 1}}).Paint(kWhite));
    // The clip across the quill where it comes out of the hair.
    const float clipAt = kLength * kComesOut;
    MeshBuilder clip =
        Solids::BevelledCuboid({0.014f, 0.0045f, 0.0024f}, 0.0008f).Move(quillAt(kComesOut) + Vec3{0, 0, 0.0012f});
    clip.Paint(Fading(0.85f, 0.01f, {0, clipAt, 0})).SetSection(1);
    MeshBuilder feather = vane.Append(clip);
    // Pointing back and up the side of the head, then laid round the head: a length along the flat becomes as long an
    // arc over the hair, and what stands off the flat stands as far off the hair. Swept back level, it was seen end-on
    // from in front, as a tuft; rising, it shows its length there too. The clip lies
    // where her styles lie over the side of the head, a little into the fuller ones and a little over the boy's
    // closer cuts.
    feather.Turn({0, 0, -59});
    constexpr float kAround = 44, kRise = 28, kOut = 0.0338f, kSkull = 0.1f;
    feather.Edit([&](Vertex& v) {
        const float up = kRise + Degrees(v.position.y / kSkull);
        const float around = kAround + Degrees(v.position.x / (kSkull * std::cos(Radians(up))));
        v.position = OnHead(around, up, kOut + v.position.z);
    });
    feather.Smooth(70);
    Bake(feather, Fitting::AccessoryOn(kGirl, 0, piece.name));
    Furnish(piece, feather, {{64, Material::Blend::Opaque, true}, {4}});
}

// --- The cat's ears -----------------------------------------------------------------------------------------------

/// A headband over the crown from ear to ear, with a cat's ears standing up on it.
void CatEars(SceneObject& piece) {
    // Further off over the crown than toward its ends: the rows that carry it to the boy and to her face 1 lower it
    // there. Its ends go in under the hair within the ears' roots, which hide them: carried on past the ears, they
    // stood out of her fuller styles below the ears as tabs, and further down it would run down the side of the hair
    // in profile as a dark strip; sunk deeper there instead, they went into the boy's larger head. It is
    // worn a little behind the top of the head: the row for her face 1 carries it further back than that face lies, and
    // there down the slope of the skull rather than up it, so that it can lie close over her face 0's thinner styles
    // without going into her other head; worn over the top, it stood off face 0 with a gap under it.
    constexpr float kBandPlaneZ = -0.02f, kCrownClearance = 0.0235f, kEndClearance = 0.0185f,
                    kTuckedClearance = 0.0215f;
    constexpr float kBandReach = 39;  ///< Degrees from the top over which its points are spread, each way.
    /// The ends come round this share of that, just past the points before them, under the ears' roots.
    constexpr float kEndReach = 0.85f;
    constexpr int kBandPoints = 10;
    /// The ears are deep at the root and thin to the tip, so that seen aside they rise from the band as broad
    /// wedges, their backs sloping forward to the tip as a cat's ear does, and not as spikes; each is turned out a
    /// little toward its side, so that from aside some of its face shows too. Across, each is a shell: its back
    /// rounded, its front hollowed, and its edges and tip rounded off, so that from no side does it read as a card.
    constexpr float kEarFront = 0.018f, kEarHeight = 0.05f, kEarHalfWidth = 0.022f, kEarTurnedOut = 36, kTaller = 1.28f;
    /// How far back of its front edges an ear's back rounds at the middle, and how deep its hollow is, at the root.
    constexpr float kEarBack = 0.036f, kHollow = 0.006f;
    /// How far its tip leans toward the middle of the head, and how far its root stands up in the band: its rounded
    /// back reaches further down at the root than the band, and lower it went into the boy's larger head.
    constexpr float kLean = 0.003f, kRootLift = 0.0045f;
    /// The ear's half width, the middle of its section and the depth of its back and of its hollow, `up` of the way
    /// from its root to its tip. Its sides bow out a little, and its tip is rounded.
    struct EarSection {
        float halfWidth, middle, back, hollow;
    };
    const auto sectionAt = [&](float up) {
        return EarSection{kEarHalfWidth * std::max((1 - up) * (1 + 0.35f * up), 0.14f * (1 - 0.6f * up * up)),
                          kLean * up * up, kEarBack * (1 - 0.78f * up), kHollow * (1 - up) + 0.0008f};
    };
    /// An ear's rings from root to tip, round its back and then back across its hollow front.
    const auto earRing = [&](float up) {
        const EarSection at = sectionAt(up);
        const float w = at.halfWidth, y = kRootLift + kEarHeight * up;
        const auto point = [&](float across, float z) { return Vec3{at.middle + across * w, y, z}; };
        return std::vector<Vec3>{point(1, kEarFront),
                                 point(0.72f, kEarFront - 0.72f * at.back),
                                 point(0, kEarFront - at.back),
                                 point(-0.72f, kEarFront - 0.72f * at.back),
                                 point(-1, kEarFront),
                                 point(-0.55f, kEarFront - 0.7f * at.hollow),
                                 point(0, kEarFront - at.hollow),
                                 point(0.55f, kEarFront - 0.7f * at.hollow)};
    };
    /// The pink lining of the hollow, a little in front of it and inside its rim.
    const auto liningRing = [&](float up) {
        const EarSection at = sectionAt(up);
        const float w = at.halfWidth * 0.62f, y = kEarHeight * up;
        const auto point = [&](float across, float depth) {
            return Vec3{at.middle + across * w, y, kEarFront - at.hollow * (1 - 0.4f * across * across) + depth};
        };
        return std::vector<Vec3>{point(1, 0.0006f),  point(0, 0.0006f), point(-1, 0.0006f),
                                 point(-1, 0.0002f), point(0, 0.0002f), point(1, 0.0002f)};
    };
    const Vec3 middle{0, 0.05f, kBandPlaneZ};
    std::vector<Vec3> band;
    for (int i = 0; i <= kBandPoints; ++i) {
        // Over the head in the band's plane, from one end to the other; the last step at each end goes in, and back
        // under the ear.
        const float share = static_cast<float>(i) / kBandPoints;
        const float t = Radians(kBandReach * (2 * share - 1));
        const bool end = i == 0 || i == kBandPoints;
        const float clearance =
            end ? kTuckedClearance : kEndClearance + (kCrownClearance - kEndClearance) * std::cos(t) * std::cos(t);
        const float reach = end ? t * kEndReach : t;
        band.push_back(OutFrom(middle, {std::sin(reach), std::cos(reach), 0}, clearance));
    }
    // Broad across the head and thin off it, as a headband is, so that it lies on the hair as a band and not a rod.
    MeshBuilder outer = Tube(band, Vec2{0.0026f, 0.008f}, {.sides = 4, .up = {0, 0, 1}});
    MeshBuilder inner;
    for (const float side : {1.0f, -1.0f}) {
        // An ear: a rounded triangle, thick at its root, leaning out a little.
        std::vector<std::vector<Vec3>> shell, lining;
        for (const float up : {0.0f, 0.3f, 0.6f, 0.84f, 1.0f}) shell.push_back(earRing(up));
        for (const float up : {0.04f, 0.45f, 0.78f}) lining.push_back(liningRing(up));
        MeshBuilder ear = Solids::Loft(shell, Solids::Ends::Capped, 60);
        MeshBuilder pink = Solids::Loft(lining, Solids::Ends::Capped, 60);
        // Standing on the band, so that on the fuller styles they rise out of the hair and do not sink into it: tall
        // enough that the spiked and fuller styles of the boy's larger face, which stand higher over his crown than
        // the band, leave the greater part of each standing clear of them.
        const Vec3 root = OutFrom(middle, {side * 0.62f, 1, 0}, kCrownClearance);
        const auto place = [&](MeshBuilder& part) {
            part.Scale({1.25f, 1.25f * kTaller, 1.25f});
            if (side < 0) part.Scale({-1, 1, 1});
            part.Turn({-8, side * kEarTurnedOut, -side * 32}).Move(root);
        };
        place(ear);
        place(pink);
        outer.Append(ear);
        inner.Append(pink);
    }
    outer.Paint(Fading(0.8f, 0.05f, {0, 0.2f, 0}));
    inner.Paint(kWhite).SetSection(1);
    MeshBuilder headband = outer.Append(inner);
    Bake(headband, Fitting::AccessoryOn(kGirl, 0, piece.name));
    Furnish(piece, headband, {{2}, {15, Material::Blend::Opaque, true}});
}

/// The word in an accessory's name that says which it is, as the fitting rows know them.
const std::map<std::string_view, void (*)(SceneObject&)>& Makers() {
    static const std::map<std::string_view, void (*)(SceneObject&)> makers{
        {"Mugiwara", StrawHat}, {"HirahiraBlue", FrilledRibbon}, {"_HairCat", CatClip},
        {"RoseBlue", BlueRose}, {"Asagao", MorningGlory},        {"_Hane", Feather},
        {"CatEar", CatEars}};
    return makers;
}
}  // namespace

void FurnishAccessory(SceneObject& accessory) {
    for (const auto& [word, make] : Makers())
        if (accessory.name.find(word) != std::string::npos) return make(accessory);
    throw std::invalid_argument("no hair accessory is called " + accessory.name);
}

}  // namespace kiramo::MakerPieces
