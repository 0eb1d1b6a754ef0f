#include "content/town/leisure/fairground_show.h"

#include <string>
#include <utility>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "content/kits/solids.h"
#include "content/people/speech.h"
#include "content/people/teddy_bear.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/physics/collider.h"
#include "platform/render/lamp.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/shows/teddy_show.h"

namespace kiramo::TownParts {

namespace {
/// The house, from the foyer's edge to the stage's: walking in among the seats starts the show.
constexpr Vec3 kHouseMin{-114.4f, 0, -77.6f}, kHouseMax{-101.3f, 3.5f, -56.4f};
/// Just inside the doors, across the foyer.
constexpr Vec3 kFoyerMin{-117.8f, 0, -77.6f}, kFoyerMax{-115.6f, 3, -56.4f};
/// The spotlight hangs over the middle of the stage, above the proscenium's top, and lights the stage floor.
constexpr Vec3 kSpotLamp{-96.5f, 6.3f, -67};
constexpr float kStageTop = 1.05f;
/// Where the bears dance: a line across the stage behind the curtains', bowed toward the house as it goes out to
/// the wings. Each bear has a lane across the stage of its own, wider than its arms reach; with the outer ones the
/// nearer, none stands behind another as seen from the seats at either side.
constexpr float kMiddleMarkX = -96.5f, kBow = 0.3f, kStageMiddleZ = -67;
constexpr float kLane = 1.25f;
const Color kSpotColour = Color::Hex(0xFFF1C8);
/// A stage bear takes a couple of good blows: the show is over quickly once the player sets about it.
constexpr float kBearHealth = 30;
constexpr const char* kBearDance = "TeddyDance";

SceneObject& AddBox(SceneObject& parent, const char* name, const Vec3& min, const Vec3& max) {
    SceneObject& box = parent.AddChild(name, (min + max) / 2.0f);
    box.SetLayer(GameLayers::kAreas);
    box.Add<Collider>(BoxShape{max - min}).SetTrigger(true);
    return box;
}

/// A stage bear, hidden, standing at its wing. It dances whenever it is seen, and tells the show when it is down.
Ref<SceneObject> AddBear(SceneObject& parent, const char* name, const People::TeddyLook& look, const Spot& at) {
    SceneObject& body = People::BuildTeddyBear(name, look);
    body.SetLayerWithChildren(GameLayers::kEnemy);
    body.tag = "Enemy";
    FurnishTownsBody(body, kGrownUpWalk);
    if (const Ref<CharacterHealth> health = body.Get<CharacterHealth>()) {
        health->maxHealth = kBearHealth;
        health->Refill();
    }
    // After the person's own generic animation, which plays its get-ups: the show's dance is the bear's alone.
    GenericAnimation& dance = body.Add<GenericAnimation>();
    dance.baseState = dance.upperBodyState = kBearDance;
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Name = "Teddy Bear ";
    status.Sex = 0;
    status.Age = 5;
    status.Stature = People::TeddyBearHeight() * 100;
    status.isPersonality = CharacterStatus::Personality::Otonasii;
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isMoveMode = brain.MoveModeOriginal = CharacterAI::MoveMode::Idle;
    brain.isPurposeMode = CharacterAI::PurposeMode::People;
    People::AddSpeech(body, {.greets = false, .catAndChild = false});
    AddVisibilitySwitch(body);
    body.Add<Event_TeddyDieNotice>();
    if (const Ref<SceneObject> mesh = body.FindChild("Mesh")) mesh->Add<TestTeddyDanceGenericStart>();
    body.transform.SetPose(at.position, {});
    body.SetParent(parent);
    body.SetActive(false);
    return body;
}

/// The spot on the stage: a lamp aimed straight down, its beam through the dark house, and the pool it throws.
Ref<SceneObject> AddSpotlight(SceneObject& parent) {
    SceneObject& spot = parent.AddChild("SpotLightShow", kSpotLamp);
    Lamp& lamp = spot.AddChild("Lamp", {}, FromEuler(90, 0, 0)).Add<Lamp>();
    lamp.coneAngle = 70;
    lamp.range = 9;
    lamp.intensity = 2.2f;
    lamp.color = kSpotColour;
    lamp.haloRadius = 0.6f;
    const float drop = kSpotLamp.y - kStageTop;
    const MaterialPtr glow = Materials::Named("Bear show/Spotlight", {.color = kSpotColour.WithAlpha(0.1f),
                                                                      .shading = Material::Shading::Unlit,
                                                                      .blend = Material::Blend::Additive,
                                                                      .twoSided = true});
    MeshBuilder beam = Solids::Lathe({{0.25f, 0}, {4.2f, -drop}}, 24).Paint(kWhite);
    spot.AddChild("Beam").Add<Model>(beam.Build(), glow);
    MeshBuilder pool = Solids::Cylinder(4.3f, 0.01f, 32).Paint(kWhite);
    spot.AddChild("Pool", {0, -drop + 0.01f, 0}).Add<Model>(pool.Build(), glow);
    spot.SetActive(false);
    return spot;
}
}  // namespace

void BuildBearShow(SystemManager& hub, SceneObject& town, const Spots& spots) {
    SceneObject& object = town.AddChild("Bear show");
    SceneObject& entry = AddBox(object, "Event_TeddyShowBegin", kHouseMin, kHouseMax);
    Event_TeddyShowBegin& show = entry.Add<Event_TeddyShowBegin>();
    AddBox(object, "Event_TeddyShowExitLightReset", kFoyerMin, kFoyerMax).Add<Event_TeddyShowExitLightReset>();

    const Spot right = spots.At("Fairground/Bear show/Begin point R");
    const Spot left = spots.At("Fairground/Bear show/Begin point L");
    show.BeginPointR = object.AddChild("Begin point R", right.position).transform;
    show.BeginPointL = object.AddChild("Begin point L", left.position).transform;
    SceneObject& bears = object.AddChild("Bears");
    show.TeddyB = AddBear(bears, "TeddyBear R", People::HoneyTeddyLook(), right);
    show.TeddyP = AddBear(bears, "TeddyBear L", People::CaramelTeddyLook(), left);
    // Each wing's bears line up from the middle of the stage toward their wing, a lane each.
    for (const auto& [bear, entrance] : {std::pair{show.TeddyB, right}, std::pair{show.TeddyP, left}}) {
        const float toWing = entrance.position.z < kStageMiddleZ ? -1.0f : 1.0f;
        TeddyWalkOn& walk = bear->Add<TeddyWalkOn>();
        for (int i = 0; i < 4; ++i) {
            const float out = kLane * (static_cast<float>(i) + 0.5f);
            walk.marks.push_back({kMiddleMarkX - kBow * out, kStageTop, kStageMiddleZ + toWing * out});
        }
    }
    hub.SpotLightShow = AddSpotlight(object);
}

}  // namespace kiramo::TownParts
