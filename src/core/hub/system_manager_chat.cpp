#include "characters/character_status.h"
#include "characters/controller/chat_hp_ui.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace kiramo {

void SystemManager::ChatNewText(Ref<SceneObject> chara, const std::string& mes, float offsetY, float distance,
                                float ChatVisibleTime, Ref<Transform> Ctrm) {
    if (!chara) return;
    const Ref<CharacterStatus> status = chara->Get<CharacterStatus>();
    if (status && !status->FukidashiON) return;
    const std::string shown =
        status ? ChatShownName(status->ID, status->Name, status->NameChange) : ChatShownName(-1, chara->name, false);

    const Ref<SceneObject> slot = chatUI[ChatBubbleSlot(shown)];
    if (!slot) return;
    const Ref<ChatHP_UI> bubble = slot->Get<ChatHP_UI>();
    if (!bubble) return;
    bubble->FindParts();
    bubble->m_Character = chara;
    if (bubble->NameText) bubble->NameText->text = shown;
    if (bubble->ChatText) bubble->ChatText->text = mes;
    bubble->ChatVisibleTime = ChatVisibleTime;
    slot->transform.SetLocalScale({1, 1, 1});
    bubble->ShowUI(true, offsetY, distance, std::move(Ctrm));
}

}  // namespace kiramo
