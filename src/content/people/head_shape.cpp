#include "content/people/head_shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kiramo::People {

namespace {
/// How square the halves of a ring are: 2 is an ellipse. The face is flatter than the back of the head.
constexpr float kFrontSquareness = 2.5f, kBackSquareness = 2.2f;
/// The middle of the skull, from which hair is pushed out.
constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};

/// A boy's head, from the point of the chin to the crown. The rings near the bottom hold the neck that comes up into
/// the head; the face narrows to the chin in front of it.
const std::vector<HeadShape::Ring> kBoyRings{
    {-0.080f, 0.012f, 0.066f, 0.048f},  {-0.074f, 0.030f, 0.078f, 0.000f},  {-0.062f, 0.056f, 0.083f, -0.078f},
    {-0.042f, 0.069f, 0.089f, -0.083f}, {-0.016f, 0.083f, 0.099f, -0.089f}, {0.010f, 0.093f, 0.106f, -0.095f},
    {0.035f, 0.098f, 0.110f, -0.099f},  {0.065f, 0.100f, 0.108f, -0.102f},  {0.100f, 0.097f, 0.099f, -0.101f},
    {0.130f, 0.085f, 0.080f, -0.090f},  {0.155f, 0.058f, 0.050f, -0.063f},  {0.170f, 0.000f, 0.000f, -0.006f},
};
constexpr float kEyeLine = 0.035f;

/// Stretches the rings above the eyes to a new crown, and those below to a new chin.
std::vector<HeadShape::Ring> Stretched(float crown, float chin) {
    std::vector<HeadShape::Ring> rings = kBoyRings;
    const float up = (crown - kEyeLine) / (kBoyRings.back().y - kEyeLine);
    const float down = (kEyeLine - chin) / (kEyeLine - kBoyRings.front().y);
    for (HeadShape::Ring& ring : rings)
        ring.y = ring.y > kEyeLine ? kEyeLine + (ring.y - kEyeLine) * up : kEyeLine - (kEyeLine - ring.y) * down;
    return rings;
}

float Power(float base, float exponent) {
    return std::pow(std::max(base, 0.0f), exponent);
}
/// Smoothly between rows: each row's slope is that of the line through its neighbours.
float Hermite(float a, float b, float slopeA, float slopeB, float span, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a + (t3 - 2 * t2 + t) * span * slopeA + (-2 * t3 + 3 * t2) * b +
           (t3 - t2) * span * slopeB;
}
}  // namespace

HeadShape::HeadShape(std::vector<Ring> rings) : rings_(std::move(rings)) {
    if (rings_.size() < 3) throw std::invalid_argument("a head needs three rings");
}

HeadShape HeadShape::Of(Build build) {
    switch (build) {
        case Build::Boy: return HeadShape(kBoyRings);
        case Build::Girl: {
            HeadShape shape(Stretched(0.19f, -0.08f));
            shape.NarrowJaw(0.0f, 0.9f);
            return shape;
        }
        case Build::Man: {
            // A firm jaw: broad down to a square chin.
            HeadShape shape(Stretched(0.17f, -0.097f));
            for (Ring& ring : shape.rings_) ring.halfWidth *= 0.97f;
            shape.NarrowJaw(0.0f, 1.08f);
            shape.rings_[0].halfWidth *= 1.9f;
            shape.rings_[1].halfWidth *= 1.3f;
            shape.rings_[2].halfWidth *= 1.06f;
            return shape;
        }
        case Build::Woman: {
            HeadShape shape(Stretched(0.19f, -0.09f));
            shape.NarrowJaw(0.0f, 0.92f);
            shape.rings_[0].halfWidth *= 1.3f;
            return shape;
        }
        case Build::Child: {
            // Round, full cheeks and a small, soft chin.
            HeadShape shape(Stretched(0.17f, -0.078f));
            shape.NarrowJaw(0.015f, 1.22f);
            shape.rings_[0].halfWidth *= 1.4f;
            return shape;
        }
    }
    return HeadShape(kBoyRings);
}

