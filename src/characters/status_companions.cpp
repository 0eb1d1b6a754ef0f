/*
 * Seeds one liking on waking, and turns an object toward its target each frame.
 */
#include "characters/status_companions.h"

#include "characters/character_status.h"

namespace kiramo {

void LikeSet::OnWake() {
    const Ref<CharacterStatus> status = Object().Get<CharacterStatus>();
    // An ID outside the table leaves every entry unchanged.
    if (!status || TargetID < 0 || TargetID >= std::ssize(*status->Likability)) return;
    (*status->Likability)[TargetID] = static_cast<std::int16_t>(Like);
}

void LookAtFace::OnFrame() {
    if (Target) GetTransform().LookAt(Target->Position());
}

}  // namespace kiramo
