/*
 * Drives the real game by feeding touches and keys to RawInput and stepping the engine frame by
 * frame. Actions on a named control go through Touch, which finds a spot a finger would reach, and
 * then Slide and Lift, while Press keeps its finger in pressed_ for a later Drag or Release. Time
 * passes only in RunFrames, which looks for faults after each frame, so nearly every action can
 * throw PlayError part way through. Restart has to build the engine before anything else can run,
 * and Quit takes it down again. The town's own short cuts and state are left to TownPlay.
 */
#include "play/playthrough.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/input/raw_input.h"
#include "platform/math/random.h"
#include "platform/render/graphics.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/log.h"
#include "platform/system/screen.h"
#include "platform/ui/inspect.h"
#include "platform/ui/look_pad.h"
#include "platform/ui/text_field.h"
#include "platform/ui/touch_stick.h"
#include "play/town_play.h"

namespace kiramo {

namespace {
constexpr int kFramesPerSecond = 30;
constexpr int kFramesInADrag = 6;
/// The finger rests before it lifts, so that a list stays where it was dragged and does not fly on.
constexpr int kFramesAtRest = 4;

// Rounds to the nearest frame, so 0.5 s is 15 frames and 0.01 s is none. Callers that need at
// least one frame must see to it themselves.
int FramesIn(float seconds) {
    return RoundToInt(seconds * kFramesPerSecond);
}

bool IsReachable(const Ref<Control>& control) {
    return Ui::TouchPoint(*control).has_value();
}

std::vector<Ref<Control>> ReachableControls() {
    std::vector<Ref<Control>> controls = Ui::ShownControls();
    std::erase_if(controls, std::not_fn(IsReachable));
    return controls;
}

/// The first on screen of type `T` that `fits`, or empty.
template <class T, class Fits>
Ref<T> FindReachable(Fits fits) {
    // The reach test comes last, so it is made only for controls of the right type that fit.
    for (const Ref<Control>& control : Ui::ShownControls())
        if (T* typed = dynamic_cast<T*>(control.Get()); typed && fits(*typed) && IsReachable(control)) return typed;
    return {};
}

// Other sticks may be on screen, so the one that moves the player is told by its horizontal axis.
Ref<TouchStick> MoveStick() {
    return FindReachable<TouchStick>([](const TouchStick& stick) { return stick.xAxis == "Horizontal"; });
}

/// Those with this object name, then those with this label.
std::vector<Ref<Control>> ControlsCalled(const std::string& name) {
    std::vector<Ref<Control>> named, labelled;
    for (const Ref<Control>& control : Ui::ShownControls()) {
        if (control->Object().name == name)
            named.push_back(control);
        else if (Ui::CaptionOf(*control) == name)
            labelled.push_back(control);
    }
    // Object names go ahead of labels, so when one control's label equals another's object name,
    // Touch tries the one with the object name first.
    named.insert(named.end(), labelled.begin(), labelled.end());
    return named;
}

void CheckForFaults() {
    if (Faults::Count() > 0) throw PlayError(fmt::format("the game met a fault: {}", Faults::All().front()));
}

void CheckKey(std::string_view key) {
    if (!RawInput::IsKeyName(key)) throw PlayError(fmt::format("there is no key \"{}\"", key));
}
}  // namespace

Playthrough::Playthrough(PlayOptions options) : options_(std::move(options)) {
    // The temporary folder belongs to this object and not to the engine, so what the game saves
    // there is still found after a Restart.
    if (options_.dataFolder.empty()) {
        temporaryFolder_ = std::make_unique<TemporaryFolder>();
        options_.dataFolder = temporaryFolder_->Path();
    }
    Restart();
}

Playthrough& Playthrough::Restart() {
    using Output = EngineSettings::Output;
    // The old engine must be gone before a new one is made. If Quit throws for a fault, no new
    // engine is built and the run stays ended.
    Quit();
    engine_ = std::make_unique<Engine>(EngineSettings{.output = options_.draw ? Output::Offscreen : Output::None,
                                                      .width = options_.width,
                                                      .height = options_.height,
                                                      .seed = options_.seed,
                                                      .dataFolder = options_.dataFolder});
    // Registered before scene 0 loads, so that the scene can find its content.
    options_.registerContent();
    Scenes::Load(0);
    RunFrames(2);  // One to load the scene, and its own first.
    return *this;
}

void Playthrough::Quit() {
    if (!engine_) return;
    // Destroyed while the engine still stands and before the check, so that faults met in the
    // teardown are noticed too.
    SceneLoop::DestroyEverything();
    std::optional<PlayError> fault;
    try {
        CheckForFaults();
    } catch (const PlayError& error) {
        // Kept rather than thrown at once, so that the fingers are forgotten and the engine is
        // released first. A second Quit then finds no engine and returns.
        fault = error;
    }
    pressed_.clear();
    engine_.reset();
    if (fault) throw *fault;
}

void Playthrough::Wait(float seconds) {
    RunFrames(FramesIn(seconds));
}

void Playthrough::RunFrames(int count) {
    // A count of zero or less runs nothing, which Hold relies on for a tap.
    for (int frame = 0; frame < count; ++frame) {
        engine_->RunFrame(1.0 / kFramesPerSecond);
        // Checked before the watcher is called, so a watcher never sees a frame that ended in a
        // fault.
        CheckForFaults();
        if (watch_) watch_();
    }
}

void Playthrough::Hold(const std::string& name, float seconds) {
    const Finger finger = Touch(name);
    // Touch has already run one frame with the finger down. Holding for 0.5 s is thus 1 + 14
    // frames, and a tap of 0 s asks for -1 more and lifts after that single frame.
    RunFrames(FramesIn(seconds) - 1);
    Lift(finger);
}

void Playthrough::Press(const std::string& name) {
    const Finger finger = Touch(name);
    pressed_[name] = finger;
}

void Playthrough::Release(const std::string& name) {
    // The name is freed before the finger lifts, so it can be pressed again even if a frame of the
    // lift throws.
    const auto held = pressed_.extract(name);
    if (!held) throw PlayError(fmt::format("\"{}\" is not pressed", name));
    Lift(held.mapped());
}

void Playthrough::Drag(const std::string& name, const Vec2& distance) {
    const bool ownFinger = !pressed_.contains(name);
    if (ownFinger) Press(name);
    // A reference into the map, so that Slide records where the finger ends up and the next Drag
    // of a held control goes on from there.
    Finger& finger = pressed_.at(name);
    Slide(finger, distance * finger.pixelsPerUnit);
    if (!ownFinger) return;
    RunFrames(kFramesAtRest);
    Release(name);
}

void Playthrough::Stick(const Vec2& deflection, float seconds) {
    const Ref<TouchStick> stick = MoveStick();
    if (!stick) throw PlayError("there is no move stick on screen");
    // Comes down on the stick and moves out in the same frame, since the corners of its square may lie off it.
    const Finger finger = PutDown(*Ui::TouchPoint(*stick));
    RawInput::PointerMove(finger.id, stick->PixelAt(deflection));
    // At least one frame, or a very short push would be lifted before the game saw it.
    RunFrames(std::max(1, FramesIn(seconds)));
    Lift(finger);
}

void Playthrough::Swipe(const Vec2& from, const Vec2& pixels) {
    if (from.x < 0 || from.x > 1 || from.y < 0 || from.y > 1) throw PlayError("a swipe starts on the screen");
    // A fraction of 0.5 each way on a 1024 by 576 screen puts the finger at pixel 512, 288. The
    // slide is in pixels already and is not scaled.
    Finger finger = PutDown(from * Screen::Size());
    RunFrames(1);
    Slide(finger, pixels);
    Lift(finger);
}

void Playthrough::Look(const Vec2& distance) {
    const Ref<LookPad> pad = FindReachable<LookPad>([](const LookPad&) { return true; });
    if (!pad) throw PlayError("there is no look pad on screen");
    Finger finger = PutDown(*Ui::TouchPoint(*pad));
    Slide(finger, distance * Ui::PixelsPerUnit(*pad));
    Lift(finger);
}

void Playthrough::SetClock(int hours, int minutes) {
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        throw PlayError("the time is HH:MM, from 00:00 to 23:59");
    if (!TownPlay::SetClock(*this, hours, minutes)) throw PlayError("this scene has no clock to set");
    RunFrames(1);
}

void Playthrough::Face(int id) {
    TownPlay::Face(*this, id);
}

void Playthrough::TapIfShown(const std::string& name) {
    // Only object names are compared here, not labels, and a control that would first need
    // scrolling to is passed over.
    const std::vector<std::string> controls = Controls();
    if (std::ranges::find(controls, name) != controls.end()) Tap(name);
}

void Playthrough::NewGame() {
    TownPlay::IntoTown(*this, false);
}

void Playthrough::LoadGame() {
    TownPlay::IntoTown(*this, true);
}

void Playthrough::Place(const Vec3& position, float yaw) {
    const Ref<SceneObject> player = FindByTag("Player");
    if (!player) throw PlayError("there is no player to place");
    const Quat facing = FromEuler(0, yaw, 0);
    if (const Ref<CharacterMover> mover = player->Get<CharacterMover>()) {
        mover->SetPosition(position);
        mover->SetRotation(facing);
    } else {
        player->transform.SetPose(position, facing);
    }
    if (const Ref<FollowCamera> camera = FindFirst<FollowCamera>()) {
        // The camera is turned before it snaps, and keeps the pitch it had.
        camera->SetView(yaw, camera->Pitch());
        camera->Snap();
    }
    RunFrames(1);
}

void Playthrough::Type(std::string_view text) {
    if (!FindReachable<TextField>([](const TextField& field) { return field.IsEditing(); }))
        throw PlayError("no text field has the keyboard: tap one first");
    RawInput::Text(text);
    RunFrames(1);
}

void Playthrough::KeyDown(std::string_view key) {
    CheckKey(key);
    RawInput::KeyDown(key);
    RunFrames(1);
}

void Playthrough::KeyUp(std::string_view key) {
    CheckKey(key);
    RawInput::KeyUp(key);
    RunFrames(1);
}

void Playthrough::PlayAtRandom(std::uint64_t seed, float seconds) {
    RandomSource random(seed);
    // The end is fixed beforehand but checked only between acts, so the last act may run past it.
    // Every act runs at least two frames, so the loop comes to an end.
    for (const std::int64_t last = Clock::Frame() + FramesIn(seconds); Clock::Frame() < last;) ActAtRandom(random);
}

void Playthrough::ActAtRandom(RandomSource& random) {
    const Vec2 direction{random.Float(-1, 1), random.Float(-1, 1)};
    // The chance is drawn before the stick is looked for, so it uses up a number either way. With
    // a stick on screen, 30% of acts push it, 10.5% press a key (0.15 of the other 0.7) and the
    // rest touch the screen.
    if (random.Chance(0.3f) && MoveStick()) return Stick(direction, random.Float(0.2f, 1.5f));
    if (random.Chance(0.15f)) return PressKeyAtRandom(random);

    const std::vector<Ref<Control>> controls = ReachableControls();
    const bool aimed = random.Chance(0.8f) && !controls.empty();
    // No frame runs between listing the controls and touching one, so the picked control still has
    // its touch point.
    Finger finger = PutDown(aimed ? *Ui::TouchPoint(*random.Pick(controls))
                                  : Screen::Size() * Vec2{random.Float(), random.Float()});
    RunFrames(random.Chance(0.2f) ? random.Int(2, 20) : 1);
    // A drag goes up to a third of the screen each way: at most 341 by 192 pixels on a 1024 by 576
    // screen.
    if (random.Chance(0.3f)) Slide(finger, direction * Screen::Size() / 3.0f);
    Lift(finger);
    RunFrames(random.Int(0, 8));
}

void Playthrough::PressKeyAtRandom(RandomSource& random) {
    // Mostly the shortcuts of what is on screen, and now and then any key at all.
    std::vector<std::string> keys;
    for (const Ref<Control>& control : ReachableControls()) {
        // A key that several controls share is listed once for each, and so is picked more often.
        keys.insert(keys.end(), control->keys.begin(), control->keys.end());
        if (const auto* stick = dynamic_cast<const TouchStick*>(control.Get()))
            for (const std::string& key : {stick->directionKeys.left, stick->directionKeys.right,
                                           stick->directionKeys.down, stick->directionKeys.up})
                if (!key.empty()) keys.push_back(key);
    }
    static const std::vector<std::string> kAnyKeys{
        "A",      "D",      "E",   "F",         "M",          "Q",  "S",    "W",    "X",     "Z",  "1",  "9",  "Space",
        "Return", "Escape", "Tab", "Backspace", "Left Shift", "Up", "Down", "Left", "Right", "F1", "F5", "F12"};
    const std::string key = keys.empty() || random.Chance(0.3f) ? random.Pick(kAnyKeys) : random.Pick(keys);
    // KeyDown checks the name, so a shortcut that RawInput does not know ends the run with a
    // PlayError.
    KeyDown(key);
    RunFrames(random.Chance(0.3f) ? random.Int(5, 45) : random.Int(0, 3));
    KeyUp(key);
}

Image Playthrough::Picture() {
    if (!engine_->CanDraw()) throw PlayError("this run draws nothing");
    return engine_->Capture();
}

void Playthrough::Shot(const std::filesystem::path& file) {
    if (!Picture().SavePng(file)) throw PlayError(file.string() + " cannot be written");
}

std::vector<std::string> Playthrough::Texts() const {
    return Ui::VisibleTexts();
}

std::vector<std::string> Playthrough::Controls() const {
    std::vector<std::string> names;
    for (const Ref<Control>& control : ReachableControls()) names.push_back(control->Object().name);
    return names;
}

std::string Playthrough::State() const {
    const Graphics::Stats stats = Graphics::FrameStats();
    // Through its shortest text, so that a scale of 0.01 does not print as 0.009999999776.
    const double timeScale = std::stod(fmt::to_string(Clock::TimeScale()));
    nlohmann::ordered_json state{{"scene", Scenes::CurrentName()}};
    TownPlay::AddCalendar(state);
    state["timeScale"] = timeScale;
    TownPlay::AddMoney(state);
    state["faults"] = Faults::Count();
    state["triangles"] = stats.triangles;
    state["drawCalls"] = stats.drawCalls;
    state["texts"] = Texts();
    state["controls"] = Controls();
    TownPlay::AddPeople(state);
    // An indent of -1 keeps it all on one line, and replace puts a substitute character for
    // invalid UTF-8 in a text where dump would otherwise throw.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Playthrough::Finger Playthrough::PutDown(const Vec2& pixel) {
    // Each finger gets a new number, counting from 1 and not starting over on Restart, so no two
    // touches of one Playthrough share an ID.
    RawInput::PointerDown(++fingersUsed_, pixel);
    return {fingersUsed_, pixel};
}

Playthrough::Finger Playthrough::Touch(const std::string& name) {
    if (pressed_.contains(name)) throw PlayError(fmt::format("\"{}\" is pressed already", name));
    const std::vector<Ref<Control>> candidates = ControlsCalled(name);
    if (candidates.empty())
        throw PlayError(fmt::format("no control \"{}\" is shown; there are: {}", name, fmt::join(Controls(), ", ")));

    // Whatever can be reached as things stand is preferred, even a label match over a name match
    // that is out of reach. Lists are scrolled only when no candidate is reachable.
    auto found = std::ranges::find_if(candidates, IsReachable);
    if (found == candidates.end())
        found = std::ranges::find_if(candidates, [](const Ref<Control>& control) {
            // Scrolling alone is not enough: the control may still be covered, so its reach is
            // tested again before it is chosen.
            return Ui::ScrollIntoView(*control) && IsReachable(control);
        });
    if (found == candidates.end()) throw PlayError(fmt::format("\"{}\" is covered, off screen or not pressable", name));

    Finger finger = PutDown(*Ui::TouchPoint(**found));
    // Kept with the finger so that Drag can turn UI units into pixels: at 2 pixels per unit, a
    // drag of 90 units moves 180 pixels.
    finger.pixelsPerUnit = Ui::PixelsPerUnit(**found);
    RunFrames(1);
    return finger;
}

void Playthrough::Slide(Finger& finger, const Vec2& pixels) {
    for (int frame = 0; frame < kFramesInADrag; ++frame) {
        // Equal steps, one a frame, so that the game sees a movement and not a jump: 180 pixels go
        // as six moves of 30.
        finger.pixel += pixels / float{kFramesInADrag};
        RawInput::PointerMove(finger.id, finger.pixel);
        RunFrames(1);
    }
}

void Playthrough::Lift(const Finger& finger) {
    RawInput::PointerUp(finger.id);
    RunFrames(2);  // The second lets a panel or scene that the touch has opened have its first frame.
}

}  // namespace kiramo
