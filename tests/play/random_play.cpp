#include "play/random_play.h"

#include <array>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "content/town/town_plan.h"
#include "conversation/sentakusi_command_manager.h"
#include "core/hub/system_manager.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspect.h"
#include "platform/ui/pedal.h"
#include "platform/ui/steering_wheel.h"
#include "platform/ui/touch_stick.h"
#include "platform/vehicle/car_controller.h"
#include "play/playthrough.h"
#include "play/town_play.h"

namespace kiramo::RandomPlay {

namespace {
constexpr const char* kTown = "townmain";
constexpr int kFramesPerSecond = 30;

/// Some of the morning, the lessons, lunch, the clubs, the evening events and the night, across the town.
constexpr std::array<Start, 20> kStarts{{
    {"SchlGate", 7, 30},
    {"SchlEntrance", 8, 40},
    {"Schl2F", 10, 40},
    {"Schl3F", 1, 0},  // The night school.
    {"SchlOkujou", 12, 30},
    {"SchlGym", 15, 30},
    {"SchlGround", 16, 30},
    {"SchlPool", 14, 10},
    {"Home", 21, 0},
    {"HomeBoy", 6, 30},
    {"ConvenienceStore", 23, 0},  // The moth swarm.
    {"Park1", 11, 0},
    {"Cafe1", 13, 0},
    {"Sushi", 19, 0},
    {"Yuenchi", 17, 0},
    {"Beach", 18, 0},  // The barbecue.
    {"Harbor", 20, 0},
    {"Chapel", 10, 0},  // The wedding.
    {"Jinja", 3, 0},
    {"Car", 9, 0},
}};

/// Where a run on the beach begins: on the sand, facing the sea.
constexpr Vec3 kOnTheBeach{-60, 0, -290};
constexpr const char* kStartCar = "CompactCar (White)";
constexpr float kBesideTheDoor = 1.3f;

/// A fall that goes on this long has found no floor.
constexpr float kLongestFallSeconds = 8;
/// Lower than this each frame counts as falling: 1.5 m/s.
constexpr float kFallPerFrame = 0.05f;
/// Below the lowest ground by this much, the player is out of the world.
constexpr float kBelowTheGround = 3;
/// Fades, loading and a save's message may leave nothing to touch for a while; this long is stuck.
constexpr float kLongestWithoutAWaySeconds = 20;
constexpr int kFramesBetweenLooks = 5;
/// Away from the town this long, play goes back into it from the title, as a player who had tapped about would.
constexpr float kLongestAwaySeconds = 60;
constexpr float kChunkSeconds = 10;
/// Each chunk of a run draws from a stream of its own, and no two seeds share one.
constexpr std::uint64_t kStreamsPerSeed = 1'000'003;

/// The buttons that leave a panel: its close and back buttons, the answer of a message, and the two ways on from a
/// knock-out.
const std::set<std::string, std::less<>> kWaysOut{"Back",   "Close", "CloseRadar", "SerihuOK",
                                                  "NotNow", "OK",    "GetUp",      "BackToTitle"};

bool IsReachable(const Control& control) {
    return Ui::TouchPoint(control).has_value();
}

bool Moves(const Control& control) {
    if (const auto* stick = dynamic_cast<const TouchStick*>(&control)) return stick->xAxis == "Horizontal";
    return dynamic_cast<const SteeringWheel*>(&control) || dynamic_cast<const Pedal*>(&control);
}

bool LeavesAPanel(const Control& control) {
    // An answer closes the question it answers.
    return kWaysOut.contains(control.Object().name) || kWaysOut.contains(Ui::CaptionOf(control)) ||
           control.Object().Get<ButtonSentakuSi>();
}

std::string ShownNames() {
    std::vector<std::string> names;
    for (const Ref<Control>& control : Ui::ShownControls())
        if (IsReachable(*control)) names.push_back(control->Object().name);
    return fmt::format("{}", fmt::join(names, ", "));
}

void GetIntoACar(Playthrough& play) {
    Ref<SceneObject> car;
    for (const Ref<CarController>& each : FindAll<CarController>(Search::IncludeInactive))
        if (each->Object().name == kStartCar) car = each->Object();
    if (!car) throw PlayError(fmt::format("there is no car \"{}\" to start in", kStartCar));
    const Ref<SceneObject> seat = car->FindChild("SitPosR");
    if (!seat) throw PlayError("the car has no driver's seat");
    play.Place(seat->transform.Position() + car->transform.Right() * kBesideTheDoor, car->transform.Euler().y - 90);
    play.Wait(0.5f);
    play.Tap("Action");
    play.Wait(1);
}

void GoToStart(Playthrough& play, const Start& start) {
    play.SetClock(start.hour, start.minute);
    if (start.name == "Car") return GetIntoACar(play);
    if (start.name == "Beach") {
        play.Place({kOnTheBeach.x, TownPlan::BeachHeight(kOnTheBeach.z), kOnTheBeach.z}, 180);
    } else {
        const TownPlan::WarpPoint& warp = TownPlan::WarpPointNamed(start.name);
        play.Place(warp.spot.position, warp.spot.yaw);
    }
    play.Wait(1);
}

/// Looks at every frame for a fall out of the world and at every few for a way to go on.
class Watch {
public:
    explicit Watch(Outcome& outcome) : outcome_(outcome) {}

