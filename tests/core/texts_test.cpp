/*
 * Looks up words by key, chooses the language, reads name lists, and checks which texts and
 * pictures the widgets show. Localize holds the word and name tables and the current language, and
 * has to exist before names are asked for. The list readers and the dictionary are reached through
 * static members, so what one call loads is there for the later ones.
 */
#include "core/text/character_name.h"
#include "core/text/localize.h"
#include "core/text/localize_ui.h"
#include "core/text/text_manager.h"
#include "core/text/text_readers.h"
#include "platform/storage/files.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::ElementsAre;

Localize& MakeLocalize() {
    return SceneObject::Create("Localize").Add<Localize>();
}

using Texts = EngineTest;

TEST_F(Texts, TheFirstRowWithExactlyTheKeyDecides) {
    Localize& localize = MakeLocalize();
    // The first column is the key and the third the shown text. The first matching row decides
    // even when its text is empty: "blank" then gives back the key, not "second". An empty key
    // gives an empty text although a row has it.
    localize.word = {
        {"", "", "never"}, {"Trophy ", "unread", "Prize ["}, {"blank", "unread", ""}, {"blank", "", "second"}};
    const std::pair<const char*, const char*> cases[] = {
        {"Trophy ", "Prize ["}, {"Trophy", "Trophy"}, {"trophy ", "trophy "}, {"blank", "blank"}, {"", ""}};
    for (const auto& [key, text] : cases) EXPECT_EQ(localize.FindKey(key), text);
    EXPECT_EQ(localize.FindChat("Trophy "), "Trophy ") << "the tables are separate";
}

TEST_F(Texts, TheSystemLanguageHoldsUntilOneIsSaved) {
    settings.device.language = LanguageName("zh", "CN");
    Restart();
    Localize& localize = MakeLocalize();
    EXPECT_EQ(localize.CurrentLanguage, "ChineseSimplified");
    // The device still reports Chinese after the next restart, so Japanese can come only from the
    // saved choice.
    localize.ChangeLanguage("Japanese");
    Restart();
    EXPECT_EQ(MakeLocalize().CurrentLanguage, "Japanese");

    // Held as a Ref, which turns false once its component is gone: a second Localize does not
    // survive the frame.
    const Ref<Localize> second = MakeLocalize();
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(Texts, NamesComeFromTheListsColumnOrElseFromTheNameTable) {
    Localize& localize = MakeLocalize();
    localize.Name = {{"星禾", "", "Seika"}};
    const std::filesystem::path list = folder.Path() / "names";
    // The two lines end differently, the first has a column too many and the second has one too
    // few. The readers are given the path without ".txt".
    ASSERT_TRUE(WriteFile(list.string() + ".txt", "Aoi\t葵\textra\r\nRen\n"));
    TSVReader::TsvRead(list.string());
    EXPECT_EQ(ShownCharacterName(1, "星禾", false), "Aoi");
    EXPECT_EQ(ShownCharacterName(1, "星禾", true), "星禾");
    EXPECT_EQ(ShownCharacterName(-1, "星禾", true), "Seika");

    localize.CurrentLanguage = "Japanese";
    // Row 2 exists but has no second column, and 0 and 3 name no row with a Japanese name; all of
    // them fall back to the name table.
    for (const int unlisted : {0, 2, 3}) EXPECT_EQ(ShownCharacterName(unlisted, "星禾", false), "Seika");
    TSVReader::TsvRead(list.string());
    EXPECT_EQ(TSVReader::tsvDatas->size(), 4u);
    EXPECT_EQ(ShownCharacterName(1, "星禾", false), "葵");

    CSVReader::CsvRead(list.string());
    // The first line holds no comma, so it stays one field with its tabs, and without the carriage
    // return.
    EXPECT_THAT(CSVReader::csvDatas->front(), ElementsAre("Aoi\t葵\textra"));
}

TEST_F(Texts, TheDictionaryHoldsOneLanguageAndRefusesWhatItLacks) {
    TextManager::Init(TextManager::LANGUAGE::ENGLISH);
    EXPECT_EQ(TextManager::Get(TextManager::KEY::TALK), "Talk");
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    // 2 lies outside the two languages. The refused call leaves the Japanese texts in place, as
    // the next lookup shows.
    EXPECT_THAT([] { TextManager::Init(static_cast<TextManager::LANGUAGE>(2)); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("TextManager Init failed.")));
    EXPECT_EQ(TextManager::Get("RETURN"), "戻る");
    EXPECT_THROW(TextManager::Get("SING"), std::out_of_range);
}

TEST_F(Texts, AWidgetShowsItsVariantFromWakingOn) {
    using UiType = LocalizeUI::UiType;
    const SpritePtr face = Sprite::FromImage({1, 1}), pressed = Sprite::FromImage({1, 1});
    SceneObject& screen = SceneObject::Create("screen");
    // Kept inactive while it is built, so that the widgets wake only after their fields are filled
    // and their labels, pictures and buttons are added.
    screen.SetActive(false);
    const auto add = [&](UiType type) -> LocalizeUI& {
        LocalizeUI& widget = screen.AddChild("widget").Add<LocalizeUI>();
        widget.uiType = type;
        widget.strJp = "Start";
        widget.imageJp = widget.buttonOnJp = face;
        widget.mSpriteStateJp.pressed = pressed;
        return widget;
    };
    const Label& label = add(UiType::Text).Object().Add<Label>();
    add(UiType::Text);  // Without a label, which is no fault.
    const Picture& picture = add(UiType::Image).Object().Add<Picture>();
    Button& button = add(UiType::Button).Object().Add<Button>();
    button.picture = button.Object().Add<Picture>();
    LocalizeUI& pair = add(UiType::SceneObject);
    pair.objEng = screen.AddChild("english");
    pair.objJp = screen.AddChild("shown");
    // Starts as the reverse of what is expected, so the widget has to switch both objects. The
    // checks follow activation without a frame between, so the variant must be in place on waking.
    pair.objJp->SetActive(false);

    screen.SetActive(true);
    EXPECT_EQ(label.text, "Start");
    EXPECT_EQ(picture.sprite, face);
    EXPECT_EQ(std::pair(button.picture->sprite, button.sprites.pressed), std::pair(face, pressed));
    EXPECT_TRUE(pair.objJp->IsActive() && !pair.objEng->IsActive());
}

}  // namespace
}  // namespace kiramo
