#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "town_frames.h"
#include "characters/character_status.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/student_manager/student_manager.h"
#include "content/town/weapons.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"

// A brawl in the town: fifteen of its people gathered before the camera on the sports ground in the morning, all of
// them hot-headed and with a slingshot about them, one of them knocked down every few tenths of a second, so that
// bodies fall limp, tumble, get up and go for whoever hit them while the word of the fight spreads, timed on whatever
// OpenGL the machine has (the software driver where there is no GPU). It tells how many of the fifteen were in sight
// on an average frame, for a brawl that runs off out of the picture draws little:
//
//     build/kiramo-brawl-bench [WIDTHxHEIGHT] [PICTURE.png]
//
// The budget is 30 frames a second at 1024x576 for a brawl of fifteen.

namespace kiramo {
namespace {
constexpr int kBrawlers = 15;
constexpr float kEyeHeight = 1.55f, kLookDown = 12;
/// Where the brawl is: the open ground south of the school, out of the morning's crowd at the gate.
constexpr Vec3 kCentre{80, 0, 30};
constexpr float kRingRadius = 4;
constexpr float kBlowEvery = 0.3f;
/// A blow that knocks down without knocking out: a punch's push, and little damage.
constexpr float kBlowDamage = 4, kBlowForce = 9;
constexpr int kSettleFrames = 15, kMeasuredFrames = 300;
}  // namespace
}  // namespace kiramo

int main(int argc, char** argv) {
    using namespace kiramo;
    int width = 1024, height = 576;
    if (!Bench::ReadSize(argc, argv, width, height)) return 1;
    Bench::TownFrames town(width, height, "Brawl");

    // The brawlers: the people with brains nearest the player, brought into a ring before the camera.
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_Character) {
        fmt::print(stderr, "The town has no player.\n");
        return 1;
    }
    const Vec3 player = hub->m_Character->transform.Position();
    std::vector<Ref<CharacterAI>> brains;
    for (const Ref<CharacterAI>& brain : FindAll<CharacterAI>())
        if (brain->Object().IsActive() && brain->Object().Get<RagdollGenerater>() && !brain->isPlayerChara &&
            brain->Object().Get<CharacterMover>())
            brains.push_back(brain);
    std::ranges::sort(brains, {}, [&](const Ref<CharacterAI>& brain) {
        return glm::distance(brain->GetTransform().Position(), player);
    });
    if (std::ssize(brains) > kBrawlers) brains.resize(kBrawlers);
    for (const Ref<CharacterAI>& brain : brains) {
        SceneObject& body = brain->Object();
        if (const Ref<CharacterStatus> status = body.Get<CharacterStatus>())
            status->isPersonality = CharacterStatus::Personality::Kougeki;
        if (const Ref<Inventory> carried = body.Get<Inventory>(); !carried || !carried->Has("SlingShot"))
            TownParts::ArmWith(body, "SlingShot");
        brain->m_Inventory = body.Get<Inventory>();
    }
    for (int i = 0; i < std::ssize(brains); ++i) {
        const float angle = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(brains.size());
        brains[static_cast<std::size_t>(i)]->Object().Get<CharacterMover>()->SetPosition(
            kCentre + Vec3{std::sin(angle), 0, std::cos(angle)} * kRingRadius);
    }
    if (const Ref<CharacterMover> mover = hub->m_Character->Get<CharacterMover>())
        mover->SetPosition(kCentre + Vec3{0, 0, -kRingRadius - 4});
    Ref<SceneObject> eye = Camera::Main()->Object();
    eye->Get<FollowCamera>()->SetEnabled(false);
    eye->transform.SetPose(kCentre + Vec3{0, kEyeHeight + 1, -kRingRadius - 5}, FromEuler(kLookDown, 0, 0));

    int next = 0;
    float sinceBlow = 0;
    const auto brawl = [&] {
        sinceBlow += 1.0f / 30;
        if (sinceBlow < kBlowEvery || brains.empty()) return;
        sinceBlow = 0;
        CharacterAI& victim = *brains[static_cast<std::size_t>(next)];
        CharacterAI& attacker = *brains[static_cast<std::size_t>((next + 1) % brains.size())];
        next = (next + 1) % static_cast<int>(brains.size());
        const Ref<Health> health = victim.Object().Get<Health>();
        if (!health || health->CurrentHealth() <= kBlowDamage) return;
        const Vec3 at = victim.GetTransform().Position();
        const Vec3 away = glm::normalize(at - attacker.GetTransform().Position() + Vec3{0.01f, 0, 0});
        health->Damage(kBlowDamage, at + Vec3{0, 1.2f, 0}, away * kBlowForce, 0, attacker.Object());
    };
    for (int i = 0; i < kSettleFrames; ++i) brawl(), town.Step(true);
    Bench::FrameTimes times;
    int lyingMost = 0, inSight = 0;
    const Camera& view = *Camera::Main();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        brawl();
        town.TimeFrame(times);
        int lying = 0;
        for (const Ref<CharacterAI>& brain : brains) {
            if (brain && brain->Object().Get<RagdollGenerater>()->isRagDoll) ++lying;
            const Vec3 seen = view.WorldToScreen(brain->GetTransform().Position() + Vec3{0, 1, 0});
            if (seen.z > 0 && seen.x >= 0 && seen.x < static_cast<float>(width) && seen.y >= 0 &&
                seen.y < static_cast<float>(height))
                ++inSight;
        }
        lyingMost = std::max(lyingMost, lying);
    }
    town.SavePicture(argc > 2 ? argv[2] : nullptr);
    const Graphics::Stats stats = Graphics::FrameStats();
    fmt::print(
        "A brawl of {} at {}x{}: {:.1f} ms a frame on average ({:.0f} frames a second; {:.1f} ms of it the game and "
        "{:.1f} drawing), the slowest tenth from {:.1f} ms; {:.1f} of them in sight and up to {} lying at once; {} triangles, {} draw calls and {} more "
        "triangles in the shadow map in the last frame.\n",
        brains.size(), width, height, times.Average(), times.FramesASecond(), times.Game(), times.Drawing(),
        times.SlowestTenth(), static_cast<double>(inSight) / kMeasuredFrames, lyingMost, stats.triangles, stats.drawCalls,
        stats.shadowTriangles);
    return 0;
}