    void operator()() {
        ++outcome_.frames;
        if (Scenes::CurrentName() != kTown || !SystemManager::Instance) {
            ++framesAway_;
            lastY_.reset();
        } else {
            framesAway_ = 0;
            LookAtThePlayer();
        }
        if (outcome_.frames % kFramesBetweenLooks == 0) LookForAWay();
    }

    int FramesAway() const { return framesAway_; }

private:
    void LookAtThePlayer() {
        const Ref<SceneObject> player = SystemManager::Instance->m_Character;
        if (!player) return;
        const Vec3 at = player->transform.Position();
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
            throw PlayError("the player's position is not a number");
        if (at.y < LowestGround() - kBelowTheGround)
            throw PlayError(
                fmt::format("the player fell out of the world at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z));
        outcome_.lowestY = std::min(outcome_.lowestY, at.y);
        falling_ = lastY_ && at.y < *lastY_ - kFallPerFrame ? falling_ + 1 : 0;
        if (falling_ > kLongestFallSeconds * kFramesPerSecond)
            throw PlayError(fmt::format("the player has been falling for {} s, now at ({:.1f}, {:.1f}, {:.1f})",
                                        kLongestFallSeconds, at.x, at.y, at.z));
        lastY_ = at.y;
    }

    void LookForAWay() {
        if (Scenes::CurrentName() == kTown) {
            bool moving = false, panel = false;
            for (const Ref<Control>& control : Ui::ShownControls()) {
                if (!IsReachable(*control)) continue;
                if (Moves(*control)) moving = true;
                if (dynamic_cast<const SteeringWheel*>(control.Get())) outcome_.framesInACar += kFramesBetweenLooks;
                if (LeavesAPanel(*control)) panel = true;
            }
            if (panel && !moving) outcome_.framesOnAPanel += kFramesBetweenLooks;
        }
        withoutAWay_ = CanGoOn() ? 0 : withoutAWay_ + kFramesBetweenLooks;
        if (withoutAWay_ > kLongestWithoutAWaySeconds * kFramesPerSecond)
            throw PlayError(
                fmt::format("for {} s there has been no way to move and no way out, in {}; a finger "
                            "reaches only: {}",
                            kLongestWithoutAWaySeconds, Scenes::CurrentName(), ShownNames()));
    }

    Outcome& outcome_;
    int framesAway_ = 0;
    std::optional<float> lastY_;
    int falling_ = 0;
    int withoutAWay_ = 0;
};

/// Back from wherever start-up stands into the town, by the title's Continue when there is a saved game.
void BackIntoTown(Playthrough& play, const Start& start, Outcome& outcome) {
    if (!TownPlay::ToTitle(play)) return;  // The maker, say: play goes on there.
    const std::vector<std::string> controls = play.Controls();
    TownPlay::IntoTown(play, std::ranges::count(controls, std::string{"LoadGame"}) > 0);
    GoToStart(play, start);
    ++outcome.returnsToTown;
}
}  // namespace

std::span<const Start> Starts() {
    return kStarts;
}

const Start& StartFor(std::uint64_t seed) {
    return kStarts[(seed + kStarts.size() - 1) % kStarts.size()];
}

std::string Describe(const Start& start) {
    return fmt::format("{} at {:02}:{:02}", start.name, start.hour, start.minute);
}

std::function<void()> Watchman(Outcome& outcome) {
    return [watch = std::make_shared<Watch>(outcome)] { (*watch)(); };
}

float LowestGround() {
    return TownPlan::kSeaFloor;
}

bool CanGoOn() {
    const bool town = Scenes::CurrentName() == kTown;
    for (const Ref<Control>& control : Ui::ShownControls()) {
        if (!IsReachable(*control)) continue;
        if (!town || Moves(*control) || LeavesAPanel(*control)) return true;
    }
    return false;
}

Outcome Play(Playthrough& play, std::uint64_t seed, float seconds) {
    const Start& start = StartFor(seed);
    Outcome outcome;
    try {
        play.NewGame();
        GoToStart(play, start);
        const auto watch = std::make_shared<Watch>(outcome);
        play.Watch([watch] { (*watch)(); });
        const int frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
        for (std::uint64_t chunk = 0; outcome.frames < frames; ++chunk) {
            if (watch->FramesAway() > kLongestAwaySeconds * kFramesPerSecond) BackIntoTown(play, start, outcome);
            const float left = static_cast<float>(frames - outcome.frames) / kFramesPerSecond;
            play.PlayAtRandom(seed * kStreamsPerSeed + chunk, std::min(kChunkSeconds, left));
        }
        play.Watch({});
    } catch (const PlayError& error) {
        play.Watch({});
        throw PlayError(fmt::format("seed {} from {}, after {:.1f} s: {}", seed, Describe(start),
                                    static_cast<float>(outcome.frames) / kFramesPerSecond, error.what()));
    }
    return outcome;
}

}  // namespace kiramo::RandomPlay
