#pragma once

#include <memory>
#include <utility>

#include "platform/scene/ref.h"

namespace kiramo {

/// A record of timetable data that several owners may hold as one, or none: copying the handle shares the record,
/// and changing it through one owner changes it for all. A clone of a body gets records of its own, as the Shared of
/// the scene layer does. Two handles are the same record only when `Same` says so.
template <class T>
class Record {
public:
    Record() = default;
    Record(std::nullptr_t) {}
    explicit Record(T value) : value_(std::make_shared<T>(std::move(value))) {}
    Record(const Record& other)
        : value_(detail::cloning && other.value_ ? std::make_shared<T>(*other.value_) : other.value_) {}
    Record& operator=(const Record&) = default;

    /// A new record holding a copy of what `other` holds; none for none.
    static Record CopyOf(const Record& other) { return other ? Record(*other) : Record(); }

    explicit operator bool() const { return value_ != nullptr; }
    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }
    bool Same(const Record& other) const { return value_ == other.value_; }

private:
    std::shared_ptr<T> value_;
};

}  // namespace kiramo
