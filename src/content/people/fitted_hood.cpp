#include "content/people/fitted_hood.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "charamake/yuremono/yure_manager.h"
#include "content/people/face.h"
#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
/// How near the shell a point of hair may come and still be drawn: room for the hair's sway and for the shell's
/// flat faces between its corners. Metres.
constexpr float kSwayRoom = 0.004f;
/// How far a tucked hair may be moved on the head before it is tucked again.
constexpr float kMovedFurther = 1e-4f;
/// How far below the shell's middle the eyes lie, near enough: what lies higher and looks out of the opening behind
/// its top shows from above unless the hood is over it.
constexpr float kOverTheEyes = 0.02f;

/// How far from `from`, along `unit`, the first of the shell's triangles lies; beyond `most`, `most`.
float ShellAlong(const Costume::HoodShell& shell, const Vec3& from, const Vec3& unit, float most) {
    return Costume::AlongTriangles(from, unit, shell.points, shell.triangles, most);
}

bool NearlyEqual(const Mat4& a, const Mat4& b) {
    for (int column = 0; column < 4; ++column)
        if (glm::length(a[column] - b[column]) > kMovedFurther) return false;
    return true;
}

/// How far behind the front of the hood's edge hair beside the cheeks must lie to stay in it, in profile. Metres.
constexpr float kUnderTheBrim = 0.003f;
/// How near in height the parts of the brim lie that a point of the fringe is measured against.
constexpr float kBrimBand = 0.012f;
/// How far to either side of the middle of the opening the cheeks begin, near enough. Metres.
constexpr float kBesideTheFace = 0.05f;

/// How far forward the hood's brim reaches at a height, seen from the side: the foremost of its shell near it.
float BrimFrontAt(const Costume::HoodShell& shell, float y) {
    float front = -1e9f;
    for (const Vec3& point : shell.points)
        if (std::abs(point.y - y) < kBrimBand) front = std::max(front, point.z);
    return front;
}

constexpr float kFar = 10;

/// Whether the hood lies beside a point on both sides, seen from the side.
bool BesideOnBothSides(const Costume::HoodShell& shell, const Vec3& at) {
    return ShellAlong(shell, at, kRight, kFar) < kFar && ShellAlong(shell, at, -kRight, kFar) < kFar;
}

/// Whether a point, in the shell's space, lies beyond the shell or nearer it than a sway's breadth, seen from its
/// middle.
bool BeyondShell(const Costume::HoodShell& shell, const Vec3& at) {
    const Vec3 offset = at - shell.middle;
    const float distance = glm::length(offset);
    if (distance < 1e-6f) return false;
    return ShellAlong(shell, shell.middle, offset / distance, kFar) < distance + kSwayRoom;
}

/// Whether a point of hair, in the shell's space, would show through the hood or round its edge.
bool ShowsThrough(const Costume::HoodShell& shell, const Vec3& at) {
    const Vec3 offset = at - shell.middle;
    if (glm::length(offset) < 1e-6f) return false;
    if (BeyondShell(shell, at)) return true;
    // Within it, or looking out of its opening: what stands out beside the hood or over its edge shows from behind or
    // above it.
    const Vec3 aside = at + Vec3{offset.x < 0 ? -kSwayRoom : kSwayRoom, 0, 0};
    if (ShellAlong(shell, aside, -kForward, kFar) >= kFar) return true;
    const bool overTheEyes = at.y > shell.middle.y - kOverTheEyes, behindTheBrow = at.z < shell.brow.z;
    if (overTheEyes && behindTheBrow && ShellAlong(shell, at, kUp, kFar) >= kFar) return true;
    // Beside the cheeks and the jaw, hair further forward than the edge of the opening at its height would show in
    // profile in front of the hood, as locks poking out past its edge: the edge holds it in.
    return !overTheEyes && std::abs(offset.x) > kBesideTheFace &&
           (at.z > BrimFrontAt(shell, at.y) - kUnderTheBrim || !BesideOnBothSides(shell, at));
}

