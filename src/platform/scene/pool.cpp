/*
 * Keeps returned copies in a per-run map from the original's instance id to the copies waiting for
 * it, and hands out the last returned first. Each pooled copy carries a PoolMember with that id,
 * which is how Return finds the right list from the copy alone.
 */
#include "platform/scene/pool.h"

#include <map>

#include "platform/scene/internal/world.h"
#include "platform/system/per_run.h"

namespace kiramo::Pool {

namespace {
struct PoolMember final : Component {
    NotCloned<int> originalId;  ///< 0 in a plain clone of a pooled copy.
    NotCloned<bool> waiting;
};

PerRun<std::map<int, std::vector<Ref<PoolMember>>>> waitingByOriginal;

PoolMember& NextCopy(const SceneObject& original) {
    auto& waiting = (*waitingByOriginal)[original.InstanceId()];
    // A copy destroyed while it waited leaves an empty Ref, which would throw when used.
    std::erase(waiting, nullptr);
    if (!waiting.empty()) {
        PoolMember& member = *waiting.back();
        waiting.pop_back();
        return member;
    }
    SceneObject& copy = Clone(original);
    PoolMember& member = copy.Get<PoolMember>() ? *copy.Get<PoolMember>() : copy.Add<PoolMember>();
    *member.originalId = original.InstanceId();
    return member;
}
}  // namespace

SceneObject& Take(const SceneObject& original, const Vec3& position, const Quat& rotation, Ref<SceneObject> parent) {
    // Holds back waking until the parent and pose are set.
    const Assembly untilPlaced;
    PoolMember& member = NextCopy(original);
    *member.waiting = false;
    SceneObject& copy = member.Object();
    copy.SetParent(parent, Keep::LocalPose);
    copy.transform.SetPose(position, rotation);
    copy.SetActive(true);
    return copy;
}

void Return(SceneObject& copy) {
    if (!IsPooled(copy)) return Destroy(copy);
    PoolMember& member = *copy.Get<PoolMember>();
    // A second Return of a waiting copy stops here; listed twice, it would be given to two callers
    // of Take.
    if (std::exchange(*member.waiting, true)) return;
    copy.SetActive(false);
    copy.SetParent(nullptr, Keep::LocalPose);
    Service<World>().ReturnToScene(copy);
    (*waitingByOriginal)[*member.originalId].push_back(member);
}

bool IsPooled(const SceneObject& object) {
    const Ref<PoolMember> member = object.Get<PoolMember>();
    return member && *member->originalId != 0;
}

}  // namespace kiramo::Pool
