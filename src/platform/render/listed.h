#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/system/per_run.h"

namespace kiramo {

/// The base of a component type `T` that the renderer must find without searching the scene.
template <class T>
class Listed : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    /// In the order in which they were switched on. Copy the list before running game code for its members.
    static const std::vector<Ref<T>>& AllRunning() { return Service<List>().members; }

    void OnEnable() override { Service<List>().members.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Service<List>().members, Ref<T>(static_cast<T*>(this))); }

protected:
    static Ref<T> Latest() { return AllRunning().empty() ? Ref<T>{} : AllRunning().back(); }

private:
    struct List {
        std::vector<Ref<T>> members;
    };
};

}  // namespace kiramo