void HeadShape::NarrowJaw(float fromY, float factor) {
    // However narrow the chin, the neck that comes up into the head stays inside it.
    constexpr float kNeckTop = 0.005f, kNeckBottom = -0.064f, kNeckHalfWidth = 0.059f;
    for (Ring& ring : rings_) {
        if (ring.y >= fromY) continue;
        const float depth = Fraction(fromY, Chin(), ring.y);
        const float scale = 1 + (factor - 1) * depth;
        ring.halfWidth *= scale;
        ring.front = ring.front * (0.5f + 0.5f * scale);
        if (ring.y > kNeckBottom && ring.y < kNeckTop) ring.halfWidth = std::max(ring.halfWidth, kNeckHalfWidth);
    }
}

HeadShape::Ring HeadShape::At(float y) const {
    y = std::clamp(y, Chin(), Crown());
    std::size_t upper = 1;
    while (upper + 1 < rings_.size() && rings_[upper].y < y) ++upper;
    const std::size_t lower = upper - 1;
    const float span = rings_[upper].y - rings_[lower].y;
    const float t = (y - rings_[lower].y) / span;
    const auto slope = [&](std::size_t row, float Ring::*field) {
        const std::size_t before = row == 0 ? 0 : row - 1, after = std::min(row + 1, rings_.size() - 1);
        return (rings_[after].*field - rings_[before].*field) / (rings_[after].y - rings_[before].y);
    };
    const auto blend = [&](float Ring::*field) {
        return Hermite(rings_[lower].*field, rings_[upper].*field, slope(lower, field), slope(upper, field), span, t);
    };
    return {y, std::max(blend(&Ring::halfWidth), 0.0f), blend(&Ring::front), blend(&Ring::back)};
}

Vec3 HeadShape::Point(float y, float degrees, float outward) const {
    const Ring ring = At(y);
    const float middle = (ring.front + ring.back) / 2;
    const float s = std::sin(Radians(degrees)), c = std::cos(Radians(degrees));
    const float squareness = c >= 0 ? kFrontSquareness : kBackSquareness;
    const float depth = c >= 0 ? ring.front - middle : middle - ring.back;
    const auto rounded = [&](float u) { return std::copysign(Power(std::abs(u), 2 / squareness), u); };
    Vec3 point{ring.halfWidth * rounded(s), y, middle + depth * rounded(c)};
    if (outward != 0) point = PushedOut(point, outward);
    return point;
}

float HeadShape::FrontZ(float x, float y) const {
    const Ring ring = At(y);
    const float middle = (ring.front + ring.back) / 2;
    if (ring.halfWidth <= 0 || std::abs(x) >= ring.halfWidth) return middle;
    const float across = Power(std::abs(x) / ring.halfWidth, kFrontSquareness);
    return middle + (ring.front - middle) * Power(1 - across, 1 / kFrontSquareness) + Relief(x, y);
}

Vec3 HeadShape::FrontNormal(float x, float y) const {
    constexpr float kStep = 0.002f;
    const float dzdx = (FrontZ(x + kStep, y) - FrontZ(x - kStep, y)) / (2 * kStep);
    const float dzdy = (FrontZ(x, y + kStep) - FrontZ(x, y - kStep)) / (2 * kStep);
    return glm::normalize(Vec3{-dzdx, -dzdy, 1});
}

Vec3 HeadShape::SmoothNormal(const Vec3& point) const {
    // The egg is a little broader and deeper than the head, so that its sides turn away more slowly than the
    // head's; over the face, what faces sideways is bent further toward the front.
    constexpr float kBroadening = 1.25f, kFaceForward = 0.4f, kBrowForward = 0.6f, kJawDrawnOut = 1.8f;
    const Ring widest = At(kEyeLine);
    const float middleY = (Chin() + Crown()) / 2, middleZ = (widest.front + widest.back) / 2;
    const Vec3 radii = Vec3{widest.halfWidth, (Crown() - Chin()) / 2, (widest.front - widest.back) / 2} * kBroadening;
    Vec3 normal = (point - Vec3{0, middleY, middleZ}) / (radii * radii);
    // Below the middle the egg is drawn out downward, so that the jaw's sides face out and not down: lit as the cheeks
    // are, with the shade kept to the underside of the chin, and not a band along the jaw in profile.
    if (normal.y < 0) normal.y /= kJawDrawnOut * kJawDrawnOut;
    // What faces down is bent forward the same, so that the shade begins under the jaw and not across the mouth.
    // Over the brow what faces sideways is bent further still: with the face turned from the sun, the side of the
    // forehead under a fringe went into shade alone, and showed as a patch cut off square by the hair.
    const auto forward = [&](float across, float by) {
        return across * (1 - by * std::min(1.0f, normal.z / (std::abs(across) + 1e-6f)));
    };
    if (normal.z > 0) {
        normal.x = forward(normal.x, normal.y > 0 ? kBrowForward : kFaceForward);
        if (normal.y < 0) normal.y = forward(normal.y, kFaceForward);
    }
    return glm::normalize(normal);
}

