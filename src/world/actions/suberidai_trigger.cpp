#include "world/actions/suberidai_trigger.h"

#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "vehicles/jet_pack/fly.h"

namespace kiramo {

void SuberidaiTrigger::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || !StartTrm) return;
    const std::string& tag = other.Object().tag;
    if (tag != "Player" && tag != "Character 1" && tag != "Enemy") return;
    const Ref<CharacterMover> mover = other.Object().Get<CharacterMover>();
    if (!mover) return;
    // A player who flies in lands at the top first.
    if (tag == "Player") mover->ForceStop(other.Object().Get<Fly>());
    mover->TryStartGenericAnime(std::string(kSlideState), std::string(kSlideState), false, false, false);
    mover->SetPosition(StartTrm->Position());
    mover->SetRotation(Quat{});
    // Down the chute, facing the way it runs, whatever the stick says: the slide's motion holds the body otherwise.
    if (EndTrm) mover->WalkTo(EndTrm->Position(), Quat{}, kSlideSpeed, {});
}

}  // namespace kiramo
