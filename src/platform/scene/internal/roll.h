#pragma once

#include <map>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

/// The components of one type that a subsystem has to visit, oldest first. Use it as `Service<Roll<T>>()`.
template <class T>
class Roll {
public:
    void Add(T& member) { members_[member.InstanceId()] = member; }
    void Remove(const T& member) { members_.erase(member.InstanceId()); }

    /// A copy, so that members may come and go while it is gone through. Destroyed ones drop out by themselves.
    std::vector<Ref<T>> Members() {
        std::erase_if(members_, [](const auto& entry) { return !entry.second; });
        std::vector<Ref<T>> members;
        members.reserve(members_.size());
        for (const auto& [id, member] : members_) members.push_back(member);
        return members;
    }

private:
    std::map<int, Ref<T>> members_;
};

}  // namespace kiramo
