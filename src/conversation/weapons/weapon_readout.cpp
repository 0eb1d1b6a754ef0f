/*
 * Polls the controlled character's primary item every frame and mirrors it on the HUD, so a change
 * of character, weapon or round count shows without any notification.
 */
#include "conversation/weapons/weapon_readout.h"

#include <fmt/format.h>

#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "platform/character/inventory.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace kiramo {

void WeaponReadout::OnFrame() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    const Ref<Inventory> inventory = hub && hub->m_Character ? hub->m_Character->Get<Inventory>() : Ref<Inventory>{};
    const ItemKind* held = inventory ? inventory->Primary() : nullptr;
    // Done before the early return, so the strip is also hidden when the hand becomes empty.
    if (strip && strip->IsActiveSelf() != (held != nullptr)) strip->SetActive(held != nullptr);
    if (!held || !text) return;
    const Ref<Localize> texts = Localize::Instance();
    const std::string name = texts ? texts->FindKey(held->name) : held->name;
    // The counts are looked up by the kind's own name, not the translated one. A kind without
    // ammunition shows its name alone.
    const std::string shown = held->ammunition.empty() ? name
                                                       : fmt::format("{}  {} / {}", name, inventory->Loaded(held->name),
                                                                     inventory->Reserve(held->name));
    if (text->text != shown) text->text = shown;
}

}  // namespace kiramo
