/*
 * Checks text reading at two levels: tab-separated tables with typed cells, and the helpers that
 * decode UTF-8 and split text. The table tests give ParseTable a file name, a text and the
 * expected fields, then ask its rows for typed cells. A fault may show up in the parsing or in the
 * reading of a cell, and either way the message must name the place.
 */
#include "platform/storage/table.h"

#include "platform/system/text.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::ElementsAre;

TEST(Table, ReadsTypedCellsAndKeepsBlanksInTexts) {
    // The comment and the empty line give no row, and the lone CR after "yes" ends one. Tea has a
    // single cell, so its "hot" reads as false.
    const std::vector<TableRow> rows = ParseTable(
        "shop.tsv", "# Stock\r\nname\tprice\tshelf\tcolour\thot\r\n\r\nTrophy \\n\t-120\t1 2.5  3\t#FF8000\tyes\rTea\n",
        {"name", "price", "shelf", "colour", "hot"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text("name"), "Trophy \n");
    EXPECT_EQ(rows[0].Int("price"), -120);
    EXPECT_EQ(rows[0].Vector("shelf"), Vec3(1, 2.5f, 3));
    EXPECT_EQ(rows[0].Colour("colour"), Color::Hex(0xFF8000));
    EXPECT_TRUE(rows[0].Flag("hot"));
    EXPECT_FALSE(rows[1].Flag("hot"));
}

TEST(Table, ABadRowNamesItsFileLineAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"price\tweight\n\n12x\t1", "shop.tsv, line 3, field \"price\": \"12x\" is not a whole number"},
        {"price\tweight\n1\tnan", "shop.tsv, line 2, field \"weight\": \"nan\" is not a number"},
        {"price\tweight\n1", "shop.tsv, line 2, field \"weight\": one number is needed"},
        {"price\tweight\n1\t2\t3", "shop.tsv, line 2, field \"weight\": more cells follow the last field"},
        {"weight\tprice\n1\t2", "shop.tsv, line 1: the fields must be price, weight"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [text = text] {
            for (const TableRow& row : ParseTable("shop.tsv", text, {"price", "weight"})) {
                row.Int("price");
                row.Float("weight");
            }
        };
        EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
    }
}

TEST(Text, CountsCharactersNotBytesAndSurvivesMalformedOnes) {
    EXPECT_EQ(CharacterCount("天 2 ￥é😀"), 7);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("天 2 ￥é😀")), "天 2 ￥é😀");
    // The literal is split because the b would otherwise become part of the hex escape before it.
    EXPECT_EQ(DecodeUtf8("a\xE5\xA4"
                         "b\xC0\x80\x80\xF0"),
              U"a\uFFFDb\uFFFD\uFFFD\uFFFD");
}

TEST(Text, EveryKindOfLineBreakEndsOneLine) {
    EXPECT_THAT(SplitLines("a\nb\rc\r\n\nd\n"), ElementsAre("a", "b", "c", "", "d"));
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
}

}  // namespace
}  // namespace kiramo
