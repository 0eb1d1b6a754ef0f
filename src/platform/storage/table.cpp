/*
 * Turns tab-separated text into rows that share one heading, and converts a cell only when a
 * getter asks for it. ParseTable checks the heading and brings each row to its length, which is
 * why Cell can index by the field's position without a bounds check. The getters reach their text
 * through Cell and throw through Fail, so their errors name the file, line and field.
 */
#include "platform/storage/table.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/storage/files.h"
#include "platform/system/folders.h"
#include "platform/system/text.h"

namespace kiramo {

namespace {
// from_chars stops at the first character it cannot use, so the end is checked too: "12a" yields
// 12 but is refused. Empty text, a leading plus sign and blanks around the number are refused as
// well.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size();
}
}  // namespace

const std::string& TableRow::Cell(std::string_view field) const {
    const auto column = std::ranges::find(heading_->fields, field);
    if (column == heading_->fields.end()) Fail(field, "the table has no such field");
    return cells_[column - heading_->fields.begin()];
}

std::string TableRow::Text(std::string_view field) const {
    // The piece looked for is two characters, a backslash and an n, since a real line break would
    // have ended the row.
    return ReplaceAll(Cell(field), "\\n", "\n");
}

int TableRow::Int(std::string_view field) const {
    int number = 0;
    // A blank cell and a number beyond the range of int end here too.
    if (!Parse(Cell(field), number)) Fail(field, fmt::format("\"{}\" is not a whole number", Cell(field)));
    return number;
}

float TableRow::Float(std::string_view field) const {
    const std::vector<float> numbers = Floats(field);
    if (numbers.size() != 1) Fail(field, "one number is needed");
    return numbers[0];
}

bool TableRow::Flag(std::string_view field) const {
    // IsBlank comes first because Choice would throw on an empty cell.
    return !IsBlank(field) && Choice(field, {"no", "yes"}) == 1;
}

std::vector<float> TableRow::Floats(std::string_view field) const {
    std::vector<float> numbers;
    // Repeated blanks give empty words, which are skipped, so a blank cell yields no numbers.
    // from_chars accepts "inf" and "nan", and isfinite turns them away.
    for (const std::string& word : Split(Cell(field), ' '))
        if (!word.empty() && !(Parse(word, numbers.emplace_back()) && std::isfinite(numbers.back())))
            Fail(field, fmt::format("\"{}\" is not a number", word));
    return numbers;
}

Vec3 TableRow::Vector(std::string_view field) const {
    const std::vector<float> numbers = Floats(field);
    if (numbers.size() != 3) Fail(field, "three numbers are needed");
    return {numbers[0], numbers[1], numbers[2]};
}

Color TableRow::Colour(std::string_view field) const {
    const std::string_view cell = Cell(field);
    std::uint32_t rgb = 0;
    // The length check comes before cell[0], which an empty cell does not have. Parse must then
    // use all six digits: "#FF8000" gives 0xFF8000.
    if (cell.size() != 7 || cell[0] != '#' || !Parse(cell.substr(1), rgb, 16))
        Fail(field, fmt::format("\"{}\" is not a colour like #RRGGBB", cell));
    return Color::Hex(rgb);
}

int TableRow::Choice(std::string_view field, std::initializer_list<std::string_view> words) const {
    const auto found = std::ranges::find(words, Cell(field));
    if (found == words.end()) Fail(field, fmt::format("\"{}\" is none of {}", Cell(field), fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

void TableRow::Fail(std::string_view field, std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}, line {}, field \"{}\": {}", heading_->file, line_, field, problem));
}

std::vector<TableRow> ParseTable(std::string file, std::string_view text,
                                 std::initializer_list<std::string_view> fields) {
    TableRow row;
    // Each row copied from `row` shares this heading and keeps it alive. The names are copied into
    // strings, so rows may outlive `fields` and the text behind it.
    row.heading_.reset(new TableRow::Heading{file, {fields.begin(), fields.end()}});
    std::vector<TableRow> rows;
    bool headed = false;
    for (const std::string& line : SplitLines(text)) {
        // Counted before any line is passed over, so that messages match the file as an editor
        // shows it.
        ++row.line_;
        if (line.empty() || line.starts_with("# ")) continue;
        row.cells_ = Split(line, '\t');
        if (!headed) {
            // The first line that is neither empty nor a comment has to be the heading. If it
            // differs, the loop stops there and line_ still holds its number for the error below.
            headed = row.cells_ == row.heading_->fields;
            if (!headed) break;
            continue;
        }
        // A tab after the last field already makes one cell too many, even with nothing behind it.
        if (row.cells_.size() > fields.size())
            row.Fail(row.heading_->fields.back(), "more cells follow the last field");
        // With four fields, a row of two cells gains two empty ones, for which IsBlank is true.
        row.cells_.resize(fields.size());
        rows.push_back(row);
    }
    // Text that holds no heading at all ends here too.
    if (!headed)
        throw std::runtime_error(
            fmt::format("{}, line {}: the fields must be {}", file, row.line_, fmt::join(fields, ", ")));
    return rows;
}

std::vector<TableRow> LoadTable(const std::filesystem::path& path, std::initializer_list<std::string_view> fields) {
    return ParseTable(("assets" / path).string(), ReadAsset(path), fields);
}

std::string ReadAsset(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadFile(AssetFolder() / path);
    if (!text) throw std::runtime_error(("assets" / path).string() + " cannot be read");
    // The local is the optional, not the string, so without the move the text would be copied.
    return std::move(*text);
}

}  // namespace kiramo
