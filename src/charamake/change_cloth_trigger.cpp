#include "charamake/change_cloth_trigger.h"

#include "characters/character_status.h"
#include "charamake/chara_make_dummy.h"
#include "charamake/material_change_color_info.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
/// Only the made boy and girl change clothes.
constexpr int kChangingCharacters = 2;

/// The played body that a collider belongs to, while it is up and about: the collider itself is no trigger.
Ref<SceneObject> PlayerBody(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Player") return {};
    // A body knocked down lies as it fell; it changes nothing.
    if (const Ref<Health> health = other.Object().Get<Health>(); health && !health->IsAlive()) return {};
    return Ref<SceneObject>(other.Object());
}

/// A copy of the body at `path`, or, for a made body, at the same name in the other character's folder: the girl's
/// animal suits are the boy's.
Ref<SceneObject> MakeBody(const std::string& path, bool restore, int number) {
    if (const Ref<SceneObject> original = Templates::Find(path)) return Clone(*original);
    if (restore) {
        const std::string other = ChangeClothTrigger::Folder[static_cast<std::size_t>(1 - number)];
        const std::size_t slash = path.find('/');
        const std::string fallback = other + (slash == std::string::npos ? path : path.substr(slash + 1));
        if (const Ref<SceneObject> original = Templates::Find(fallback)) return Clone(*original);
    }
    return {};
}
}  // namespace

void ChangeClothTrigger::OnWake() {
    ChangedName.clear();
    for (const std::string& path : ObjFileName) {
        const std::size_t slash = path.find('/');
        ChangedName.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
    }
}

void ChangeClothTrigger::OnTriggerEnter(const Collider& other) {
    const Ref<SceneObject> player = PlayerBody(other);
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!player || !hub) return;
    const int n = hub->m_CharaNum;
    if (n < 0 || n >= kChangingCharacters || Changed[static_cast<std::size_t>(n)]) return;
    const std::size_t i = static_cast<std::size_t>(n);
    if (i >= ObjFileName.size() || i >= ChangedName.size()) return;
    if (player->name.find(ChangedName[i]) != std::string::npos) return;

    if (!ClothObj[i]) {
        if (Restore && !hub->m_CharacterFileName[i].empty()) ObjFileName[i] = Folder[i] + hub->m_CharacterFileName[i];
        ClothObj[i] = MakeBody(ObjFileName[i], Restore, n);
        // The made body comes back in the colours and pattern it was made in.
        if (const Ref<MaterialChangeColorInfo> info =
                Restore && ClothObj[i] ? ClothObj[i]->Get<MaterialChangeColorInfo>() : Ref<MaterialChangeColorInfo>{})
            info->UseMaterials(hub->m_CharacterMaterials[i]);
    }
    // Without a body to put on, the player stays as they are.
    if (!ClothObj[i]) {
        Log::Error("No body at " + ObjFileName[i] + " for the changing spot " + Object().name);
        return;
    }
    SoundManager::Instance()->PlaySe("se_shield2");
    const std::string oldName = player->name;
    CharaMakeDummy& dummy =
        player->Get<CharaMakeDummy>() ? *player->Get<CharaMakeDummy>() : player->Add<CharaMakeDummy>();
    dummy.SetEnabled(false);
    dummy.ChangeStart(*ClothObj[i]);

    const Ref<SceneObject> played = hub->m_Character;
    if (!played) return;
    const Ref<CharacterStatus> status = played->Get<CharacterStatus>();
    if (status)
        for (const Ref<SceneObject>& defender : *status->DefenderChara) {
            const Ref<CharacterAI> brain = defender ? defender->Get<CharacterAI>() : Ref<CharacterAI>{};
            if (!brain) continue;
            brain->DefendCharacter = played;
            if (brain->isMoveMode == CharacterAI::MoveMode::Defend || brain->isMoveMode == CharacterAI::MoveMode::Chase)
                brain->Agent_Target = played->transform;
        }
    if (const Ref<CharacterAI> brain = played->Get<CharacterAI>();
        brain && brain->DefendHuman && brain->DefendCharacter)
        if (const Ref<CharacterStatus> guarded = brain->DefendCharacter->Get<CharacterStatus>())
            for (Ref<SceneObject>& entry : *guarded->DefenderChara)
                if (!entry || entry->name == oldName) {
                    entry = played;
                    break;
                }
    // Those fighting the player go on fighting the new body.
    if (i < hub->BattleObj.size())
        for (const Ref<SceneObject>& fighter : hub->BattleObj[i].List)
            if (const Ref<CharacterAI> brain = fighter ? fighter->Get<CharacterAI>() : Ref<CharacterAI>{}) {
                brain->AttackerReset();
                brain->SetAttacker0(played);
            }
    if (Restore && status && status->Headtrm)
        if (const Ref<SceneObject> face = status->Headtrm->Object().FindChild("face"))
            face->transform.SetLocalPosition(hub->m_CharacterFacePos[i]);
    Changed[i] = true;
}

void ChangeClothTrigger::OnTriggerExit(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Player") return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || hub->m_CharaNum < 0 || hub->m_CharaNum >= kChangingCharacters) return;
    Object().SetActive(false);
    Changed[static_cast<std::size_t>(hub->m_CharaNum)] = false;
    for (const Ref<SceneObject>& next : NextTrigger)
        if (next) next->SetActive(true);
    for (const Ref<SceneObject>& hide : HideTrigger)
        if (hide) hide->SetActive(false);
}

}  // namespace kiramo
