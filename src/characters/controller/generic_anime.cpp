/*
 * On waking, finds the character's status after the base class has woken, unless already set.
 */
#include "characters/controller/generic_anime.h"

#include "characters/character_status.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void GenericAnime::OnWake() {
    GenericAnimation::OnWake();
    if (!m_CharacterStatus) m_CharacterStatus = Object().Get<CharacterStatus>();
}

}  // namespace kiramo
