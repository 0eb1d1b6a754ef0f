/*
 * Turns colliders or a baked file into walk data and keeps a graph of it in play while the
 * component runs. Bake and Load both end in Use, which replaces the data and, on a running mesh,
 * goes through OnEnable again so that the new graph takes over. The slot meshInPlay remembers
 * which mesh put the graph there: a second mesh is refused, and only the holder takes the graph
 * away.
 */
#include "platform/navigation/walk_mesh.h"

#include <stdexcept>

#include "platform/navigation/internal/tile_baker.h"
#include "platform/navigation/internal/walk_graph.h"
#include "platform/navigation/path_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "platform/system/folders.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"

namespace kiramo {

using namespace Navigation::detail;

namespace {
PerRun<Ref<WalkMesh>> meshInPlay;

void GatherSolids(const SceneObject& object, const WalkMesh::LeaveOut& leaveOut, std::vector<WalkTriangle>& solids) {
    if (object.Get<PhysicsBody>() || object.Get<PathObstacle>() || (leaveOut && leaveOut(object))) return;
    for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        const std::vector<Vec3> corners = collider->WorldTriangles();
        // Three corners make a triangle: a box comes as 36 corners and gives 12 of them.
        for (std::size_t i = 0; i < corners.size(); i += 3)
            solids.push_back({corners[i], corners[i + 1], corners[i + 2]});
    }
    for (int i = 0; i < object.ChildCount(); ++i) GatherSolids(object.Child(i), leaveOut, solids);
}
}  // namespace

void WalkMesh::Bake(const std::vector<Ref<SceneObject>>& roots, const LeaveOut& leaveOut,
                    const WalkSettings& settings) {
    std::vector<WalkTriangle> solids;
    for (const Ref<SceneObject>& root : roots) GatherSolids(*root, leaveOut, solids);
    Use(BakeWalkData(std::move(solids), settings));
}

bool WalkMesh::Save(const std::filesystem::path& file) const {
    const std::filesystem::path path = BakedFolder() / file;
    std::error_code showsAsAFailedWrite;
    std::filesystem::create_directories(path.parent_path(), showsAsAFailedWrite);
    if (data_ && WriteFile(path, data_->ToBytes())) return true;
    Log::Error("The walk mesh " + path.string() + (data_ ? " cannot be written." : " has not been baked."));
    return false;
}

bool WalkMesh::Load(const std::filesystem::path& file) {
    const std::filesystem::path path = BakedFolder() / file;
    const std::optional<std::string> bytes = ReadFile(path);
    std::optional<WalkData> data = bytes ? WalkData::FromBytes(*bytes) : std::nullopt;
    if (!data) {
        Log::Error("The walk mesh " + path.string() + (bytes ? " is damaged or out of date." : " cannot be read."));
        return false;
    }
    Use(std::move(*data));
    return true;
}

void WalkMesh::OnEnable() {
    // A mesh may run before it has data; Use comes back here once there is some.
    if (!data_) return;
    // The holder itself may pass, as it does when its data is replaced. Another mesh is stopped
    // before the graph is touched.
    if (*meshInPlay && *meshInPlay != this) throw std::logic_error("another WalkMesh is in play");
    WalkGraph::PutInPlay(std::make_unique<WalkGraph>(data_));
    *meshInPlay = this;
}

void WalkMesh::OnDisable() {
    // A mesh that ran without data, or was refused, does not hold the slot and must leave the
    // holder's graph alone.
    if (*meshInPlay != this) return;
    WalkGraph::PutInPlay(nullptr);
    *meshInPlay = nullptr;
}

void WalkMesh::Use(WalkData data) {
    // The data is shared and const, so new data gets an object of its own and whoever still holds
    // the old one is not disturbed.
    data_ = std::make_shared<const WalkData>(std::move(data));
    if (IsRunning()) OnEnable();
}

}  // namespace kiramo