/// Which of a mesh's vertices are joined by its triangles, as the first of each set.
class Pieces {
public:
    explicit Pieces(std::size_t vertices) : first_(vertices) {
        for (std::size_t i = 0; i < vertices; ++i) first_[i] = static_cast<std::uint32_t>(i);
    }
    std::uint32_t Of(std::uint32_t vertex) {
        while (first_[vertex] != vertex) vertex = first_[vertex] = first_[first_[vertex]];
        return vertex;
    }
    void Join(std::uint32_t a, std::uint32_t b) {
        a = Of(a);
        b = Of(b);
        if (a != b) first_[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<std::uint32_t> first_;
};

/// `mesh` with only the triangles that `keep`, section by section.
MeshPtr Keeping(const Mesh& mesh, const std::function<bool(std::uint32_t triangle)>& keep) {
    Mesh kept = mesh;
    kept.indices.clear();
    kept.sections.clear();
    for (int section = 0; section < mesh.SectionCount(); ++section) {
        const Mesh::IndexRange range = mesh.Section(section);
        const auto first = static_cast<std::uint32_t>(kept.indices.size());
        for (std::uint32_t t = range.first; t + 2 < range.first + range.count; t += 3)
            if (keep(t))
                kept.indices.insert(kept.indices.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
        if (!mesh.sections.empty())
            kept.sections.push_back({first, static_cast<std::uint32_t>(kept.indices.size()) - first});
    }
    return std::make_shared<const Mesh>(std::move(kept));
}
}  // namespace

MeshPtr LeavingOut(const Mesh& mesh, std::uint32_t first, std::uint32_t count) {
    const auto out = [&](std::uint32_t corner) { return corner >= first && corner < first + count; };
    return Keeping(mesh, [&](std::uint32_t t) {
        return !out(mesh.indices[t]) && !out(mesh.indices[t + 1]) && !out(mesh.indices[t + 2]);
    });
}

/// How far below the middle of the skull, and how far behind it, hair under a veil hangs down the back.
constexpr float kBelowTheSkull = 0.12f, kBehindTheSkull = 0.06f;

/// Whether a point of hair hangs down the back under a veil, which lies behind it: nothing of it shows there, and as
/// she walks its ends would sway out through the cloth.
bool DownTheBackUnderVeil(const Costume::HoodShell& shell, const Vec3& at) {
    return at.y < shell.middle.y - kBelowTheSkull && at.z < shell.middle.z - kBehindTheSkull &&
           ShellAlong(shell, at, -kForward, kFar) < kFar;
}

/// How far before the shell's middle the fringe over the forehead lies, at the least. Metres.
constexpr float kBeforeTheForehead = 0.04f;

/// How far in a point of the fringe over the brow may be drawn to lie within the hood's rolled edge, rather than be
/// left out, and how far within it it then lies. Metres.
constexpr float kMostDrawnIn = 0.02f, kWithinTheRim = 0.001f;

/// A point of the fringe over the brow drawn in toward the shell's middle, if it lies just beyond the shell or nearer
/// it than a sway's breadth, to lie just within: what goes up under the brim's roll would otherwise be left out, and
/// all of its lock below with it, and the fringe would show in bars.
Vec3 WithinTheBrim(const Costume::HoodShell& shell, const Vec3& at) {
    if (at.y < shell.middle.y - kOverTheEyes || at.z < shell.middle.z) return at;
    const Vec3 offset = at - shell.middle;
    const float distance = glm::length(offset);
    if (distance < 1e-6f) return at;
    const Vec3 unit = offset / distance;
    const float within = ShellAlong(shell, shell.middle, unit, kFar) - kSwayRoom - kWithinTheRim;
    if (within >= distance || distance - within > kMostDrawnIn || within <= 0) return at;
    return shell.middle + unit * within;
}

MeshPtr TuckIntoHood(const Mesh& hair, const Mat4& toHead, const Costume::HoodShell& shell, bool underVeil,
                     const std::vector<VertexRun>& pinned) {
    // Under a hood the fringe lies on the forehead as it was grown, and what of it goes up under the brim's roll is
    // drawn in just within it first, and what shows is judged where it then lies: judged where it was grown, a lock
    // over the brow would stand out through the brim near its root, and lose all of itself below, which would leave
    // the fringe in bars.
    const Mat4 fromHead = glm::inverse(toHead);
    Mesh moved = hair;
    std::vector<bool> hidden(hair.vertices.size());
    for (std::size_t i = 0; i < hair.vertices.size(); ++i) {
        const Vec3 at = ApplyToPoint(toHead, hair.vertices[i].position);
        if (underVeil) {
            hidden[i] = BeyondShell(shell, at) || DownTheBackUnderVeil(shell, at);
            continue;
        }
        const Vec3 under = WithinTheBrim(shell, at);
        if (under != at) moved.vertices[i].position = ApplyToPoint(fromHead, under);
        // What stood out beyond the shell where it grew is judged where it now lies; what showed round the opening
        // still goes.
        hidden[i] = ShowsThrough(shell, under) || (ShowsThrough(shell, at) && !BeyondShell(shell, at));
    }
    for (const VertexRun& run : pinned)
        for (std::size_t i = run.first; i < std::min<std::size_t>(run.first + run.count, hidden.size()); ++i)
            hidden[i] = true;
    // Under a veil, whose folds go in and out, a face of the hair may stand out through a fold between its corners.
    std::vector<bool> crosses(hair.indices.size() / 3);
    if (underVeil)
        for (std::size_t t = 0; t + 2 < hair.indices.size(); t += 3) {
            const Vec3 a = ApplyToPoint(toHead, hair.vertices[hair.indices[t]].position),
                       b = ApplyToPoint(toHead, hair.vertices[hair.indices[t + 1]].position),
                       c = ApplyToPoint(toHead, hair.vertices[hair.indices[t + 2]].position);
            crosses[t / 3] =
                std::ranges::any_of(std::array{(a + b) / 2.0f, (b + c) / 2.0f, (c + a) / 2.0f, (a + b + c) / 3.0f},
                                    [&](const Vec3& at) { return BeyondShell(shell, at); });
        }
    const auto shown = [&](std::uint32_t t) {
        return !hidden[hair.indices[t]] && !hidden[hair.indices[t + 1]] && !hidden[hair.indices[t + 2]] &&
               !crosses[t / 3];
    };
    // A lock keeps what is left of it from its root, which its first vertex is, to where it goes into the hood: what
    // shows of it beyond would float.
    Pieces locks(hair.vertices.size()), left(hair.vertices.size());
    for (std::uint32_t t = 0; t + 2 < hair.indices.size(); t += 3)
        for (const std::uint32_t corner : {1, 2}) {
            locks.Join(hair.indices[t], hair.indices[t + corner]);
            if (shown(t)) left.Join(hair.indices[t], hair.indices[t + corner]);
        }
    // Where a lock over the brow is cut above the eyes, under the top of the hood, the brim hides where it was cut:
    // what is left of it below hangs in the opening whole, as the fringe, and does not float.
    std::vector<bool> cutLow(hair.vertices.size());
    if (!underVeil)
        for (std::uint32_t t = 0; t + 2 < hair.indices.size(); t += 3) {
            if (shown(t)) continue;
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t corner = hair.indices[t + c];
                if (hidden[corner]) continue;
                const Vec3 at = ApplyToPoint(toHead, moved.vertices[corner].position);
                if (at.y < shell.middle.y - kOverTheEyes || at.z < shell.middle.z) cutLow[left.Of(corner)] = true;
            }
        }
    // What lies over the forehead is the fringe, whatever it hangs from: where the hair is grown as one piece over the
    // skull, and a bigger face's hair is cut off it round the back, what is left of it must not take the fringe with
    // it, which would leave a few thin spikes under the brim.
    const auto overTheForehead = [&](std::uint32_t t) {
        for (int c = 0; c < 3; ++c) {
            const Vec3 at = ApplyToPoint(toHead, moved.vertices[hair.indices[t + c]].position);
            if (at.y < shell.middle.y - kOverTheEyes || at.z < shell.middle.z + kBeforeTheForehead) return false;
        }
        return true;
    };
    return Keeping(moved, [&](std::uint32_t t) {
        const std::uint32_t corner = hair.indices[t];
        if (!shown(t)) return false;
        const std::uint32_t piece = left.Of(corner);
        return piece == left.Of(locks.Of(corner)) || (!underVeil && (!cutLow[piece] || overTheForehead(t)));
    });
}

/// How near two boxes round a hair's mesh must be to be the same hair's. Metres.
constexpr float kSameHair = 1e-4f;

const FittedHood::Fit* FittedHood::Worn(const std::vector<Ref<Model>>& hair) {
    if (!headBone) return nullptr;
    const Ref<SceneObject> face = headBone->Object().FindChild("face");
    if (!face) return nullptr;
    const Vec3 at = face->transform.LocalPosition();
    const MeshPtr whole = hair.empty() ? MeshPtr{} : WholeMeshOf(hair.front());
    if (whole && whole != measured_) {
        measured_ = whole;
        measuredBox_ = whole->Bounds();
    }
    const auto sameHair = [&](const Fit& fit) {
        return whole && glm::length(fit.hair->min - measuredBox_.min) < kSameHair &&
               glm::length(fit.hair->max - measuredBox_.max) < kSameHair;
    };
    const Fit* nearest = nullptr;
    float best = 1e9f;
    bool forTheHair = false;
    for (const Fit& fit : fits) {
        // One for another hair never; one for any hair only until one for the hair worn turns up.
        if (fit.hair ? !sameHair(fit) : forTheHair) continue;
        if (fit.hair && !forTheHair) {
            forTheHair = true;
            best = 1e9f;
        }
        for (const Vec3& place : fit.faces)
            if (glm::distance(place, at) < best) {
                best = glm::distance(place, at);
                nearest = &fit;
            }
    }
    return nearest;
}

MeshPtr FittedHood::WholeMeshOf(const Ref<Model>& hair) const {
    for (const Tucked& tucked : tucked_)
        if (tucked.model == hair && tucked.model->GetMesh() == tucked.tucked) return tucked.whole;
    return hair->GetMesh();
}

std::vector<Ref<Model>> FittedHood::HairInTheHood() const {
    std::vector<Ref<Model>> hair;
    if (!headBone) return hair;
    const Ref<SceneObject> face = headBone->Object().FindChild("face");
    if (!face) return hair;
    for (const Ref<SceneObject>& child : face->Children())
        if (child->Get<Yuremono::YureManager>())
            if (const Ref<Model> model = child->Get<Model>()) hair.push_back(model);
    return hair;
}

void FittedHood::OnLateFrame() {
    const std::vector<Ref<Model>> worn = HairInTheHood();
    const Fit* fit = Worn(worn);
    if (!fit) {
        UntuckAll();
        return;
    }
    if (suit && fit->suit && suit->GetMesh() != fit->suit) suit->SetMesh(fit->suit);
    if (tuckedInto_ != fit->shell.get()) UntuckAll();
    tuckedInto_ = fit->shell.get();
    const Ref<SceneObject> face = headBone->Object().FindChild("face");
    TuckEars(fit->underVeil || !face ? Ref<Model>{} : face->Get<Model>());
    // What has left the hood, or been moved on the head, or given another mesh, is given back all of itself.
    const Mat4 toHead = glm::inverse(headBone->LocalToWorld());
    for (Tucked& tucked : tucked_) {
        const bool stays = tucked.model && std::ranges::find(worn, tucked.model) != worn.end() &&
                           tucked.model->GetMesh() == tucked.tucked &&
                           NearlyEqual(toHead * tucked.model->GetTransform().LocalToWorld(), tucked.placed);
        if (!stays) Untuck(tucked);
    }
    std::erase_if(tucked_, [](const Tucked& tucked) { return !tucked.tucked; });
    for (const Ref<Model>& model : worn) {
        if (std::ranges::any_of(tucked_, [&](const Tucked& tucked) { return tucked.model == model; })) continue;
        const Mat4 placed = toHead * model->GetTransform().LocalToWorld();
        Tucked& tucked = tucked_.emplace_back(model, model->GetMesh(), MeshPtr{}, placed);
        tucked.tucked = TuckIntoHood(*tucked.whole, placed, *fit->shell, fit->underVeil, fit->pinned);
        model->SetMesh(tucked.tucked);
    }
}

void FittedHood::TuckEars(const Ref<Model>& face) {
    const bool same = face && ears_.model == face && face->GetMesh() == ears_.tucked;
    if (same) return;
    Untuck(ears_);
    ears_ = {};
    if (!face || !face->GetMesh()) return;
    const MeshPtr whole = face->GetMesh();
    const auto count = static_cast<std::uint32_t>(whole->vertices.size());
    if (count < EarVertexCount()) return;
    ears_ = {face, whole, LeavingOut(*whole, count - EarVertexCount(), EarVertexCount()), Mat4{1}};
    face->SetMesh(ears_.tucked);
}

void FittedHood::Untuck(Tucked& tucked) {
    if (tucked.model && tucked.model->GetMesh() == tucked.tucked) tucked.model->SetMesh(tucked.whole);
    tucked.tucked.reset();
}

void FittedHood::UntuckAll() {
    for (Tucked& tucked : tucked_) Untuck(tucked);
    tucked_.clear();
    Untuck(ears_);
    ears_ = {};
    tuckedInto_ = nullptr;
}

void FittedHood::OnDisable() {
    UntuckAll();
}

void FittedHood::OnDestroy() {
    UntuckAll();
}

}  // namespace kiramo::People
