#pragma once

#include "platform/scene/find.h"
#include "platform/system/log.h"

namespace kiramo {

class InitOnceComponent : public Component {
public:
    /// Calls Init the first time only.
    void InitIfNeeded() {
        if (_isInitialized) return;
        Init();
        _isInitialized = true;
    }

protected:
    virtual void Init() {}

private:
    bool _isInitialized = false;
};

/// The base of a component that the rest of the game finds by its type `T`.
template <class T>
class SceneSingleton : public InitOnceComponent {
public:
    /// The first active one in play, initialised. With none it logs an error, is empty, and looks again next time.
    static Ref<T> Instance() {
        if (_instance) return _instance;
        _instance = FindFirst<T>();
        if (_instance)
            _instance->InitIfNeeded();
        else
            Log::Error(TypeName(typeid(T)) + " is nothing");
        return _instance;
    }

    void OnWake() override { Instance(); }

protected:
    /// For a type of which only one may stay. True when this is a second copy, whose component is now doomed.
    bool DestroyIfSecondCopy() {
        const bool second = Instance().Get() != this;
        if (second) Destroy(*this);
        return second;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace kiramo
