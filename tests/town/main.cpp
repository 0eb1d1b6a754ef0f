#include "platform/app/desktop.h"
#include "play/script.h"
#include "town/town_walk.h"

// Opens the town in a window with a student to walk about or, given the arguments of kiramo-play, plays it from a
// script.
int main(int argc, char** argv) {
    using namespace kiramo;
    return argc > 1 ? RunPlayTool({argv + 1, argv + argc}, RegisterTownWalk)
                    : PlayOnDesktop("Kiramo town", RegisterTownWalk);
}
