#pragma once

#include <memory>
#include <utility>

#include "platform/scene/ref.h"

// A component is cloned by its copy constructor. These two wrap the fields for which a plain copy would be wrong.
namespace kiramo {

/// A field that a clone starts without: a handle into a library, a cache, a registration.
template <class T>
class NotCloned {
public:
    NotCloned() = default;
    NotCloned(const NotCloned&) {}
    NotCloned(NotCloned&&) = default;
    NotCloned& operator=(const NotCloned&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

/// A value that several owners can hold as one: assigning a Shared shares it, while a clone gets a value of its own.
template <class T>
class Shared {
public:
    Shared() : value_(std::make_shared<T>()) {}
    explicit Shared(T value) : value_(std::make_shared<T>(std::move(value))) {}
    Shared(const Shared& other) : value_(detail::cloning ? std::make_shared<T>(*other) : other.value_) {}
    Shared& operator=(const Shared&) = default;

    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }

private:
    std::shared_ptr<T> value_;
};

}  // namespace kiramo
