/*
 * Checks the character name table row by row, then looks a few names up through ShownCharacterName
 * in two languages.
 */
#include <set>

#include "core/text/character_name.h"
#include "core/text/localize.h"
#include "core/text/text_readers.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using CharacterNameList = EngineTest;

TEST_F(CharacterNameList, EveryCharacterHasOneUniqueNameInEachLanguage) {
    TSVReader::TsvRead("Text/CharacterNameList");
    const TextRows& rows = *TSVReader::tsvDatas;
    // An ASSERT, since rows[148] further down would read past the end of a shorter table.
    ASSERT_EQ(rows.size(), 149u);
    std::set<std::string> english, japanese;
    for (const std::vector<std::string>& row : rows) {
        ASSERT_EQ(row.size(), 2u) << row.front();
        EXPECT_FALSE(row[0].empty() || row[1].empty());
        EXPECT_TRUE(english.insert(row[0]).second) << row[0] << " comes twice";
        EXPECT_TRUE(japanese.insert(row[1]).second) << row[1] << " comes twice";
    }

    Localize& localize = SceneObject::Create("Localize").Add<Localize>();
    localize.CurrentLanguage = "English";
    EXPECT_EQ(ShownCharacterName(1, "", false), "Aoi Sato");
    EXPECT_EQ(ShownCharacterName(144, "", false), "Mugi the Butler Cat");
    localize.CurrentLanguage = "Japanese";
    EXPECT_EQ(ShownCharacterName(1, "", false), "佐藤葵");
    // Ids count from 1 while rows count from 0, so id 149 is rows[148], the last row, and column 1
    // holds the Japanese name.
    EXPECT_EQ(ShownCharacterName(149, "", false), rows[148][1]);
}

}  // namespace
}  // namespace kiramo
