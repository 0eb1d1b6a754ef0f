#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/image.h"
#include "platform/system/device.h"

namespace kiramo {

class Renderer;
class Window;

struct EngineSettings {
    enum class Output {
        Window,     ///< A window on the desktop, with sound.
        Offscreen,  ///< Pictures on request; needs no display.
        None,       ///< Needs no OpenGL either. What is on screen is still worked out.
    };

    Output output = Output::Window;
    std::string title;
    int width = 1024;
    int height = 576;
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;
    DeviceInfo device;
};

/// Hands the memory that has been freed back to the system, rather than keeping it for what may be made next. For a
/// quiet moment: it walks the whole heap.
void GiveBackFreedMemory();

/// One run of the game: while it exists there is a world, and when it goes, all of the run's state goes with it.
/// Only one exists at a time.
class Engine {
public:
    /// Throws MissingRequirement when the machine lacks what the settings ask for.
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    /// Plays in the window, by the machine's clock, until the player closes it.
    void RunUntilClosed();
    /// Moves everything on by one frame that took `realSeconds`, without drawing it.
    void RunFrame(double realSeconds);

    bool CanDraw() const { return renderer_ != nullptr; }
    /// Draws the present state and returns the picture. Drawing changes nothing in the game.
    Image Capture();

private:
    /// Ends the run even when the engine's constructor throws.
    struct Run {
        Run();
        ~Run();
    };

    void TakeScreenshots();
    void Draw();

    Run run_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace kiramo
