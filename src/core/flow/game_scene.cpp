/*
 * Switches off two displays of the publisher's anti-addiction service on the first frame.
 */
#include "core/flow/game_scene.h"

#include "platform/publisher/game_entry.h"

namespace kiramo {

void GameScene::OnFirstFrame() {
    GameEntry::Antiaddiction().ShowLoadingPanel(false);
    GameEntry::Antiaddiction().CanvasLogEnable(false);
}

}  // namespace kiramo
