#pragma once

namespace kiramo::Ui {

/// How many pixels a finger may stray before its tap becomes a drag of the list or slider under it. 10 at first.
float DragThreshold();
void SetDragThreshold(float pixels);

/// Whether the pointer that Input reports is over a control or a blocking picture, or came down on one.
bool PointerOverControl();

}  // namespace kiramo::Ui