float HeadShape::RingMeasure(const Vec3& point) const {
    if (point.y < Chin() || point.y > Crown()) return 2;
    const Ring ring = At(point.y);
    if (ring.halfWidth <= 0) return 2;
    const float middle = (ring.front + ring.back) / 2;
    const bool front = point.z >= middle;
    const float squareness = front ? kFrontSquareness : kBackSquareness;
    const float depth = front ? ring.front - middle : middle - ring.back;
    return Power(
        Power(std::abs(point.x) / ring.halfWidth, squareness) + Power(std::abs(point.z - middle) / depth, squareness),
        1 / squareness);
}

bool HeadShape::Contains(const Vec3& point) const {
    return RingMeasure(point) < 1;
}

float HeadShape::SurfaceDistance(const Vec3& direction) const {
    // Halve the way to the surface along the line from the middle.
    float inside = 0, outside = 0.4f;
    for (int step = 0; step < 28; ++step) {
        const float middle = (inside + outside) / 2;
        (Contains(kSkullMiddle + direction * middle) ? inside : outside) = middle;
    }
    return outside;
}

Vec3 HeadShape::PushedOut(const Vec3& point, float clearance) const {
    const Vec3 away = point - kSkullMiddle;
    const float distance = glm::length(away);
    if (distance < 1e-6f) return point;
    const Vec3 direction = away / distance;
    const float surface = SurfaceDistance(direction);
    return distance < surface + clearance ? kSkullMiddle + direction * (surface + clearance) : point;
}

float HeadShape::Clearance(const Vec3& point) const {
    const Vec3 away = point - kSkullMiddle;
    const float distance = glm::length(away);
    if (distance < 1e-6f) return -SurfaceDistance(kUp);
    return distance - SurfaceDistance(away / distance);
}

MeshBuilder HeadShape::BuildMesh(int sides) const {
    constexpr int kRowsBetweenRings = 1;
    std::vector<float> heights;
    for (std::size_t row = 0; row + 1 < rings_.size(); ++row)
        for (int step = 0; step < kRowsBetweenRings; ++step)
            heights.push_back(rings_[row].y + (rings_[row + 1].y - rings_[row].y) * step / kRowsBetweenRings);
    MeshBuilder head;
    std::vector<std::vector<int>> grid;
    for (const float y : heights) {
        std::vector<int>& row = grid.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float degrees = 360.0f * static_cast<float>(side) / static_cast<float>(sides);
            row.push_back(head.AddVertex({.position = Point(y, degrees)}));
        }
    }
    const int bottom = head.AddVertex({.position = {0, Chin() - 0.002f, (rings_[0].front + rings_[0].back) / 2}});
    const int top = head.AddVertex({.position = {0, Crown(), (rings_.back().front + rings_.back().back) / 2}});
    for (std::size_t row = 0; row + 1 < grid.size(); ++row)
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            head.AddTriangle(grid[row][side], grid[row + 1][next], grid[row + 1][side]);
            head.AddTriangle(grid[row][side], grid[row][next], grid[row + 1][next]);
        }
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        head.AddTriangle(bottom, grid.front()[next], grid.front()[side]);
        head.AddTriangle(top, grid.back()[side], grid.back()[next]);
    }
    return head.Smooth().Edit([this](Vertex& vertex) { vertex.normal = SmoothNormal(vertex.position); });
}

}  // namespace kiramo::People
