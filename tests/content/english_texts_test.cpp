// With English as the language, no Japanese source sentence may reach the screen: every key that the game looks up
// needs a row in the table it is looked up in. The keys are gathered from the game's own sources.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "content/text_tables.h"
#include "core/text/localize.h"
#include "core/trophies/trophy.h"
#include "platform/storage/table.h"
#include "platform/system/folders.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// The finders and the game's own wrappers of them, with the table each searches.
const std::map<std::string, Localize::Table Localize::*> kFinders{
    {"FindKey", &Localize::word},          {"FindWord", &Localize::word}, {"ShowSystemMessage", &Localize::word},
    {"FindChat", &Localize::chat},         {"FindName", &Localize::Name}, {"FindDamage", &Localize::Damage},
    {"FindDie", &Localize::Die},           {"FindShop", &Localize::shop}, {"FindAisatu", &Localize::Aisatu},
    {"FindEvent", &Localize::EventNotice},
};

/// Japanese or Chinese texts that are shown as they stand, without a lookup.
const std::set<std::string> kShownAsTheyStand{
    "天 ",
    " ￥ ",
    " - ￥",
    "(日) ",
    "(月) ",
    "(火) ",
    "(水) ",
    "(木) ",
    "(金) ",
    "(土) ",  // the HUD clock
    "加载中 ",
    "。",
    "加载完成",
    "请等待...",                  // the loading screen
    " #キラモキャンパスライフ ",  // the shared picture
    "开",
    "关",
    " 开",
    " 关",  // the on and off marks of the crowd switches
    "米",   // after the view distance
    "NavMeshで移動してるよ！",
    "Gotoで移動してるよ！ ",
    "Gotoで移動してるよ！ 移動中(残り距離 {}) speed={}",
    "Gotoで移動してるよ！ 到着",  // the movement lines said only while a walk is being checked
    "止まれ",
    "神社",  // painted on signs
    "枕草子",
    "春はあけぼの。\\nやうやう\\n白くなりゆく",
    "漢字",
    "季節\\n朝焼け\\n紫  雲",
    "文法",
    "名詞\\n動詞\\n形容詞",
    "宿題",
    "音読 三回\\nノート\\np.12",                      // chalk on the classrooms' boards
    "<color=white><size=11>【{}】{}</size></color>",  // a log line's colour
    "回復",
    "復活",
    "情報",
    "アルバイト",  // words looked for in the label of the talk menu's extra button, never shown
};

struct Literal {
    std::string text;
    std::string finder;  ///< The call it is given to straight away, if any.
    std::string where;
};

/// Kana, kanji, and full-width letters and signs; the yen sign is at home in English too.
bool HasCjk(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
        if ((code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFDF)) return true;
        i += static_cast<std::size_t>(length);
    }
    return false;
}

/// The string literals of the game's code, leaving out comments and log lines, which carry no text for the screen.
std::vector<Literal> GameLiterals() {
    const std::filesystem::path sources = std::filesystem::canonical(AssetFolder()).parent_path() / "src";
    const std::regex literal(R"re((\b\w+)?\s*\(?\s*"((?:[^"\\]|\\.)*)")re");
    std::vector<Literal> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        if (std::filesystem::relative(path, sources).begin()->string() == "platform") continue;  // No game texts.
        std::ifstream file(path);
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            const std::size_t code = line.find_first_not_of(" \t");
            if (code == std::string::npos || line.compare(code, 2, "//") == 0 ||
                line.find("Log::") != std::string::npos)
                continue;
            if (const std::size_t comment = line.find(" //"); comment != std::string::npos) line.erase(comment);
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
                found.push_back({(*it)[2], (*it)[1], fmt::format("{}:{}", path.filename().string(), number)});
        }
    }
    return found;
}

bool HasRow(const Localize::Table& table, const std::string& key) {
    return std::ranges::any_of(table, [&](const Localize::Word& word) { return word.Key == key; });
}

using EnglishTexts = EngineTest;

TEST_F(EnglishTexts, EveryKeyThatTheGameLooksUpHasARowInItsTable) {
    Localize& localize = SceneObject::Create("Localize").Add<Localize>();
    LoadTextTables(localize);
    const Localize::Table Localize::*const kAll[] = {&Localize::word,   &Localize::chat,       &Localize::Name,
                                                     &Localize::Damage, &Localize::Die,        &Localize::shop,
                                                     &Localize::Aisatu, &Localize::EventNotice};

    const std::vector<Literal> literals = GameLiterals();
    ASSERT_GT(literals.size(), 1000u) << "the sources were not found";
    int lookedUp = 0;
    for (const Literal& literal : literals) {
        if (const auto finder = kFinders.find(literal.finder); finder != kFinders.end()) {
            ++lookedUp;
            EXPECT_TRUE(HasRow(localize.*finder->second, literal.text))
                << '"' << literal.text << "\" at " << literal.where << " has no row for " << literal.finder;
        } else if (HasCjk(literal.text) && !kShownAsTheyStand.contains(literal.text)) {
            // A key kept in a table of the code, such as a lesson's or a charm's, and looked up later.
            EXPECT_TRUE(std::ranges::any_of(kAll, [&](auto table) { return HasRow(localize.*table, literal.text); }))
                << '"' << literal.text << "\" at " << literal.where << " would show as it stands";
        }
    }
    EXPECT_GT(lookedUp, 5) << "the finders' calls were not recognised";

    for (int id = 0; id <= Trophy::kCount; ++id) {
        const std::string name{Trophy::NameOf(static_cast<Trophy::ID>(id))};
        EXPECT_TRUE(HasRow(localize.word, name)) << "the trophy " << name << " has no name";
    }
}

TEST_F(EnglishTexts, EveryRowOfTheTablesAndNamesIsEnglishOutsideTheJapaneseColumn) {
    Localize& localize = SceneObject::Create("Localize").Add<Localize>();
    LoadTextTables(localize);
    for (const Localize::Table& table : {localize.word, localize.chat, localize.Name, localize.Damage, localize.Die,
                                         localize.shop, localize.Aisatu, localize.EventNotice})
        for (const Localize::Word& row : table) EXPECT_FALSE(HasCjk(row.Japanese)) << row.Key;

    // Every language but Japanese shows the name list's first column.
    std::istringstream names(ReadAsset("Text/CharacterNameList.txt"));
    std::string line;
    for (int id = 1; std::getline(names, line); ++id)
        EXPECT_FALSE(HasCjk(line.substr(0, line.find('\t')))) << "character " << id << ": " << line;
}

}  // namespace
}  // namespace kiramo
