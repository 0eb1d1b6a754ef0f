/*
 * Passes each screen event on to the linked component, if one is set.
 */
#include "characters/is_render_enable_on.h"

namespace kiramo {

void IsRenderEnableON::OnShown() {
    if (mAnimeRotate) mAnimeRotate->SetEnabled(true);
}

void IsRenderEnableON::OnHidden() {
    if (mAnimeRotate) mAnimeRotate->SetEnabled(false);
}

}  // namespace kiramo
