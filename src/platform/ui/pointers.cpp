/*
 * Gives game code access to the input router's drag threshold and pointer state.
 */
#include "platform/ui/pointers.h"

#include "platform/input/input.h"
#include "platform/ui/internal/input_router.h"

namespace kiramo::Ui {

float DragThreshold() {
    return Service<InputRouter>().dragThreshold;
}

void SetDragThreshold(float pixels) {
    Service<InputRouter>().dragThreshold = pixels;
}

bool PointerOverControl() {
    // A press that began on the UI still counts after the pointer has left it.
    return Service<InputRouter>().FirstPointerBeganOnUi() || Arrangement().At(Input::PointerPosition()) != nullptr;
}

}  // namespace kiramo::Ui
