/*
 * Turns values into bytes and back, each under a head of five bytes. The reader consumes its view
 * from the front, and a wrong tag or length throws Mismatch, which Decode turns into nothing.
 */
#include "platform/storage/save_format.h"

#include <bit>

namespace kiramo {

namespace {
constexpr std::size_t kWordBytes = 4;
}

void SaveWriter::PutHead(SaveTag tag, std::int32_t word) {
    bytes_ += static_cast<char>(tag);
    // The int 258 becomes 'i', 2, 1, 0, 0.
    for (std::size_t i = 0; i < kWordBytes; ++i) bytes_ += static_cast<char>(word >> 8 * i);
}

void SaveWriter::Put(float value) {
    PutHead(SaveTag::Float, std::bit_cast<std::int32_t>(value));
}

void SaveWriter::Put(const Vec3& value) {
    PutHead(SaveTag::Vector);
    // Each part has its own head, so a vector takes 20 bytes.
    Write(value.x, value.y, value.z);
}

void SaveWriter::PutText(std::string_view text) {
    PutHead(SaveTag::Text, static_cast<int>(text.size()));
    bytes_ += text;
}

std::int32_t SaveReader::TakeHead(SaveTag tag) {
    if (bytes_.size() <= kWordBytes || bytes_[0] != static_cast<char>(tag)) throw Mismatch{};
    std::uint32_t word = 0;
    // Without the unsigned cast, a byte from 0x80 up could be sign-extended over the bytes already
    // gathered.
    for (std::size_t i = kWordBytes; i > 0; --i) word = word << 8 | static_cast<unsigned char>(bytes_[i]);
    bytes_.remove_prefix(1 + kWordBytes);
    return static_cast<std::int32_t>(word);
}

std::size_t SaveReader::TakeLength(SaveTag tag) {
    const std::int32_t length = TakeHead(tag);
    // A list's length counts elements, but each takes at least five bytes, so this bound holds for
    // it too.
    if (length < 0 || length > std::ssize(bytes_)) throw Mismatch{};
    return static_cast<std::size_t>(length);
}

void SaveReader::Take(float& value) {
    value = std::bit_cast<float>(TakeHead(SaveTag::Float));
}

void SaveReader::Take(Vec3& value) {
    TakeHead(SaveTag::Vector);
    Read(value.x, value.y, value.z);
}

void SaveReader::Take(std::string& value) {
    const std::size_t length = TakeLength(SaveTag::Text);
    value = bytes_.substr(0, length);
    bytes_.remove_prefix(length);
}

}  // namespace kiramo
