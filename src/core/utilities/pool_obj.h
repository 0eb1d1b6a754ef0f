#pragma once

#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/system/per_run.h"

namespace kiramo {

/// The base of a component `T` whose objects are reused, from one pool for each type.
template <class T>
class PoolObj : public Component {
public:
    static void SetOriginal(Ref<SceneObject> origin) { mOriginal = origin; }

    /// The one that was pooled last, or else a new clone of the original.
    static T& Create() {
        std::erase(*mObjPool, nullptr);  // Those that a scene change has taken.
        if (mObjPool->empty()) mObjPool->push_back(Clone(*mOriginal).template Get<T>());
        const Ref<T> obj = mObjPool->back();
        mObjPool->pop_back();
        obj->Init();
        return *obj;
    }

    static void Pool(T& obj) {
        obj.Sleep();
        mObjPool->push_back(obj);
    }

    /// Forgets the pooled ones without destroying them.
    static void Clear() { mObjPool->clear(); }

    /// On leaving the pool.
    virtual void Init() = 0;
    /// On entering it.
    virtual void Sleep() = 0;

private:
    static inline Ref<SceneObject> mOriginal;
    static inline PerRun<std::vector<Ref<T>>> mObjPool;
};

}  // namespace kiramo
