#include "platform/system/window.h"

#include <string>

#include <SDL.h>

#include "platform/input/internal/window_events.h"
#include "platform/system/log.h"
#include "platform/system/low_memory.h"
#include "platform/system/screen.h"

#ifdef __SANITIZE_ADDRESS__
/// The OpenGL driver keeps a few tables for as long as it is loaded. Unloading it with the window would lose the
/// pointers to them, and the leak check would blame every run that draws. So libraries stay loaded to the end.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace kiramo {

namespace {
constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;

bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}
}  // namespace

struct Window::Handles {
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void ReportSize() const {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        Screen::SetSize(width, height);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(Kind kind, const char* title, int width, int height) : handles_(std::make_unique<Handles>()) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (kind == Kind::Desktop && !HasDisplay()))
        throw MissingRequirement("There is no display to open a window on: start the game from a desktop.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The world is drawn into a picture with a depth of its own, and only shown in the window: a depth buffer the
    // size of the window would lie unused.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    handles_->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (handles_->window) handles_->context = SDL_GL_CreateContext(handles_->window);
    if (!handles_->context)
        throw MissingRequirement(
            "OpenGL ES 3.0 is not available: install the packages libgles2, libegl-mesa0 and libgl1-mesa-dri.");

    if (kind == Kind::Desktop) SDL_SetWindowMinimumSize(handles_->window, kMinWidth, kMinHeight);
    handles_->ReportSize();
}

Window::~Window() = default;

bool Window::PollEvents() {
    bool open = true;
    WindowEvents::FollowTextField();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_APP_LOWMEMORY) LowMemoryWarning().Emit();
        WindowEvents::Forward(event, *handles_->window);
    }
    handles_->ReportSize();
    return open;
}

void Window::Present() {
    SDL_GL_SwapWindow(handles_->window);
}

}  // namespace kiramo
