/*
 * Finds where one mover, a pill or a block, touches or nearly touches the pieces of another
 * volume, and evens out the normals where pieces join. FindTouches picks a routine by the kinds of
 * the two shapes, and each routine appends to one shared list. There a point lies on the piece,
 * its normal leads from the piece to the mover, and a negative distance means overlap. SmoothSeams
 * later rewrites such touches in place and relies on the same convention.
 */
#include "platform/physics/internal/touches.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/proxy.h"

namespace kiramo::Physics::detail {

namespace {
/// Pieces whose tops differ by no more than this make one floor.
constexpr float kFlushMetres = 0.005f;
constexpr float kSamePointMetres = 0.01f;
/// How far past square a normal may lean behind a triangle, as a cosine.
constexpr float kBehind = -0.01f;

using Touches = std::vector<Touch>;

// Only a triangle has a back, so other pieces answer false. A normal square to the triangle's
// gives 0 and passes; one from straight behind gives -1.
bool IsFromBehind(const Vec3& normal, const Convex& piece) {
    const Triangle* triangle = std::get_if<Triangle>(&piece);
    return triangle && glm::dot(normal, triangle->normal) < kBehind;
}

/// The nearest point, and the furthest that lie over the piece toward either end, so that a capsule can lie flat.
void TouchWithPill(const Pill& mover, const Convex& piece, Touches& touches) {
    const Approach nearest = Nearest(mover, piece);
    if (nearest.distance > kContactMargin || IsFromBehind(nearest.normal, piece)) return;
    touches.push_back({nearest, piece});
    if (mover.a == mover.b) return;
    for (const Vec3& end : {mover.a, mover.b}) {
        // Finds where the capsule's axis last runs over the piece on this side. With a level axis
        // from x = -1 to 1 over a block that ends at x = 0.4, the end at 1 leads to 0.4 on the
        // block, then to 0.4 on the axis, where a sphere is tested.
        const Vec3 under = Nearest({end, end}, piece).point;
        const Vec3 over = Nearest({under, under}, Pill{mover.a, mover.b}).point;
        const Approach near = Nearest({over, over, mover.radius}, piece);
        if (near.distance <= kContactMargin && glm::dot(near.normal, nearest.normal) > 0 &&
            glm::distance(near.point, nearest.point) > kSamePointMetres)
            touches.push_back({near, piece});
    }
}

void TouchPillWithBlock(const Block& mover, const Pill& pill, Touches& touches) {
    const std::size_t first = touches.size();
    TouchWithPill(pill, mover, touches);
    // The point moves from the block to the pill along the old normal, which is then reversed.
    // Starting at `first` leaves touches with earlier pieces alone.
    for (Touch& touch : std::span(touches).subspan(first))
        touch = {{touch.point + touch.normal * touch.distance, -touch.normal, touch.distance}, pill};
}

/// Bullet finds only points of overlap, so the mover is grown by the margin and that is taken off again.
class BlockTouches : public btDiscreteCollisionDetectorInterface::Result {
public:
    BlockTouches(const Block& mover, const Block& piece, Touches& touches)
        : mover_(mover), piece_(piece), touches_(touches) {}

    void Find() {
        const btBoxShape grown(ToBullet(mover_.half + kContactMargin)), other(ToBullet(piece_.half));
        btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
        poses.m_transformA = ToBullet({}, glm::quat_cast(mover_.axes));
        poses.m_transformB = ToBullet(piece_.center - mover_.center, glm::quat_cast(piece_.axes));
        btBoxBoxDetector(&grown, &other).getClosestPoints(poses, *this, nullptr);
    }

private:
    void setShapeIdentifiersA(int /*part*/, int /*index*/) override {}
    void setShapeIdentifiersB(int /*part*/, int /*index*/) override {}
    void addContactPoint(const btVector3& normalOnPiece, const btVector3& point, btScalar distance) override {
        const Vec3 normal = FromBullet(normalOnPiece);
        // Growing the box extends it along the normal by one margin at a face, and by about 1.41
        // margins at 45 degrees between two axes. Faces that just meet are thus reported as one
        // margin of overlap and read 0 again here.
        const float growth = glm::dot(glm::abs(normal * mover_.axes), Vec3{kContactMargin});
        touches_.push_back({{mover_.center + FromBullet(point), normal, distance + growth}, piece_});
    }

