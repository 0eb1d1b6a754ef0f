/*
 * Shows a notice near the top of the screen for five seconds whenever a share outcome is offered.
 * The panel subscribes as it wakes and then deactivates itself; Show fills the labels, sets the
 * deadline and activates it again, and OnFrame puts it away once the deadline has passed.
 */
#include "content/screens/share_notice.h"

#include "content/screens/kit/containers.h"
#include "platform/scene/clock.h"
#include "platform/system/share.h"

namespace kiramo {

namespace {
constexpr int kOverEverything = 1000;
constexpr double kShownSeconds = 5;

/// On the notice's panel, which is active only while it shows.
struct ShareNotice final : Component {
    Ref<Label> heading;
    Ref<Label> detail;
    double hideAt = 0;  ///< Real time, as the game may be paused.

    void OnWake() override {
        Share::Offered().Listen(*this, [this](const Share::Outcome& outcome) { Show(outcome); });
        Object().SetActive(false);
    }

    // An empty picture path means that nothing was kept. An outcome that comes while the notice is
    // up replaces its text and restarts the time: shown at 10 s it would go at 15, but another at
    // 13 s keeps it until 18.
    void Show(const Share::Outcome& outcome) {
        const bool kept = !outcome.picture.empty();
        heading->text = kept ? "Photo saved!" + outcome.caption : "The photo could not be saved.";
        detail->text = kept ? outcome.picture.string() : "The disk may be full.";
        hideAt = Clock::RealNow() + kShownSeconds;
        Object().SetActive(true);
    }

    void OnFrame() override {
        if (Clock::RealNow() >= hideAt) Object().SetActive(false);
    }
};
}  // namespace

void BuildShareNotice(SceneObject& object) {
    using namespace Widgets;
    SceneObject& panel = AddPanel(MakeCanvas(object, kOverEverything), "Panel", {520, 0});
    Of(panel).Dock(Anchor::kTop, {0, -90});
    ShareNotice& notice = panel.Add<ShareNotice>();
    notice.heading = AddLabel(panel, "Heading", "", Theme::kHeadingText);
    notice.detail = AddLabel(panel, "Detail", "", Theme::kSmallText);
}

}  // namespace kiramo
