#pragma once

#include <memory>

namespace kiramo {

/// An OpenGL ES 3.0 context and the surface it draws on: a window on the desktop, or one that no one sees.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws MissingRequirement where there is no display or no OpenGL ES.
    Window(Kind kind, const char* title, int width, int height);
    ~Window();

    /// Passes on what the player has done since the last call. False once the window has been closed.
    bool PollEvents();
    void Present();

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace kiramo
