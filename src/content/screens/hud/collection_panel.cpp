/*
 * Lays out a pill of fixed size on its own canvas and hands its three labels to a
 * CollectionManager. That manager sits on the canvas, which stays active, while the panel it
 * receives starts switched off. The captions share one strip and are kept apart only by their
 * insets, so a new panel width means working all of them out again.
 */
#include "content/screens/hud/collection_panel.h"

#include "content/screens/kit/containers.h"
#include "content/screens/kit/pieces.h"
#include "content/screens/kit/skins.h"
#include "world/minigames/collection_manager.h"

namespace kiramo {

namespace {
using namespace Widgets;

constexpr int kPanelOrder = 790;  ///< Under the trophy toast.
const Vec2 kPanelSize{300, 50};
constexpr float kDot = 34;
const Color kMochi = Color::Hex(0xFFF8F0), kCheek = Color::Hex(0xF7A8B8);
}  // namespace

void BuildCollectionPanel(SceneObject& object) {
    SceneObject& canvas = MakeCanvas(object, kPanelOrder);
    SceneObject& panel = AddPicture(canvas, "Collection", Skins::Pill(), Theme::kMint, kPanelSize).Object();
    Of(panel).Dock(Anchor::kTop, {0, -150});  // Below the buttons along the top, and the trophy toast.
    // A mochi-chan's face: a white round with a pink cheek either side.
    Picture& face = AddPicture(panel, "Mochi", Skins::RoundFace(), kMochi, Vec2{kDot});
    Of(face).Pin(Anchor::kLeft, {kPanelSize.y / 2 + 2, 0});
    for (const float side : {-1.0f, 1.0f})
        Of(AddPicture(face.Object(), "Cheek", Skins::Pill(), kCheek, {8, 6})).Pin(Anchor::kCenter, {side * 9, -5});
    Label& title = AddCaption(panel, "", Theme::kBodyText, kWhite, {.left = 50, .right = 118});
    title.style.align = Anchor::kLeft;
    // The insets leave 300 - 182 - 62 = 56 units, ending at x 238. The maximum starts at 240, so
    // the facing alignments make the two read as one, such as 3/10.
    Label& count = AddCaption(panel, "0", Theme::kHeadingText, kWhite, {.left = 182, .right = 62});
    count.style.align = Anchor::kRight;
    Label& max = AddCaption(panel, "/10", Theme::kHeadingText, kWhite, {.left = 240, .right = 14});
    max.style.align = Anchor::kLeft;

    panel.SetActive(false);
    CollectionManager& manager = canvas.Add<CollectionManager>();
    manager.CollectionObj = panel;
    manager.titletxt = title;
    manager.Numtxt = count;
    manager.Maxtxt = max;
}

}  // namespace kiramo
