/*
 * Builds two hidden dialogs of numbered answer buttons and connects each to the manager that uses
 * it. AddListPanel does the shared work and returns the canvas and the choice panel, which
 * BuildItemMenus stores in the manager. Each manager sits on an object of its own, so it stays
 * active while its canvas is switched off.
 */
#include "content/screens/hud/item_menus.h"

#include <string>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "conversation/items/item_list_manager.h"
#include "conversation/sentakusi_command_manager.h"
#include "conversation/shops/shopping.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace kiramo {

namespace {
using namespace Widgets;

constexpr int kPanelsOrder = 20;
/// More than a bag holds, for things picked up go past its limit; a shop's list is never longer.
constexpr int kListButtons = 12;
const Vec2 kPanelSize{520, 380};
constexpr float kListHeight = 300, kButtonWidth = 440;

// Holds references into the dialog's scene objects and owns neither, so it is good only while that
// dialog exists.
struct ListPanel {
    SceneObject& canvas;
    SentakusiCommandManager& choices;
};

/// A titled dialog whose body is a scrolling list of numbered answer buttons; its close button stores 0.
ListPanel AddListPanel(const std::string& object, const std::string& title, const Color& color) {
    const Dialog dialog = AddDialog(SceneObject::Create(object), title, kPanelSize, kPanelsOrder, color);
    // Writes 0 straight into the hub's field instead of going through a ButtonSentakuSi, and does
    // nothing while there is no hub.
    dialog.close.clicked.Listen(dialog.close, [] {
        if (SystemManager::Instance) SystemManager::Instance->ChoiceSentakusi = 0;
    });
    const List list = AddList(dialog.body, "List", {0, kListHeight});
    SentakusiCommandManager& choices = dialog.panel.Add<SentakusiCommandManager>();
    for (int choice = 1; choice <= kListButtons; ++choice) {
        Button& button =
            AddButton(list.content, object + " " + std::to_string(choice), "", ButtonStyle::Plain, kButtonWidth);
        ButtonSentakuSi& answer = button.Object().Add<ButtonSentakuSi>();
        // The number is copied because the loop variable is gone by the time of a click; the
        // answer lives on in the scene.
        button.clicked.Listen(answer, [&answer, choice] { answer.OnSentakuPress(choice); });
        choices.Sentakusi.push_back(button.Object());
    }
    // Must follow the loop, so that all twelve buttons are in Sentakusi by then.
    choices.FindLabels();
    SceneObject& canvas = dialog.panel.Root();
    canvas.SetActive(false);
    return {canvas, choices};
}
}  // namespace

void BuildItemMenus() {
    const ListPanel items = AddListPanel("CanvasItemList", "Items", Theme::kMint);
    ItemListManager& itemMenu = SceneObject::Create("ItemListManager").Add<ItemListManager>();
    itemMenu.MenuObj = items.canvas;
    itemMenu.m_SentakusiCommand = items.choices;

    const ListPanel shop = AddListPanel("CanvasShopping", "Shop", Theme::kAmber);
    ShoppingSentakuManager& shopMenu = SceneObject::Create("ShoppingSentakuManager").Add<ShoppingSentakuManager>();
    shopMenu.MenuObj = shop.canvas;
    shopMenu.m_SentakusiCommand = shop.choices;
}

}  // namespace kiramo
