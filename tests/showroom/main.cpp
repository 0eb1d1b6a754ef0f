#include "platform/app/desktop.h"
#include "play/script.h"
#include "showroom/showroom.h"

// Opens the showroom in a window or, given the arguments of kiramo-play, plays it from a script.
int main(int argc, char** argv) {
    using namespace kiramo;
    return argc > 1 ? RunPlayTool({argv + 1, argv + argc}, RegisterShowroom)
                    : PlayOnDesktop("Kiramo showroom", RegisterShowroom);
}
