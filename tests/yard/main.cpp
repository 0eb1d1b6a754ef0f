#include "platform/app/desktop.h"
#include "play/script.h"
#include "yard/yard.h"

// Opens the yard in a window or, given the arguments of kiramo-play, plays it from a script.
int main(int argc, char** argv) {
    using namespace kiramo;
    return argc > 1 ? RunPlayTool({argv + 1, argv + argc}, RegisterYard) : PlayOnDesktop("Kiramo yard", RegisterYard);
}
