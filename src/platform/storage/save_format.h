#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/math.h"

// What can be stored: bool, int, std::int16_t, float, std::string, Vec3, enumerations, records, and std::vector or
// std::array of any of these. A grid is a list of lists. Every value carries its type, so that reading it as another
// type, or as a std::array of another length, finds nothing.
namespace kiramo {

/// Specialise this to store a record, field by field:
///
///     template <>
///     struct SaveAdapter<Trophy> {
///         static void Write(const Trophy& trophy, SaveWriter& writer) { writer.Write(trophy.tID, trophy.Clear); }
///         static void Read(SaveReader& reader, Trophy& trophy) { reader.Read(trophy.tID, trophy.Clear); }
///     };
template <class Record>
struct SaveAdapter;

/// The letters stand in players' files: never change one.
enum class SaveTag : char {
    Bool = 'b',
    Short = 'h',
    Int = 'i',
    Float = 'f',
    Text = 's',
    Vector = 'v',
    Enumeration = 'e',
    List = 'l',
    Record = '{',
    RecordEnd = '}',
};

class SaveWriter {
public:
    template <class... Values>
    void Write(const Values&... values) {
        (Put(values), ...);
    }

    template <class T>
    static std::string Encode(const T& value) {
        SaveWriter writer;
        writer.Write(value);
        return std::move(writer.bytes_);
    }

private:
    /// Every value starts with its tag and 32 bits, lowest byte first: the value itself, or how much follows.
    void PutHead(SaveTag tag, std::int32_t word = 0);
    void Put(bool value) { PutHead(SaveTag::Bool, value); }
    void Put(std::int16_t value) { PutHead(SaveTag::Short, value); }
    void Put(int value) { PutHead(SaveTag::Int, value); }
    void Put(float value);
    void Put(const Vec3& value);
    void PutText(std::string_view text);

    template <class T>
    void Put(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            PutHead(SaveTag::Enumeration, static_cast<int>(value));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            PutText(value);
        } else if constexpr (requires { value.begin(); }) {
            PutHead(SaveTag::List, static_cast<int>(value.size()));
            for (const auto& element : value) Put(element);
        } else {
            PutHead(SaveTag::Record);
            SaveAdapter<T>::Write(value, *this);
            PutHead(SaveTag::RecordEnd);
        }
    }

    std::string bytes_;
};

class SaveReader {
public:
    template <class... Values>
    void Read(Values&... values) {
        (Take(values), ...);
    }

    /// Nothing unless `bytes` are exactly one `T`.
    template <class T>
    static std::optional<T> Decode(std::string_view bytes) {
        std::optional<T> value(std::in_place);
        try {
            SaveReader reader(bytes);
            reader.Read(*value);
            if (reader.bytes_.empty()) return value;
        } catch (const Mismatch&) {
        }
        return std::nullopt;
    }

private:
    struct Mismatch {};

    explicit SaveReader(std::string_view bytes) : bytes_(bytes) {}

    std::int32_t TakeHead(SaveTag tag);
    /// A head that says how much follows, which can be no more than is left.
    std::size_t TakeLength(SaveTag tag);
    void Take(bool& value) { value = TakeHead(SaveTag::Bool) != 0; }
    void Take(std::int16_t& value) { value = static_cast<std::int16_t>(TakeHead(SaveTag::Short)); }
    void Take(int& value) { value = TakeHead(SaveTag::Int); }
    void Take(float& value);
    void Take(Vec3& value);
    void Take(std::string& value);

    template <class T>
    void Take(std::vector<T>& list) {
        list.clear();
        for (std::size_t left = TakeLength(SaveTag::List); left > 0; --left) {
            T element{};
            Take(element);
            list.push_back(std::move(element));
        }
    }
    template <class T, std::size_t Length>
    void Take(std::array<T, Length>& array) {
        if (TakeLength(SaveTag::List) != Length) throw Mismatch{};
        for (T& element : array) Take(element);
    }
    template <class T>
    void Take(T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(TakeHead(SaveTag::Enumeration));
        } else {
            TakeHead(SaveTag::Record);
            SaveAdapter<T>::Read(*this, value);
            TakeHead(SaveTag::RecordEnd);
        }
    }

    std::string_view bytes_;
};

}  // namespace kiramo
