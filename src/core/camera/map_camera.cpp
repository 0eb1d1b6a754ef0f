/*
 * Opens and closes a radar view over the town. Show drives everything: opening swaps the play
 * controls for the map, then places the camera and brings the marks in line with the hub's lists
 * for the controlled character; closing restores time, controls and fog. Both kinds of mark go
 * through PlaceMarks, which reuses those left from the last opening.
 */
#include "core/camera/map_camera.h"

#include <algorithm>

#include "core/hub/system_manager.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void MapCamera::OnWake() {
    // Set before the object is hidden, so that callers can reach Show while the radar is inactive.
    Instance = this;
    Object().SetActive(false);
    if (MapCanvas) MapCanvas->SetActive(false);
}

void MapCamera::OnDestroy() {
    // A newer radar may already have taken Instance; only its own entry is cleared.
    if (Instance.Get() == this) Instance = nullptr;
}

void MapCamera::Show(bool bl) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    // Read before SetActive changes it: closing a radar that was not open must leave the current
    // fog alone.
    const bool wasOpen = Object().IsActiveSelf();
    if (hub) hub->SousaCanvasActive(!bl);
    Object().SetActive(bl);
    if (MapCanvas) MapCanvas->SetActive(bl);
    if (!bl) {
        Clock::SetTimeScale(1);
        // The fog that the radar cleared from its view comes back: the night's fog stays the night's.
        if (const Ref<Atmosphere> atmosphere = Atmosphere::Current(); wasOpen && hub && atmosphere)
            atmosphere->fog = hub->FogBU;
        return;
    }
    if (hub) hub->BattleCheckBGM();
    CameraPosRefresh();
    EnemyPosMake();
    LoverPosMake();
    Frame = 0;
}

void MapCamera::CameraPosRefresh() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_Character) return;
    const Transform& character = hub->m_Character->transform;
    // Straight down, the top of the view to the north.
    Object().transform.SetPose(character.Position() + Vec3{0, kCameraHeight, 0}, FromEuler(90, 0, 0));
    if (MarkGreen)
        MarkGreen->transform.SetPose(character.Position() + Vec3{0, kOwnMarkHeight, 0}, character.Rotation());
}

void MapCamera::EnemyPosMake() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    // at() throws if m_CharaNum has no list.
    PlaceMarks(hub->BattleObj.at(static_cast<std::size_t>(hub->m_CharaNum)).List, MarkEnemy, MarkEnemys);
}

void MapCamera::LoverPosMake() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    PlaceMarks(hub->LoverObj.at(static_cast<std::size_t>(hub->m_CharaNum)).List, MarkHeart, MarkLovers);
}

void MapCamera::PlaceMarks(const std::vector<Ref<SceneObject>>& listed, const Ref<SceneObject>& pattern,
                           std::vector<Ref<SceneObject>>& marks) {
    // A character destroyed since it was listed leaves no mark.
    std::vector<Ref<SceneObject>> characters;
    std::ranges::copy_if(listed, std::back_inserter(characters), [](const Ref<SceneObject>& c) { return bool(c); });
    MakeMax = static_cast<int>(characters.size());
    // Marks destroyed elsewhere would be dereferenced below, so they go before the count is
    // compared.
    std::erase_if(marks, [](const Ref<SceneObject>& mark) { return !mark; });
    while (pattern && std::ssize(marks) < MakeMax) {
        SceneObject& mark = Clone(*pattern, MarkParent);
        mark.SetActive(true);
        marks.emplace_back(mark);
    }
    for (std::size_t i = 0; i < marks.size();) {
        if (std::cmp_less(i, characters.size())) {
            marks[i]->transform.SetPosition(characters[i]->transform.Position() + Vec3{0, kMarkHeight, 0});
            marks[i]->transform.SetLocalEuler(kMarkEuler);
            ++i;
        } else {
            Destroy(marks[i]);
            // i stays put because the next mark slides into its place: with 5 marks for 3
            // characters, index 3 is erased twice.
            marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace kiramo
