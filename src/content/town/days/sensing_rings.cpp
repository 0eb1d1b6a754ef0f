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
    ColliderShape shape;
};
/// The rings' centre over the body's feet: about the middle of a body.
constexpr float kRingHeight = 0.8f;
/// The notice ring is a flat square that keeps to the body's own floor: a round one wide enough to notice the player
/// across a room would reach up and down to the rooms above and below it.
constexpr float kNoticeReach = 6, kNoticeHeight = 3;
const RingSpec kRings[] = {
    {"SubTriggerSmall", Ring::Small, SphereShape{1.5f}},
    {"SubTriggerMiddle", Ring::Middle, BoxShape{{2 * kNoticeReach, kNoticeHeight, 2 * kNoticeReach}}},
    {"SubTriggerBig", Ring::Big, SphereShape{15}},
};
}  // namespace

void AddSensingRings(SceneObject& body) {
    for (const RingSpec& each : kRings) {
        SceneObject& ring = body.AddChild(each.name, Vec3{0, kRingHeight, 0});
        ring.SetLayer(GameLayers::kSensingRing);
        Collider& trigger = ring.Add<Collider>(each.shape);
        trigger.SetTrigger(true);
        // The brain hears what comes within touch as a contact of its own body; the wider rings tell it only what
        // they forward.
        trigger.SetTellsBody(each.type == Ring::Small);
        ring.Add<CharacterAI_SubTrigger>().triggerType = each.type;
    }
}

void SetUpSensingRingLayer() {
    for (int layer = 0; layer < kLayerCount; ++layer)
        Physics::IgnoreLayers(GameLayers::kSensingRing, layer,
                              layer != GameLayers::kPlayer && layer != GameLayers::kEnemy);
}

}  // namespace kiramo::TownParts
