#include "world/minigames/course_box.h"

#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/scene/scene_object.h"
#include "vehicles/segway/segway_ride.h"

namespace kiramo::Minigames {

namespace {
void PlaceOn(SceneObject& character, const Transform& point) {
    if (const Ref<CharacterMover> mover = character.Get<CharacterMover>()) {
        mover->SetPosition(point.Position());
        mover->SetRotation(point.Rotation());
    } else {
        character.transform.SetPose(point.Position(), point.Rotation());
    }
}
}  // namespace

bool PlayerPosition(Vec3& position) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_Character) return false;
    position = hub->m_Character->transform.Position();
    return true;
}

void PlaceAtStartPoints(int c, int r, const std::vector<Ref<SceneObject>>& points) {
    const Ref<StudentManager> roster = StudentManager::Instance;
    const StudentManager::ClassList* students = roster ? roster->GetStudentsObj(c, r) : nullptr;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The roster fills a class over the first seconds of the town, and a small one has fewer students.
        if (!students || i >= students->size() || !(*students)[i] || !points[i]) continue;
        SceneObject& student = *(*students)[i];
        if (const Ref<CharacterMover> mover = student.Get<CharacterMover>()) mover->StopAllAbilities();
        PlaceOn(student, points[i]->transform);
        if (!student.IsActiveSelf()) student.SetActive(true);
    }
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_Character || points.empty() || !points[0]) return;
    SceneObject& player = *hub->m_Character;
    // A rider moved on its own would leave the segway behind and hang in the air: it steps off first, as on a warp.
    if (const Ref<CharacterMover> mover = player.Get<CharacterMover>())
        if (const Ref<SegwayRide> ride = player.Get<SegwayRide>(); ride && ride->IsActive())
            mover->TryStopAbility(*ride, true);
    PlaceOn(player, points[0]->transform);
    // The view comes round behind the player, facing the game, as after a warp.
    if (const Ref<FollowCamera> camera = hub->m_CameraController) {
        camera->SetView(points[0]->transform.Euler().y, camera->Pitch());
        camera->Snap();
    }
}

}  // namespace kiramo::Minigames
