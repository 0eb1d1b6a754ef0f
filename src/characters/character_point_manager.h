#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class IsRenderedDummy;
class SceneObject;

/// The pool of stand-in bodies: on its first frame it makes kDummies copies of `Dummy` below the town at kDummyPlace,
/// switches every copy off and then the template. No one is handed to a dummy in this town, so `DummyCnt` stays -1,
/// the dummies stay switched off and the pool has no work in any frame (it has no per-frame step); the visibility
/// switch never asks for one (IsRendered::DummyReplace).
class CharacterPointManager : public Component {
public:
    static constexpr int kDummies = 151;
    static constexpr Vec3 kDummyPlace{0, -1, 0};

    static inline Ref<CharacterPointManager> Instance;

    Ref<SceneObject> Dummy;  ///< The template; it carries an IsRenderedDummy.
    std::vector<Ref<SceneObject>> DummyObj;
    std::vector<Ref<IsRenderedDummy>> m_IsRenderedDummy;
    int DummyCnt = -1;  ///< The last dummy handed out; -1 for none.
    int UpdateCnt = 0;

    void OnWake() override;
    void OnFirstFrame() override;
};

}  // namespace kiramo
