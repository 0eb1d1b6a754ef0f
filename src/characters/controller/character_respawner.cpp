#include "characters/controller/character_respawner.h"

#include <string>

#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "core/hub/system_manager.h"
#include "platform/character/abilities/zoom_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

void CharacterRespawner::OnWake() {
    Respawner::OnWake();
    if (!m_Controller) m_Controller = Object().Get<CharacterMover>();
    if (!m_CharacterStatus) m_CharacterStatus = Object().Get<CharacterStatus>();
}

void CharacterRespawner::NavMeshAgentBridgeCancel() {
    if (const Ref<PathAgentBridge> bridge = Object().Get<PathAgentBridge>()) bridge->SetEnabled(false);
}

void CharacterRespawner::SpawnLocal(const Vec3& position, const Quat& rotation) {
    SceneObject& body = Object();
    Log::Info("Spawn " + body.name);
    CallLater(std::string(kBridgeCancel), kBridgeCancelSeconds, [this] { NavMeshAgentBridgeCancel(); });

    Respawner::Respawn(position, rotation);

    if (body.tag == "Player") {
        if (const Ref<SystemManager> hub = SystemManager::Instance) {
            if (hub->Tpad_ButtonBuy) hub->Tpad_ButtonBuy->SetActive(false);
            hub->HideSentakusi();
        }
        if (m_Controller) {
            if (const Ref<ZoomAbility> scope = m_Controller->Ability<ZoomAbility>(); scope && scope->IsActive())
                m_Controller->TryStopAbility(*scope, true);
            m_Controller->SetEnabled(true);
        }
    }
    if (m_Controller) m_Controller->TryStopGenericAnime();
    if (const Ref<Sit> sit = body.Get<Sit>()) {
        sit->m_SitObject = nullptr;
        sit->m_SitEventObject = nullptr;
    }
}

}  // namespace kiramo
