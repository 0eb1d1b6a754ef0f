#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "core/hub/system_manager.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {

/// The whole town with its baked walk mesh, as the game loads it, and the spots it hands back.
class LoadedTown : public EngineTest {
protected:
    LoadedTown() {
        // The town as it is built: its hub, left to run, would hide what is out of the camera's view.
        Scenes::Register("townmain", [] { BuildTownAndHub().SetEnabled(false); });
        Scenes::Load("townmain");
        RunFrames(2);
        spots_ = FindFirst<TownSpots>();
    }

    const Spots& AllSpots() const { return spots_->spots; }

    Ref<TownSpots> spots_;
};

/// The box round every model at or below the object of that name, shown or not; empty if there is none.
inline Box BoundsOf(std::string_view object) {
    Box bounds;
    const Ref<SceneObject> place = FindByName(object, Search::IncludeInactive);
    if (!place) return bounds;
    for (const Ref<Model>& model : place->GetAllInChildren<Model>(Search::IncludeInactive))
        bounds.Add(model->GetMesh()->Bounds().Transformed(model->Object().transform.LocalToWorld()));
    return bounds;
}

/// That the object of that name stands, as seen from above, within the town's lot of that name.
inline void ExpectInsideLot(std::string_view object, std::string_view lotName) {
    SCOPED_TRACE(object);
    const auto lot = std::ranges::find(TownPlan::kLots, lotName, &TownPlan::Lot::name);
    ASSERT_NE(lot, TownPlan::kLots.end()) << lotName;
    const Box bounds = BoundsOf(object);
    ASSERT_FALSE(bounds.IsEmpty()) << "nothing is drawn by it";
    EXPECT_GE(bounds.min.x, lot->area.min.x);
    EXPECT_GE(bounds.min.z, lot->area.min.y);
    EXPECT_LE(bounds.max.x, lot->area.max.x);
    EXPECT_LE(bounds.max.z, lot->area.max.y);
}

/// That `spot` lies on something solid just beneath (a floor, a seat, a step) within `tolerance` of its height.
inline void ExpectOnSolidGround(const Vec3& spot, float tolerance = 0.08f) {
    const std::optional<CastHit> under = Physics::CastRay({spot + kUp * 0.3f, -kUp}, 0.6f);
    ASSERT_TRUE(under) << "nothing under it";
    EXPECT_NEAR(under->point.y, spot.y, tolerance);
}

/// That `spot` lies on solid ground, and that the walk mesh within `reach` of it is walked to from `from`.
inline void ExpectOnSolidGroundAndReachedFrom(const Vec3& spot, const Vec3& from, float reach,
                                              float tolerance = 0.08f) {
    ExpectOnSolidGround(spot, tolerance);
    const std::optional<Vec3> stand = Navigation::NearestPoint(spot, reach);
    ASSERT_TRUE(stand) << "off the walk mesh";
    const WalkPath path = Navigation::FindPath(from, *stand);
    EXPECT_EQ(path.status, PathStatus::Complete)
        << "ends at " << path.corners.back().x << ", " << path.corners.back().y << ", " << path.corners.back().z;
}

/// The drawn faces within `region` that share a plane with a face of another colour and overlap it: two such faces
/// flicker through one another as the camera moves. Each pair is described by where it lies and which way it faces.
inline std::vector<std::string> CoplanarFacesWithin(const Box& region) {
    struct Face {
        std::array<Vec3, 3> corners;
        Vec3 normal;
        Pixel color;
    };
    std::vector<Face> faces;
    for (const Ref<Model>& model : FindAll<Model>(Search::IncludeInactive)) {
        const MeshPtr& mesh = model->GetMesh();
        if (!mesh || mesh->indices.empty()) continue;
        const Mat4 toWorld = model->Object().transform.LocalToWorld();
        if (!mesh->Bounds().Transformed(toWorld).Overlaps(region)) continue;
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            Face face;
            for (int k = 0; k < 3; ++k)
                face.corners[static_cast<std::size_t>(k)] =
                    Vec3(toWorld * Vec4(mesh->vertices[mesh->indices[i + static_cast<std::size_t>(k)]].position, 1));
            const Vec3 across = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
            if (glm::length(across) < 1e-6f) continue;
            face.normal = glm::normalize(across);
            face.color = mesh->vertices[mesh->indices[i]].color;
            Box box;
            for (const Vec3& corner : face.corners) box.Add(corner);
            if (box.Overlaps(region)) faces.push_back(face);
        }
    }
    // Whether two faces on one plane, seen along its normal, overlap by more than a sliver.
    const auto overlap = [](const Face& a, const Face& b) {
        const Vec3 n = a.normal;
        const Vec3 u =
            glm::normalize(glm::abs(n.x) < 0.9f ? glm::cross(n, Vec3{1, 0, 0}) : glm::cross(n, Vec3{0, 1, 0}));
        const Vec3 v = glm::cross(n, u);
        const auto flat = [&](const Face& f) {
            std::array<Vec2, 3> p;
            for (int k = 0; k < 3; ++k)
                p[static_cast<std::size_t>(k)] = {glm::dot(f.corners[static_cast<std::size_t>(k)], u),
                                                  glm::dot(f.corners[static_cast<std::size_t>(k)], v)};
            return p;
        };
        const std::array<Vec2, 3> pa = flat(a), pb = flat(b);
        constexpr float kSliver = 0.005f;
        for (const std::array<Vec2, 3>* edges : {&pa, &pb})
            for (int k = 0; k < 3; ++k) {
                const Vec2 edge =
                    (*edges)[static_cast<std::size_t>((k + 1) % 3)] - (*edges)[static_cast<std::size_t>(k)];
                const Vec2 axis = glm::normalize(Vec2{-edge.y, edge.x});
                float minA = 1e9f, maxA = -1e9f, minB = 1e9f, maxB = -1e9f;
                for (const Vec2& p : pa)
                    minA = std::min(minA, glm::dot(p, axis)), maxA = std::max(maxA, glm::dot(p, axis));
                for (const Vec2& p : pb)
                    minB = std::min(minB, glm::dot(p, axis)), maxB = std::max(maxB, glm::dot(p, axis));
                if (maxA < minB + kSliver || maxB < minA + kSliver) return false;
            }
        return true;
    };
    std::vector<std::string> found;
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j) {
            const Face &a = faces[i], &b = faces[j];
            if (glm::dot(a.normal, b.normal) < 0.999f) continue;
            // Undersides that lie on the ground are never seen.
            if (a.normal.y < -0.99f && a.corners[0].y < 0.05f) continue;
            if (std::abs(glm::dot(b.corners[0] - a.corners[0], a.normal)) > 0.001f) continue;
            if (a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b) continue;
            if (!overlap(a, b)) continue;
            const Vec3 at = (a.corners[0] + a.corners[1] + a.corners[2]) / 3.0f;
            found.push_back(fmt::format("at ({:.2f}, {:.2f}, {:.2f}) facing ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z,
                                        a.normal.x, a.normal.y, a.normal.z));
        }
    return found;
}

}  // namespace kiramo
