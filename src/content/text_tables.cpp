/*
 * Fills each Localize table from its own tab-separated file under Text/, keeping the rows in file
 * order. A row with a blank field or a repeated key is reported through its Fail.
 */
#include "content/text_tables.h"

#include <set>

#include "core/text/localize.h"
#include "platform/storage/table.h"

namespace kiramo {

namespace {
Localize::Table LoadWords(const std::string& name) {
    Localize::Table words;
    std::set<std::string> keys;
    for (const TableRow& row : LoadTable("Text/" + name + ".tsv", {"key", "text"})) {
        for (const char* field : {"key", "text"})
            if (row.IsBlank(field)) row.Fail(field, "it is empty");
        // The insertion fails on a key already seen, so the later row is the one reported. The set
        // is new for each file: two tables may share a key.
        if (!keys.insert(row.Text("key")).second) row.Fail("key", "an earlier row has the same");
        words.push_back({.Key = row.Text("key"), .Japanese = row.Text("text")});
    }
    return words;
}
}  // namespace

void LoadTextTables(Localize& localize) {
    localize.word = LoadWords("words");
    localize.chat = LoadWords("chat");
    localize.Name = LoadWords("names");
    localize.Damage = LoadWords("damage");
    localize.Die = LoadWords("knockout");
    localize.shop = LoadWords("shop");
    localize.Aisatu = LoadWords("greetings");
    localize.EventNotice = LoadWords("events");
}

}  // namespace kiramo
