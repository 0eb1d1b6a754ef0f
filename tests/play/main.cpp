/*
 * Runs the play tool on the arguments after the program name; its result is the exit code.
 */
#include "play/script.h"

int main(int argc, char** argv) {
    return kiramo::RunPlayTool({argv + 1, argv + argc}, kiramo::RegisterContent);
}
