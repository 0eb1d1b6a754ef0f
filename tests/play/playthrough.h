#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "platform/app/engine.h"
#include "platform/math/random.h"
#include "play/temporary_folder.h"

namespace kiramo {

/// Something that a player could not have done, or a fault in the game.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    bool draw = false;  ///< Only Shot and Picture need it.
    std::uint64_t seed = 1;
    int width = 1024;
    int height = 576;
    std::filesystem::path dataFolder;  ///< A temporary one when empty.
    void (*registerContent)() = RegisterContent;
};

/// Plays the game from scene 0 in frames of 1/30 s, as fast as it can, through the same input path as the window.
/// Whatever cannot be done, and any fault in the game, throws PlayError.
///
/// A control is named by its object's name or by its label. Distances are in the UI's units, x right and y up.
class Playthrough {
public:
    explicit Playthrough(PlayOptions options = {});
    /// Ends the run, and notices faults on the way out; the run is over even when it throws. Only Restart may follow.
    void Quit();
    /// Quits and starts again on the same data folder.
    Playthrough& Restart();

    void Wait(float seconds);
    void RunFrames(int count);

    /// Touches the control where it is on screen, scrolling to it if need be.
    void Tap(const std::string& name) { Hold(name, 0); }
    /// Taps the control only if a touch would reach it now, as an answer to a question that is asked only sometimes.
    void TapIfShown(const std::string& name);
    void Hold(const std::string& name, float seconds);
    /// A finger that stays down until Release.
    void Press(const std::string& name);
    void Release(const std::string& name);
    /// Moves the finger that Press has on the control and leaves it down, or else drags with a finger of its own.
    void Drag(const std::string& name, const Vec2& distance);
    /// Holds the move stick over, each way from -1 to 1.
    void Stick(const Vec2& deflection, float seconds);
    /// A finger put down on the screen, wherever it is and whatever lies there, slid and lifted. `from` is a fraction
    /// of the screen from its bottom left; `pixels` is how far it slides.
    void Swipe(const Vec2& from, const Vec2& pixels);
    /// Drags on the look pad.
    void Look(const Vec2& distance);
    /// Into the text field that has the keyboard.
    void Type(std::string_view text);
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    /// A short cut: sets the town's time of day and has everyone re-plan. Only in the town.
    void SetClock(int hours, int minutes);
    /// A short cut: puts the player 1 m in front of the character of that ID, facing it.
    void Face(int id);
    /// Taps its way from start-up into the town: agreeing if asked, then New Game, or Continue for LoadGame.
    void NewGame();
    void LoadGame();
    /// A short cut: puts the character tagged "Player" there, facing `yaw` degrees, with the camera behind it.
    void Place(const Vec3& position, float yaw);
    /// Touches, sticks, drags and keys, which follow from `seed` and leave the game's own random numbers alone.
    void PlayAtRandom(std::uint64_t seed, float seconds);
    /// Has `watch` called after every frame from now on, in place of the one before; it may throw PlayError to end
    /// the run. None when empty.
    void Watch(std::function<void()> watch) { watch_ = std::move(watch); }

    Image Picture();
    void Shot(const std::filesystem::path& file);
    /// All that are visible.
    std::vector<std::string> Texts() const;
    /// The names of all that a touch would reach now.
    std::vector<std::string> Controls() const;
    /// One line of JSON.
    std::string State() const;

private:
    struct Finger {
        int id = 0;
        Vec2 pixel;
        float pixelsPerUnit = 1;
    };

    /// Runs no frame.
    Finger PutDown(const Vec2& pixel);
    Finger Touch(const std::string& name);
    void Slide(Finger& finger, const Vec2& pixels);
    void Lift(const Finger& finger);
    void ActAtRandom(RandomSource& random);
    void PressKeyAtRandom(RandomSource& random);

    PlayOptions options_;
    std::unique_ptr<TemporaryFolder> temporaryFolder_;
    std::unique_ptr<Engine> engine_;
    std::map<std::string, Finger> pressed_;
    int fingersUsed_ = 0;
    std::function<void()> watch_;
};

}  // namespace kiramo
