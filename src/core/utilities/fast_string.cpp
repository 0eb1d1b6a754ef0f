/*
 * Keeps the text as decoded characters, so positions and capacity count code points and not bytes.
 * The Append overloads shown here all end in the one for text, which makes room, copies and marks
 * the finished string as stale. ToString encodes again only when that mark is set.
 */
#include "core/utilities/fast_string.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/system/text.h"

namespace kiramo {

namespace {
constexpr int kRoomForInt = 16;
constexpr int kRoomForFloat = 32;

/// For a finite value above 0.
std::string SevenDigits(double value) {
    // Scales the value up to seven whole digits and counts the steps: 0.5 becomes 5000000 with 7
    // decimals. Zero would never get there, hence the precondition.
    constexpr double kLowestOfSevenDigits = 1'000'000;
    std::size_t decimals = 0;
    for (; value < kLowestOfSevenDigits; ++decimals) value *= 10;

    // Padding to decimals + 1 keeps a digit before the point: "05000000" loses six zeros, and the
    // point goes into "05" to give "0.5".
    std::string digits = fmt::format("{:0{}.0f}", std::nearbyint(value), decimals + 1);
    for (; decimals > 0 && digits.back() == '0'; --decimals) digits.pop_back();
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}
}  // namespace

FastString& FastString::Append(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    Reserve(static_cast<int>(characters.size()));
    std::ranges::copy(characters, m_buffer.begin() + m_bufferPos);
    m_bufferPos += static_cast<int>(characters.size());
    m_isStringGenerated = false;
    return *this;
}

FastString& FastString::Append(int value) {
    Reserve(kRoomForInt);
    return Append(fmt::format_int(value).c_str());
}

FastString& FastString::Append(float value) {
    Reserve(kRoomForFloat);
    // Catches -0 as well, which is written without a sign.
    if (value == 0) return Append("0");
    if (!std::isfinite(value)) return Append(fmt::to_string(value));
    return Append(value < 0 ? "-" : "").Append(SevenDigits(std::abs(value)));
}

FastString& FastString::Replace(std::string_view oldStr, std::string_view newStr) {
    Set(ReplaceAll(ToString(), oldStr, newStr));
    return *this;
}

FastString& FastString::Clear() {
    m_bufferPos = 0;
    m_isStringGenerated = false;
    return *this;
}

const std::string& FastString::ToString() {
    // Sets the flag and tests its old value in one step, so a second call without a change returns
    // the same string.
    if (!std::exchange(m_isStringGenerated, true))
        m_stringGenerated = EncodeUtf8({m_buffer.data(), static_cast<std::size_t>(m_bufferPos)});
    return m_stringGenerated;
}

bool FastString::IsModified(int value) {
    // The remembered value starts at the lowest int, so a first call with any other value reports
    // a change.
    return std::exchange(m_valueControlInt, value) != value;
}

void FastString::Reserve(int characters) {
    // At least doubles, so that many small appends seldom reallocate: capacity 10 with 8 used and
    // 5 more grows to 20.
    if (m_bufferPos + characters > Capacity()) m_buffer.resize(std::max(Capacity() + characters, 2 * Capacity()));
}

}  // namespace kiramo
