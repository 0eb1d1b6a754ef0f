#pragma once

#include <typeinfo>

#include "platform/scene/find.h"
#include "platform/system/log.h"

namespace kiramo {

/// The base of a manager that the scenes place, that outlives them once it has woken, and of which only the first
/// stays: a second copy, placed by a later visit to the same scene, takes its whole object with it as it wakes.
template <class T>
class KeptSingleton : public Component {
public:
    /// The one that stays: the first found in play. With none, it logs so, is empty, and looks again next time.
    static Ref<T> Instance() {
        if (instance) return instance;
        instance = FindFirst<T>();
        if (!instance) Log::Error(TypeName(typeid(T)) + "is nothing");
        return instance;
    }

    void OnWake() override {
        if (Instance().Get() != this) return Destroy(Ref<SceneObject>(Object()));
        KeepAcrossScenes(Object());
    }

protected:
    static inline Ref<T> instance;
};

}  // namespace kiramo
