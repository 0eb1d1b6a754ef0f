#include "content/town/days/sensing_rings.h"

#include "core/game_layers.h"
#include "npc/character_ai_sub_trigger.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using Ring = CharacterAI_SubTrigger::TriggerType;

struct RingSpec {
    const char* name;
    Ring type;
    float radius;  ///< Metres.
};
constexpr RingSpec kRings[] = {
    {"SubTriggerSmall", Ring::Small, 1.5f},
    {"SubTriggerMiddle", Ring::Middle, 6},
    {"SubTriggerBig", Ring::Big, 15},
};
/// The rings' centre over the body's feet: about the middle of a body.
constexpr float kRingHeight = 0.8f;
}  // namespace

void AddSensingRings(SceneObject& body) {
    for (const RingSpec& each : kRings) {
        SceneObject& ring = body.AddChild(each.name, Vec3{0, kRingHeight, 0});
        ring.SetLayer(GameLayers::kSensingRing);
        ring.Add<Collider>(SphereShape{each.radius}).SetTrigger(true);
        ring.Add<CharacterAI_SubTrigger>().triggerType = each.type;
    }
}

void SetUpSensingRingLayer() {
    for (int layer = 0; layer < kLayerCount; ++layer)
        Physics::IgnoreLayers(GameLayers::kSensingRing, layer,
                              layer != GameLayers::kPlayer && layer != GameLayers::kEnemy);
}

}  // namespace kiramo::TownParts
