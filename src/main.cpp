/*
 * Starts the game on the desktop with its title and content.
 */
#include "content/content.h"
#include "platform/app/desktop.h"

int main() {
    return kiramo::PlayOnDesktop("Kiramo Campus Life", kiramo::RegisterContent);
}
