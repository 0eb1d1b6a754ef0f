/*
 * Times a run over the course by polling SyogaibutuManager each frame, and puts the course back
 * for another try. OnFrame works out where the run stands from the course's Checked and Goaled
 * together with running_ and finished_; at the finish it reports the time and books FinishInvoke.
 * Restart drops that booking, clears the run's state, returns the segway and the mines, and only
 * then refreshes and starts the course.
 */
#include "world/minigames/syogaibutu_referee.h"

#include <fmt/format.h>

#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "platform/character/character_mover.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "vehicles/segway/segway_controller.h"
#include "vehicles/segway/segway_ride.h"
#include "world/minigames/syogaibutu_manager.h"

namespace kiramo {

namespace {
std::string Word(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindKey(key) : std::string(key);
}
}  // namespace

void SyogaibutuReferee::OnWake() {
    Instance = *this;
}

void SyogaibutuReferee::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void SyogaibutuReferee::OnFrame() {
    const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance;
    if (!course) return;
    if (course->Checked <= 0) {
        // Idle, armed or back at the start: no run is on.
        running_ = false;
        // While Goaled is still set the latch is kept, so a count that falls to 0 ahead of the
        // flag cannot lead to a second announcement.
        if (!course->Goaled) finished_ = false;
        return;
    }
    // The clock starts from 0 on the frame the first checkpoint shows, and that same frame's delta
    // is already added below.
    if (!running_ && !course->Goaled) {
        running_ = true;
        runSeconds_ = 0;
    }
    if (running_ && !course->Goaled) runSeconds_ += Clock::Delta();
    // Goaled can stay set for many frames; finished_ makes the goal call, the message and the
    // delayed call happen once a run.
    if (course->Goaled && !finished_) {
        finished_ = true;
        running_ = false;
        course->Goal();
        if (const Ref<SystemManager> hub = SystemManager::Instance) {
            hub->MessageAdd(fmt::format("{} {:.1f} s", Word("SegwayCourseClear"), runSeconds_));
            hub->MessageTimePlus(kTimeShownSeconds);
        }
        CallLater("FinishInvoke", kFinishedSeconds, [this] { FinishInvoke(); });
    }
}

void SyogaibutuReferee::FinishInvoke() {
    const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance;
    // Goaled is asked again because the course may have been started over during the delay, and a
    // fresh run must not be hidden.
    if (course && course->Goaled) course->Hide();
}

void SyogaibutuReferee::Restart() {
    const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance;
    if (!course) return;
    // A call left from the last run could otherwise come due in the new one and hide it early, if
    // that had reached its goal by then.
    CancelCalls("FinishInvoke");
    running_ = false;
    finished_ = false;
    runSeconds_ = 0;
    BringBackSegway();
    LayMinesAgain();
    course->Refresh();
    course->GameStart();
}

void SyogaibutuReferee::BringBackSegway() {
    if (!Segway || !SegwayHome) return;
    if (const Ref<SegwayController> drive = Segway->Get<SegwayController>(); drive && drive->RidingCharacter) {
        SceneObject& rider = *drive->RidingCharacter;
        // The ride is stopped before the segway is moved, and only if it is active.
        if (const Ref<CharacterMover> mover = rider.Get<CharacterMover>())
            if (const Ref<SegwayRide> ride = rider.Get<SegwayRide>(); ride && ride->IsActive())
                mover->TryStopAbility(*ride, true);
    }
    Segway->transform.SetPose(SegwayHome->Position(), SegwayHome->Rotation());
    if (const Ref<PhysicsBody> body = Segway->Get<PhysicsBody>()) {
        // Without this the segway would leave its place again with the speed and spin it had.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void SyogaibutuReferee::LayMinesAgain() {
    const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance;
    if (!course || !JiraiTemplate) return;
    // The shorter list sets the bound: with 5 mines and 3 spots, only indexes 0 to 2 are looked
    // at.
    for (std::size_t i = 0; i < course->Jirai.size() && i < JiraiSpots.size(); ++i) {
        if (course->Jirai[i] || !JiraiSpots[i]) continue;
        const Transform& spot = *JiraiSpots[i];
        SceneObject& mine = Clone(*JiraiTemplate, spot.Position(), spot.Rotation(), spot.Object().Parent());
        mine.SetActive(true);
        course->Jirai[i] = mine;
    }
}

}  // namespace kiramo
