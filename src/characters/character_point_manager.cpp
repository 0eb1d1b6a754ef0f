/*
 * Clones a template into a pool of switched-off bodies, filling two lists in step so that one
 * index reaches a body and its IsRenderedDummy; without a template both lists stay empty.
 */
#include "characters/character_point_manager.h"

#include "characters/is_rendered_dummy.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void CharacterPointManager::OnWake() {
    Instance = this;
}

void CharacterPointManager::OnFirstFrame() {
    if (!Dummy) return;
    DummyObj.reserve(kDummies);
    m_IsRenderedDummy.reserve(kDummies);
    for (int d = 0; d < kDummies; ++d) {
        SceneObject& copy = Clone(*Dummy, kDummyPlace, Quat{});
        DummyObj.push_back(copy);
        m_IsRenderedDummy.push_back(copy.Get<IsRenderedDummy>());
        copy.SetActive(false);
    }
    Dummy->SetActive(false);
}

}  // namespace kiramo
