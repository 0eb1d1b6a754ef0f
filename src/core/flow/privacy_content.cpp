/*
 * Holds one fixed text and, when the component wakes, assigns it to the label on the same object;
 * an object without a label is left as it is.
 */
#include "core/flow/privacy_content.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

// The adjacent literals join into one string, so each piece carries its own trailing space or line
// break. The text names the stored files, so it has to change along with them.
const char* const PrivacyContent::str =
    "Kiramo Campus Life keeps everything on this computer. It sends nothing anywhere: it has no account, no "
    "advertising, no analytics and no online service, and it opens no connection to the internet.\n\n"
    "What it stores, all in the folder kiramo under your data folder (~/.local/share/kiramo unless XDG_DATA_HOME "
    "says otherwise):\n"
    "- preferences.db: your money, whether you have agreed to this notice and started a game, and what you have "
    "unlocked;\n"
    "- saves.db: your saved games and settings, such as the volumes and the language;\n"
    "- kiramo.log: a log of what the game did, to help find faults;\n"
    "- image.png, and pictures/photo-1.png and on: the photos you take.\n\n"
    "Nothing else is collected. To forget it all, delete that folder.";

void PrivacyContent::OnWake() {
    if (const Ref<Label> text = Object().Get<Label>()) text->text = str;
}

}  // namespace kiramo
