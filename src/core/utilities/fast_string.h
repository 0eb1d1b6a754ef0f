#pragma once

#include <any>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace kiramo {

/// Builds a text that changes often in one reused buffer, and makes the finished string once for each change.
class FastString {
public:
    explicit FastString(int initialCapacity) : m_buffer(initialCapacity) {}

    FastString& Append(std::string_view text);
    FastString& Append(int value);
    /// To seven digits, without trailing zeros or an exponent.
    FastString& Append(float value);
    /// Anything else that has a text form.
    template <class T>
    requires(!std::is_convertible_v<T, std::string_view>) FastString& Append(const T& value) {
        return Append(std::string_view(fmt::to_string(value)));
    }

    /// Replaces the text by the values, one after another.
    template <class... Values>
    void Set(const Values&... values) {
        Clear();
        (Append(values), ...);
    }
    template <class T>
    void Set(const std::vector<T>& values) {
        Clear();
        for (const T& value : values) Append(value);
    }

    /// Every occurrence, from left to right without overlap.
    FastString& Replace(std::string_view oldStr, std::string_view newStr);
    /// Keeps the buffer.
    FastString& Clear();

    const std::string& ToString();
    bool IsEmpty() const { return m_bufferPos == 0; }
    /// In characters.
    int Capacity() const { return static_cast<int>(m_buffer.size()); }

    /// Whether `value` differs from the one given last time: for rebuilding the text only when it must change.
    bool IsModified(int value);
    template <class T>
    bool IsModified(const T& value) {
        const T* last = std::any_cast<T>(&m_valueControl);
        if (last && *last == value) return false;
        m_valueControl = value;
        return true;
    }

private:
    void Reserve(int characters);

    std::vector<char32_t> m_buffer;
    int m_bufferPos = 0;
    std::string m_stringGenerated;
    bool m_isStringGenerated = false;
    std::any m_valueControl;
    int m_valueControlInt = std::numeric_limits<int>::min();
};

}  // namespace kiramo
