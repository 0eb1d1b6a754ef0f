#include "core/utilities/screen_shot_share.h"

#include "core/text/localize.h"
#include "platform/render/screenshot.h"
#include "platform/scene/clock.h"
#include "platform/system/folders.h"
#include "platform/system/share.h"

namespace kiramo {

namespace {
constexpr const char* kFileName = "image.png";
/// Real time, as the game may be paused. The player has no controls meanwhile.
constexpr double kPatienceSeconds = 1;

bool IsFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ShareText() {
    const Ref<Localize> localize = Localize::Instance();
    return localize && localize->CurrentLanguage == "Japanese" ? " #キラモキャンパスライフ " : " #KIRAMO_Campus_Life ";
}
}  // namespace

void ScreenShotShare::StartScreenShot() {
    if (!Object().IsActive()) return finished.Emit();  // No routine would run to send it.
    capturing_ = true;
    StartRoutine("CaptureAndShare", CaptureAndShare());
}

void ScreenShotShare::OnDisable() {
    // A routine ends for good with its object, and the player must not be left without controls.
    if (!Object().IsActive() && std::exchange(capturing_, false)) finished.Emit();
}

Routine ScreenShotShare::CaptureAndShare() {
    const std::filesystem::path path = DataFolder() / kFileName;
    std::error_code notRemoved;  // An old picture that stays must not pass for the new one.
    std::filesystem::remove(path, notRemoved);
    if (!notRemoved) {
        Screenshot::Request(kFileName);
        const double deadline = Clock::RealNow() + kPatienceSeconds;
        while (!IsFile(path) && Clock::RealNow() < deadline) co_await NextFrame();
    }

    if (!notRemoved && IsFile(path))
        Share::Offer(ShareText(), "", path);
    else
        Log::Error("The screenshot could not be written to " + path.string());
    capturing_ = false;
    finished.Emit();
}

}  // namespace kiramo
