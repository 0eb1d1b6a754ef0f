#include "content/town/waterway_and_companion.h"

#include <fmt/format.h>

#include "characters/student_manager/student_manager.h"
#include "content/kits/building/site.h"
#include "content/kits/palette.h"
#include "content/kits/spots.h"
#include "content/town/shops/shop_parts.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"
#include "world/minigames/run_companion.h"
#include "world/minigames/waterway_gates.h"

namespace kiramo::TownParts {

namespace {
using ShopParts::Outdoor;

/// The canal's inner faces, its floor, and its walks' tops.
constexpr float kCanalWest = 275, kCanalEast = 307, kCanalFloor = 0.03f, kWalkTop = 2.2f;
constexpr float kPillar = 0.4f, kArchTop = 4.4f, kBeam = 0.45f;
/// The trigger spans the water from wall to wall, under the walks' height, so that only what is down in the canal
/// passes it.
constexpr float kGateDepth = 1.0f, kGateClear = 0.5f;
/// Keita Kudo of 2-2, who runs laps of the track with the athletics club after school: his company is something a
/// player goes looking for, not what a seat in class gives.
constexpr int kCompanionId = 64;
const Color kGateColors[] = {Color::Hex(0xF4A6C0), Color::Hex(0xF5D77A), Color::Hex(0x9ED9C3), Color::Hex(0x9ED2E6)};
}  // namespace

void BuildWaterwayGates(SceneObject& townRoot, const Spots& spots) {
    SceneObject& gates = townRoot.AddChild("Waterway gates");
    gates.Add<SuiroManager>();
    SceneObject& arches = gates.AddChild("Gate arches");
    arches.Add<StaticGroup>();
    for (int num = 1; num <= SuiroManager::kGates; ++num) {
        const Vec3 at = spots.At(fmt::format("Waterway/Gate {}", num)).position;
        Building::Site site;
        const Building::Surface paint = Outdoor(kGateColors[num - 1]), white = Outdoor(Palette::kTrim);
        for (const float x : {kCanalWest, kCanalEast - kPillar}) {
            site.Block({{x, kCanalFloor, at.z - kPillar / 2}, {x + kPillar, kArchTop, at.z + kPillar / 2}}, paint,
                       0.05f);
            site.Block({{x - 0.05f, kArchTop, at.z - 0.3f}, {x + kPillar + 0.05f, kArchTop + 0.15f, at.z + 0.3f}},
                       white);
        }
        site.Block({{kCanalWest, kArchTop - kBeam, at.z - 0.2f}, {kCanalEast, kArchTop, at.z + 0.2f}}, white, 0.04f);
        const std::string number = fmt::format("{}", num);
        for (const float yaw : {0.0f, 180.0f})
            site.NameBoard({at.x, kArchTop - kBeam - 0.45f, at.z + (yaw == 0 ? 0.21f : -0.21f)}, yaw, {1.0f, 0.8f},
                           number,
                           {.background = Palette::kTrim,
                            .text = Color::Hex(0x2E5A7A),
                            .frame = kGateColors[num - 1],
                            .lit = true});
        site.Finish(arches, fmt::format("Gate arch {}", num));

        SceneObject& gate =
            gates.AddChild(fmt::format("SuiroTuka {}", num), {at.x, (kCanalFloor + kWalkTop) / 2, at.z});
        // Off the areas' layer, which the camera's own sensor meets.
        gate.SetLayer(GameLayers::kAICollisionIgnored);
        gate.Add<Collider>(
                BoxShape{{kCanalEast - kCanalWest - 2 * kGateClear, kWalkTop - kCanalFloor - 0.1f, kGateDepth}})
            .SetTrigger(true);
        gate.Add<SuiroTukaTrigger>().num = num;
    }
}

void BindRunningCompanion(StudentManager& roster) {
    SceneObject& keeper = roster.Object().AddChild("Running companion");
    keeper.Add<CompanionTrophyKeeper>().roster = roster;
}

void CompanionTrophyKeeper::OnFrame() {
    if (!roster) return;
    // Changing clothes moves him onto another body: his company's count goes along with him.
    const Ref<SceneObject> body = roster->StudentOfID(kCompanionId);
    if (!body || (trigger && &trigger->Object() == body.Get())) return;
    const float counted = trigger ? trigger->SecCnt : 0;
    if (trigger) Destroy(trigger);
    trigger = body->Add<JetMivoTrophyTrigger>();
    trigger->SecCnt = counted;
}

}  // namespace kiramo::TownParts
