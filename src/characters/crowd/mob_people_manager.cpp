/*
 * Moves the crowd to the player's area by re-dressing one mob per call of Check, which schedules
 * itself until the list is through. The shared index i carries the pass from call to call, and
 * mArea remembers which area each mob was last handled for, so that a mob already there is
 * skipped.
 */
#include "characters/crowd/mob_people_manager.h"

#include "characters/controller/character_health.h"
#include "conversation/chat_event.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
using PlaceID = SystemManager::PlaceID;
using MoveMode = CharacterAI::MoveMode;
}  // namespace

void MobPeopleManager::OnWake() {
    Instance = this;
}

void MobPeopleManager::OnFirstFrame() {
    mArea.assign(Mobs.size(), PlaceID::None);
    cmax = static_cast<int>(Mobs.size());
}

// A pass over ten mobs takes about half a second. The call that finds i past the end resets it and
// schedules nothing, so the next pass needs a new call from outside. Before OnFirstFrame cmax is 0
// and a call ends at once.
void MobPeopleManager::Check() {
    if (i >= cmax || i >= static_cast<int>(mArea.size())) {
        i = 0;
        return;
    }
    const PlaceID place = SystemManager::Instance ? SystemManager::Instance->m_CharaPlace : PlaceID::None;
    const std::size_t index = static_cast<std::size_t>(i);
    const Ref<SceneObject> mob = Mobs[index];
    if (mob && mArea[index] != place && !Busy(*mob)) {
        if (const Ref<CharacterAI> brain = mob->Get<CharacterAI>()) brain->ResetAI();
        Dress(i, place);
        // Noted even if Dress found no template, so such a mob is not tried again until the place
        // changes. A busy one keeps its old entry and stays due.
        mArea[index] = place;
    }
    ++i;
    CallLater("Check", kCheckInterval, [this] { Check(); });
}

bool MobPeopleManager::Busy(const SceneObject& mob) {
    const Ref<CharacterAI> brain = mob.Get<CharacterAI>();
    if (brain) {
        const MoveMode mode = brain->isMoveMode;
        if (mode == MoveMode::Chase || mode == MoveMode::Attack || mode == MoveMode::Defend ||
            mode == MoveMode::Runaway)
            return true;
    }
    const Ref<CharacterHealth> health = mob.Get<CharacterHealth>();
    // A mob without a CharacterHealth never counts as down.
    return health && health->CurrentHealth() <= 0;
}

bool MobPeopleManager::Dress(int index, PlaceID place) {
    const std::vector<Ref<CharacterAI>>* templates = nullptr;
    switch (place) {
        case PlaceID::Yuenchi: templates = &AI_Yuenchi; break;
        case PlaceID::Jutaku: templates = &AI_Jutaku; break;
        case PlaceID::Yuhodo: templates = &AI_Yuhodo; break;
        default: return false;
    }
    if (index >= static_cast<int>(templates->size())) return false;
    const Ref<CharacterAI> from = (*templates)[static_cast<std::size_t>(index)];
    if (!from) return false;
    // Not checked here: Check calls this only for a mob that exists.
    SceneObject& mob = *Mobs[static_cast<std::size_t>(index)];
    const Transform& stand = from->Object().transform;
    mob.transform.SetPose(stand.Position(), stand.Rotation());
    // The mover is given the new position as well, so that it agrees with the transform.
    if (const Ref<CharacterMover> mover = mob.Get<CharacterMover>()) mover->SetPosition(stand.Position());
    if (const Ref<CharacterAI> brain = mob.Get<CharacterAI>()) brain->DeepCopy(*from);
    // And it greets as one of that area does.
    const Ref<ChatEvent> speech = mob.Get<ChatEvent>(), model = from->Object().Get<ChatEvent>();
    if (speech && model) speech->str_Aisatu = model->str_Aisatu;
    return true;
}

}  // namespace kiramo
