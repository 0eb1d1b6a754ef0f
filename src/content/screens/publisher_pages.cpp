/*
 * Builds a single dialog that serves as both the privacy page and the help page. From its waking
 * it listens to GameEntry::Ad().pageAsked; each event chooses the heading and the text and then
 * activates the object. Done and the close button both lead to Hide, which only deactivates it, so
 * the same dialog is there for the next request.
 */
#include "content/screens/publisher_pages.h"

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "core/flow/privacy_content.h"
#include "platform/publisher/game_entry.h"
#include "platform/ui/button.h"

namespace kiramo {

namespace {
constexpr int kPagesOrder = 900;  ///< Over the settings panels that ask for the pages.
constexpr float kTextWidth = 600;

constexpr const char* kServiceText =
    "Kiramo Campus Life plays entirely offline. There is no account, no shop and no online service behind it, so "
    "there is nobody to contact from inside the game, and nothing that needs it: rewards are given at once, and "
    "nothing is ever bought.\n\n"
    "If something goes wrong, the game's log (kiramo.log, in the same folder as the saves) says what the game did. "
    "Deleting that folder starts everything afresh.";

/// Shows the page that the library was asked for, on the dialog it sits on.
struct PublisherPageDialog final : Component {
    Ref<Label> title;
    Ref<Label> text;

    // The listener is set up on waking, before the object deactivates itself, because the object
    // then stays inactive until that very listener calls Show.
    void OnWake() override {
        GameEntry::Ad().pageAsked.Listen(*this, [this](AdComponent::Page page) { Show(page); });
        Object().SetActive(false);
    }

    // Any page but Privacy gets the help text. The labels are filled before the object is
    // activated, so the previous page's words don't show.
    void Show(AdComponent::Page page) {
        const bool privacy = page == AdComponent::Page::Privacy;
        title->text = privacy ? "Privacy" : "Help and contact";
        text->text = privacy ? PrivacyContent::str : kServiceText;
        Object().SetActive(true);
    }

    void Hide() { Object().SetActive(false); }
};
}  // namespace

void BuildPublisherPages(SceneObject& object) {
    using namespace Widgets;
    const Dialog dialog = AddDialog(object, "Privacy", {680, 0}, kPagesOrder);
    // The list is 640 wide, 40 more than the text's widest line, and keeps its height of 300
    // whichever text it holds.
    const List list = AddList(dialog.body, "PageScroll", {kTextWidth + 40, 300});
    Label& text = AddLabel(list.content, "PageText", "", Theme::kBodyText);
    Of(text).maxWidth = kTextWidth;
    Button& done = AddButton(dialog.body, "PageDone", "Done", ButtonStyle::Primary, 200);
    const Assembly assembly;  // So that it wakes with its labels known.
    PublisherPageDialog& pages = object.Add<PublisherPageDialog>();
    pages.title = dialog.title;
    pages.text = text;
    dialog.close.clicked.Bind(pages, &PublisherPageDialog::Hide);
    done.clicked.Bind(pages, &PublisherPageDialog::Hide);
}

}  // namespace kiramo
