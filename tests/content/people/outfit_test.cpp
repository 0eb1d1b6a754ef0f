/*
 * Checks how tab-separated outfit rows are parsed and whether the game's own table covers what its
 * people need. The parsing tests hand ParseOutfits a heading and one or two rows as plain text, so
 * they need no engine. The table test runs on the engine fixture and searches what Outfits()
 * returns.
 */
#include "content/people/outfit.h"

#include <gmock/gmock.h>

#include "support/fixtures.h"

namespace kiramo::People {
namespace {

using testing::HasSubstr;

// Columns are separated by tabs, and errors quote these names, so renaming one here means changing
// the expected messages below.
constexpr std::string_view kHeading =
    "key\tbuilds\ttop\tsleeves\tbottom\tsocks\tdetails\ttop colour\tshirt colour\ttrim colour\tneck colour\t"
    "bottom colour\tsock colour\tshoe colour\n";
constexpr std::string_view kGoodRow =
    "sailor\tGirl\tsailor top\tlong\tpleated skirt\tknee\tcollar ribbon\t#FFFFFF\t#FFFFFF\t#223366\t#DD4455\t#223366\t"
    "#222222\t#443322\n";

TEST(Outfits, ARowSaysWhoCanWearItAndWhatItIsMadeOf) {
    const std::vector<Outfit> outfits = ParseOutfits("outfits.tsv", std::string(kHeading) + std::string(kGoodRow));
    ASSERT_EQ(outfits.size(), 1u);
    const Outfit& sailor = outfits[0];
    EXPECT_TRUE(sailor.Fits(Build::Girl));
    EXPECT_FALSE(sailor.Fits(Build::Boy));
    EXPECT_EQ(sailor.top, Outfit::Top::Sailor);
    EXPECT_TRUE(sailor.HasSkirt());
    EXPECT_TRUE(sailor.Has(Outfit::Ribbon));
    EXPECT_FALSE(sailor.Has(Outfit::Tie));
    // The neck colour appears nowhere else in the row, so reading the wrong column would show.
    EXPECT_EQ(sailor.neckColor, Color::Hex(0xDD4455));
}

TEST(Outfits, ABadRowNamesItsFileLineAndField) {
    const std::string good(kGoodRow);
    // Replaces the first match only, and the text must occur in the row, or replace throws.
    // "sailor top" skips the key, since a tab follows "sailor" there.
    const auto with = [&](std::string_view from, std::string_view to) {
        std::string row = good;
        row.replace(row.find(from), from.size(), to);
        return row;
    };
    // "Girl Dog" and "collar bowtie" each pair a valid word with an unknown one, so a single bad
    // word must spoil the field.
    const std::tuple<std::string, std::string> cases[] = {
        {with("Girl", "Girl Dog"), "field \"builds\""},
        {with("Girl", ""), "field \"builds\""},
        {with("sailor top", "kimono"), "field \"top\""},
        {with("pleated skirt", "kilt"), "field \"bottom\""},
        {with("collar ribbon", "collar bowtie"), "field \"details\""},
        {with("#DD4455", "red"), "field \"neck colour\""},
        {with("#443322", "#4433"), "field \"shoe colour\""},
        {good, "field \"key\""},  // The same key twice.
    };
    for (const auto& [second, field] : cases) {
        SCOPED_TRACE(second);
        // Caught by hand because the message itself is checked, not just that something is thrown.
        try {
            ParseOutfits("outfits.tsv", std::string(kHeading) + good + second);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("outfits.tsv, line 3, " + field));
        }
    }
}

using OutfitTableTest = EngineTest;

TEST_F(OutfitTableTest, EveryBuildHasSomethingToWearAndEachUniformIsThere) {
    for (const Build build : kBuilds)
        EXPECT_TRUE(std::ranges::any_of(Outfits(), [&](const Outfit& o) { return o.Fits(build); })) << BuildName(build);
    using enum Outfit::Top;
    const std::tuple<Build, Outfit::Top> uniforms[] = {
        {Build::Boy, Blazer}, {Build::Boy, HighCollar}, {Build::Girl, Blazer}, {Build::Girl, Sailor},
        {Build::Man, Suit},   {Build::Woman, Suit},     {Build::Man, Police},  {Build::Woman, Police},
        {Build::Man, Apron},  {Build::Woman, Apron}};
    // One outfit has to satisfy both conditions: a police top that fits only a man does not count
    // for a woman.
    for (const auto& [build, top] : uniforms)
        EXPECT_TRUE(std::ranges::any_of(Outfits(), [&](const Outfit& o) { return o.Fits(build) && o.top == top; }))
            << BuildName(build);
    // An unknown key must throw, not fall back to some other outfit.
    EXPECT_THROW(FindOutfit("no such outfit"), std::out_of_range);
}

}  // namespace
}  // namespace kiramo::People
