#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace kiramo {

/// One line of a table. Each getter throws, naming the file, the line and the field, when the cell is not what was
/// asked for.
class TableRow {
public:
    bool IsBlank(std::string_view field) const { return Cell(field).empty(); }
    /// Its line in the file, from 1.
    int Line() const { return line_; }
    /// Exactly as written, blanks included, except that \n stands for a line break.
    std::string Text(std::string_view field) const;
    int Int(std::string_view field) const;
    float Float(std::string_view field) const;
    /// "yes", or "no" or a blank.
    bool Flag(std::string_view field) const;
    /// Numbers with blanks between them.
    std::vector<float> Floats(std::string_view field) const;
    Vec3 Vector(std::string_view field) const;
    /// "#RRGGBB".
    Color Colour(std::string_view field) const;
    /// The position of the cell's word among `words`.
    int Choice(std::string_view field, std::initializer_list<std::string_view> words) const;

    /// For what only the table's user can check.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

private:
    friend std::vector<TableRow> ParseTable(std::string, std::string_view, std::initializer_list<std::string_view>);

    struct Heading {
        std::string file;
        std::vector<std::string> fields;
    };
    const std::string& Cell(std::string_view field) const;

    std::shared_ptr<const Heading> heading_;
    int line_ = 0;
    std::vector<std::string> cells_;
};

/// Reads a tab-separated table, by its path in the asset folder. The first line names the fields, which must be
/// `fields`, in that order. Empty lines and lines that start with "# " are passed over, and a row may stop short of
/// its last cells.
std::vector<TableRow> LoadTable(const std::filesystem::path& path, std::initializer_list<std::string_view> fields);
/// The same, from text; `file` is only for error messages.
std::vector<TableRow> ParseTable(std::string file, std::string_view text,
                                 std::initializer_list<std::string_view> fields);

/// The whole of a file in the asset folder. Throws when it cannot be read.
std::string ReadAsset(const std::filesystem::path& path);

}  // namespace kiramo