    const Block& mover_;
    const Block& piece_;
    Touches& touches_;
};

/// The part of `polygon` that lies straight over or under a convex face.
std::vector<Vec3> ClipOver(std::span<const Vec3> face, const Vec3& faceNormal, std::span<const Vec3> polygon) {
    // Cuts the polygon by one edge of the face after another, and ends empty if nothing lies over
    // the face. The face's corners must run counterclockwise as seen from the tip of `faceNormal`,
    // or `inward` would point outward.
    std::vector<Vec3> kept(polygon.begin(), polygon.end());
    for (std::size_t edge = 0; edge < face.size(); ++edge) {
        const Vec3 inward = glm::cross(faceNormal, face[(edge + 1) % face.size()] - face[edge]);
        const std::vector<Vec3> corners = std::exchange(kept, {});
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 &from = corners[i], &to = corners[(i + 1) % corners.size()];
            const float fromDepth = glm::dot(from - face[edge], inward), toDepth = glm::dot(to - face[edge], inward);
            if (fromDepth >= 0) kept.push_back(from);
            // A corner exactly on the edge has depth 0 and was kept above, so only a true crossing
            // adds a point. Depths 1 and -3 put it 1 / 4 of the way along; the length of `inward`
            // cancels out.
            if (fromDepth * toDepth < 0) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

/// The block's face that looks most nearly along `direction`, and its normal.
std::pair<std::array<Vec3, 4>, Vec3> FaceToward(const Block& block, const Vec3& direction) {
    const Vec3 local = direction * block.axes, size = glm::abs(local);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const float side = local[axis] < 0 ? -1 : 1;
    return {block.Face(axis, side), block.axes[axis] * side};
}

void TouchTriangleWithBlock(const Block& mover, const Triangle& triangle, Touches& touches) {
    // Triangles are one-sided: a block whose center has passed behind the plane gets no touch.
    if (glm::dot(mover.center - triangle.corners[0], triangle.normal) < 0) return;
    const Approach widest = WidestGap(mover, triangle);
    if (widest.distance > kContactMargin) return;

    const float overTriangle = -Reach(mover, triangle.corners[0], -triangle.normal);
    // The triangle's own normal is preferred unless the widest gap beats it by more than a margin,
    // so near ties do not tilt the contact.
    if (overTriangle >= widest.distance - kContactMargin) {
        for (const Vec3& corner :
             ClipOver(triangle.corners, triangle.normal, FaceToward(mover, -triangle.normal).first))
            if (const float height = glm::dot(corner - triangle.corners[0], triangle.normal); height <= kContactMargin)
                touches.push_back({{corner - triangle.normal * height, triangle.normal, height}, triangle});
    } else if (!IsFromBehind(widest.normal, triangle)) {
        // An edge or a corner of the triangle pokes at the block.
        const auto [face, outward] = FaceToward(mover, -widest.normal);
        // One corner may lie deeper than the pair overlaps as a whole, so the shallower value
        // counts: height -0.05 against a widest gap of -0.02 gives -0.02.
        for (const Vec3& corner : ClipOver(face, outward, triangle.corners))
            if (const float height = glm::dot(corner - face[0], outward); height <= kContactMargin)
                touches.push_back({{corner, widest.normal, std::max(height, widest.distance)}, triangle});
    }
}

/// Whether `touch` is on a piece that only continues the surface on which `floor` lies.
bool IsFlushWith(const Touch& floor, const Touch& touch) {
    // The touch may lie up to two margins under the floor's plane, but its whole piece may rise
    // only 0.005 above it. A step 0.02 high is therefore no part of the floor.
    return glm::dot(touch.point - floor.point, floor.normal) >= -2 * kContactMargin &&
           Reach(touch.piece, floor.point, floor.normal) <= kFlushMetres;
}

void FaceAs(const Touch& floor, Touch& touch) {
    const Vec3 onMover = touch.point + touch.normal * touch.distance;
    const float height = glm::dot(onMover - floor.point, floor.normal);
    // A turned touch gets no deeper than the floor's own overlap: height -0.03 with a floor at
    // -0.01 gives -0.01, and with a floor that has a gap it gives 0.
    touch.distance = std::max(height, std::min(floor.distance, 0.0f));
    touch.normal = floor.normal;
    touch.point = onMover - floor.normal * height;
}
}  // namespace

std::vector<Touch> FindTouches(const Convex& mover, const Volume& other) {
    Touches touches;
    const Box near = Widened(BoundsOf(mover), kContactMargin);
    if (!near.Overlaps(other.Bounds())) return touches;
    other.ForEachPiece(near, {}, [&](const Convex& piece) {
        if (const Pill* pill = std::get_if<Pill>(&mover)) return TouchWithPill(*pill, piece, touches);
        const Block& block = std::get<Block>(mover);
        if (const Pill* pill = std::get_if<Pill>(&piece)) return TouchPillWithBlock(block, *pill, touches);
        if (const Block* second = std::get_if<Block>(&piece)) return BlockTouches(block, *second, touches).Find();
        TouchTriangleWithBlock(block, std::get<Triangle>(piece), touches);
    });
    return touches;
}

void SmoothSeams(std::span<Touch* const> touches) {
    // An empty span also leaves here, before touches[0] is read.
    if (std::ranges::all_of(touches, [&](const Touch* touch) { return touch->normal == touches[0]->normal; })) return;

    // A true floor has more of the pieces flush with it than an edge in it has, or else is touched more deeply.
    std::vector<std::pair<std::ptrdiff_t, Touch*>> floors;
    for (Touch* floor : touches)
        if (IsFlushWith(*floor, *floor))
            floors.emplace_back(std::ranges::count_if(touches, [&](Touch* t) { return IsFlushWith(*floor, *t); }),
                                floor);
    // Negating the count puts the largest first: 3 flush touches sort before 1, and at equal
    // counts a distance of -0.02 comes before 0.
    std::ranges::stable_sort(floors, {},
                             [](const auto& floor) { return std::pair(-floor.first, floor.second->distance); });

    std::vector<Touch*> unsettled(touches.begin(), touches.end());
    for (const auto& entry : floors) {
        const Touch& floor = *entry.second;
        // A touch already settled by a better floor must not turn others its own way.
        if (std::ranges::count(unsettled, &floor) == 0) continue;
        // The flush touches move to the back and are returned. The floor is flush with itself, so
        // it leaves `unsettled` with them.
        const auto flush = std::ranges::partition(unsettled, [&](Touch* touch) { return !IsFlushWith(floor, *touch); });
        for (Touch* touch : flush)
            if (touch->normal != floor.normal) FaceAs(floor, *touch);
        unsettled.erase(flush.begin(), flush.end());
    }
}

}  // namespace kiramo::Physics::detail
