/*
 * Turns a table of clothes into Outfit values and finds them by key. ParseTable splits the text
 * into rows, and ReadOutfits turns them one by one into outfits through ReadOutfit and its
 * helpers, which report a bad field through the row's Fail. Outfits fills the shared list `loaded`
 * from the asset on first use, and FindOutfit searches that list, while ParseOutfits works on
 * whatever text it is given and leaves the list alone.
 */
#include "content/people/outfit.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/storage/table.h"
#include "platform/system/per_run.h"
#include "platform/system/text.h"

namespace kiramo::People {

namespace {
constexpr std::string_view kTable = "People/outfits.tsv";

struct DetailWord {
    std::string_view word;
    Outfit::Detail detail;
};
// OnePiece, Hood and Slippers have no word here, so a row that names one fails as an unknown
// detail.
constexpr DetailWord kDetailWords[] = {
    {"collar", Outfit::Collar}, {"lapels", Outfit::Lapels},   {"ribbon", Outfit::Ribbon},
    {"tie", Outfit::Tie},       {"buttons", Outfit::Buttons}, {"badge", Outfit::Badge},
    {"belt", Outfit::Belt},     {"pockets", Outfit::Pockets}, {"cuffs", Outfit::Cuffs},
};

// Words must match BuildName to the letter: "Boy Girl" gives two builds, "boy" fails.
std::vector<Build> ReadBuilds(const TableRow& row) {
    std::vector<Build> builds;
    for (const std::string& word : Split(row.Text("builds"), ' ')) {
        if (word.empty()) continue;
        const auto build = std::ranges::find(kBuilds, word, BuildName);
        // Fail must not return, since `build` is dereferenced below. The message lists the builds
        // by hand and has to grow with kBuilds.
        if (build == kBuilds.end())
            row.Fail("builds", fmt::format("\"{}\" is none of Boy, Girl, Man, Woman, Child", word));
        builds.push_back(*build);
    }
    if (builds.empty()) row.Fail("builds", "no build can wear it");
    return builds;
}

// Each word sets its bit: "tie belt" gives 8 | 64 = 72. A repeated word changes nothing, and a
// field without words gives 0.
std::uint16_t ReadDetails(const TableRow& row) {
    std::uint16_t details = 0;
    for (const std::string& word : Split(row.Text("details"), ' ')) {
        if (word.empty()) continue;
        const auto known = std::ranges::find(kDetailWords, word, &DetailWord::word);
        if (known == std::end(kDetailWords)) row.Fail("details", fmt::format("there is no detail \"{}\"", word));
        details |= known->detail;
    }
    return details;
}

Outfit ReadOutfit(const TableRow& row) {
    using enum Outfit::Top;
    using enum Outfit::Bottom;
    Outfit outfit;
    outfit.key = row.Text("key");
    if (outfit.key.empty()) row.Fail("key", "it is empty");
    outfit.builds = ReadBuilds(row);
    // Choice gives the index of the word it finds, so both lists must keep the same order: "polo
    // shirt" is index 4, and kTops[4] is Polo. The bottoms and socks below pair up in the same
    // way.
    constexpr Outfit::Top kTops[] = {Blazer, Sailor, HighCollar, TShirt, Polo, Suit, Police, Apron};
    outfit.top = kTops[row.Choice("top", {"blazer", "sailor top", "high-collar jacket", "T-shirt", "polo shirt",
                                          "suit jacket", "police jacket", "apron"})];
    outfit.sleeves = row.Choice("sleeves", {"long", "short"}) == 0 ? Outfit::Sleeves::Long : Outfit::Sleeves::Short;
    constexpr Outfit::Bottom kBottoms[] = {Trousers,   PleatedSkirt,  StraightSkirt,
                                           KneeShorts, TrackTrousers, SwimShorts};
    outfit.bottom = kBottoms[row.Choice(
        "bottom", {"trousers", "pleated skirt", "straight skirt", "knee shorts", "track trousers", "swim shorts"})];
    constexpr Outfit::Socks kSocks[] = {Outfit::Socks::Ankle, Outfit::Socks::Knee, Outfit::Socks::Tights};
    outfit.socks = kSocks[row.Choice("socks", {"ankle", "knee", "tights"})];
    outfit.details = ReadDetails(row);
    outfit.topColor = row.Colour("top colour");
    outfit.shirtColor = row.Colour("shirt colour");
    outfit.trimColor = row.Colour("trim colour");
    outfit.neckColor = row.Colour("neck colour");
    outfit.bottomColor = row.Colour("bottom colour");
    outfit.sockColor = row.Colour("sock colour");
    outfit.shoeColor = row.Colour("shoe colour");
    return outfit;
}

std::vector<Outfit> ReadOutfits(const std::vector<TableRow>& rows) {
    std::vector<Outfit> outfits;
    std::set<std::string> keys;
    for (const TableRow& row : rows) {
        outfits.push_back(ReadOutfit(row));
        // FindOutfit stops at the first match, so a second row with the same key could never be
        // found by it.
        if (!keys.insert(outfits.back().key).second) row.Fail("key", "an earlier row has the same");
    }
    return outfits;
}

PerRun<std::vector<Outfit>> loaded;

}  // namespace

bool Outfit::Fits(Build build) const {
    return std::ranges::find(builds, build) != builds.end();
}

std::vector<Outfit> ParseOutfits(std::string file, std::string_view text) {
    return ReadOutfits(
        ParseTable(std::move(file), text,
                   {"key", "builds", "top", "sleeves", "bottom", "socks", "details", "top colour", "shirt colour",
                    "trim colour", "neck colour", "bottom colour", "sock colour", "shoe colour"}));
}

const std::vector<Outfit>& Outfits() {
    // An empty list means not read yet. It is assigned only once the whole table has parsed, so
    // after a throw the next call tries again.
    if (loaded->empty()) *loaded = ParseOutfits("assets/" + std::string(kTable), ReadAsset(kTable));
    return *loaded;
}

const Outfit& FindOutfit(std::string_view key) {
    const std::vector<Outfit>& outfits = Outfits();
    const auto found = std::ranges::find(outfits, key, &Outfit::key);
    if (found == outfits.end()) throw std::out_of_range(fmt::format("there is no outfit \"{}\"", key));
    return *found;
}

}  // namespace kiramo::People
