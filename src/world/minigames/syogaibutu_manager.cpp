/*
 * Runs an obstacle course from the player's position: OnFrame() arms it on entering the box, puts
 * it away on leaving, and times the grenade volleys between. Checked drives it all: -1 is idle,
 * and from 0 it is the index of the next checkpoint. Each SyogaibutuCheckPoint raises it through
 * CheckAdd(), which also moves the volleys along the course.
 */
#include "world/minigames/syogaibutu_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/character/weapons/projectile.h"
#include "platform/scene/clock.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "world/minigames/course_box.h"

namespace kiramo {

namespace {
void Switch(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void SyogaibutuManager::OnWake() {
    Instance = *this;
    ResetObj();
}

void SyogaibutuManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void SyogaibutuManager::OnFrame() {
    Vec3 player;
    if (!Minigames::PlayerPosition(player)) return;
    if (!Minigames::InCourseBox(player)) {
        if (Checked >= 0) {
            Log::Info(fmt::format("Hide ({:.2f}, {:.2f}, {:.2f})", player.x, player.y, player.z));
            ResetObj();
            // ResetObj() only switches objects off. Setting -1 here makes this block run once per
            // exit and makes the next entry call Refresh().
            Checked = -1;
            Goaled = false;
        }
        bTimer -= Clock::Delta();
        return;
    }
    if (Checked < 0) Refresh();
    // Until the first checkpoint is passed the timer just keeps falling, so once it is below zero
    // the first volley comes on the next frame after passing.
    if (Checked > 0 && bTimer <= 0) {
        BombON();
        bTimer = kVolleySeconds;
    } else {
        bTimer -= Clock::Delta();
    }
}

void SyogaibutuManager::GameStart() {
    Switch(StartTrigger, false);
    Checked = 0;
    if (!Baria.empty()) Switch(Baria.front(), true);
    Minigames::PlaceAtStartPoints(kClassGrade, kClassRoom, StartPoint);
    // The first barrier stands while everyone is placed and opens afterwards.
    if (!Baria.empty()) Switch(Baria.front(), false);
}

void SyogaibutuManager::SegwayRide(bool bl) {
    // Nothing to show when idle, or when Checked has reached the number of checkpoints.
    if (Checked < 0 || Checked >= std::ssize(CheckPoint)) return;
    Switch(CheckPoint[static_cast<std::size_t>(Checked)], bl);
}

void SyogaibutuManager::CheckAdd() {
    ++Checked;
    if (Checked < std::ssize(CheckPoint))
        Switch(CheckPoint[static_cast<std::size_t>(Checked)], true);
    else
        Goaled = true;
}

void SyogaibutuManager::End() {
    Hide();
    Object().SetActive(false);
}

void SyogaibutuManager::Hide() {
    ResetObj();
    Checked = -1;
    Goaled = false;
}

void SyogaibutuManager::ResetObj() {
    // An empty entry is a mine that went off and has gone.
    for (const auto* list : {&Baria, &Jirai, &CheckPoint})
        for (const Ref<SceneObject>& object : *list) Switch(object, false);
}

void SyogaibutuManager::Refresh() {
    for (const Ref<SceneObject>& point : CheckPoint) Switch(point, false);
    for (const Ref<SceneObject>& barrier : Baria) Switch(barrier, true);
    for (const Ref<SceneObject>& mine : Jirai) Switch(mine, true);
    Checked = 0;
    Goaled = false;
}

std::pair<int, int> SyogaibutuManager::VolleyPoints(int checked, int points) {
    // With 20 points, 1 passed gives 0 to 6, 3 give 4 to 18, and 4 give 6 to 19, cut off at the
    // last point. With no points the last is -1, so the loop in BombON() does not run.
    return {std::max(0, 2 * checked - 2), std::min(6 * checked, points - 1)};
}

void SyogaibutuManager::BombON() {
    if (!Bomb) return;
    const auto [first, last] = VolleyPoints(Checked, static_cast<int>(BombPoint.size()));
    const Quat turn = Bomb->transform.LocalRotation();
    for (int j = first; j <= last; ++j) {
        const Ref<Transform>& point = BombPoint[static_cast<std::size_t>(j)];
        if (!point) continue;
        SceneObject& grenade = Pool::Take(*Bomb, point->Position(), turn);
        if (const Ref<Projectile> thrown = grenade.Get<Projectile>()) thrown->Throw(point->Object(), {0, 1, 0}, {});
    }
}

void SyogaibutuCheckPoint::OnTriggerEnter(const Collider& /*other*/) {
    if (const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance) course->CheckAdd();
    // Comes after CheckAdd(), which has shown the next gate by then.
    Object().SetActive(false);
}

}  // namespace kiramo
