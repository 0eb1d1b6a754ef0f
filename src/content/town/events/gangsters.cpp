/*
 * Turns a gangster's description into a finished character in the scene. The look is drawn first
 * and the body built from it; health, status, brain, speech and weapon are then put on that body
 * before it is placed under its parent.
 */
#include "content/town/events/gangsters.h"

#include <string_view>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "content/people/body.h"
#include "content/people/person.h"
#include "content/people/speech.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "content/town/weapons.h"
#include "core/game_layers.h"
#include "npc/character_ai/character_ai.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
constexpr int kGrownUp = 38;
}  // namespace

// Each call draws on the caller's `looks`, so the order of calls sharing one source affects how
// each man turns out.
SceneObject& MakeGangster(const Gangster& kind, SceneObject& parent, const Spot& at, RandomSource& looks) {
    People::Look look = People::VariedLook(People::Build::Man, kind.outfit, looks);
    // A kind without a hair colour keeps the one drawn for the look.
    if (kind.hair) look.head.hairColor = *kind.hair;
    SceneObject& body = People::BuildPerson(look, kind.object);
    body.SetLayerWithChildren(GameLayers::kEnemy);
    body.tag = "Enemy";
    FurnishTownsBody(body, kGrownUpWalk);
    if (const Ref<CharacterHealth> health = body.Get<CharacterHealth>()) {
        // Set before the refill, so that the boss starts with his 200, not the body's default.
        health->maxHealth = kind.health;
        health->Refill();
    }
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Name = kind.name;
    status.Sex = 0;
    status.Age = kGrownUp;
    status.Stature = People::StandingHeight(People::Build::Man) * 100;
    status.isPersonality = CharacterStatus::Personality::Kougeki;
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isPurposeMode = CharacterAI::PurposeMode::Attacker;
    brain.MoveModeOriginal = CharacterAI::MoveMode::Idle;
    // Compared as text, since `==` on two `const char*` would compare addresses: "Pistol" gives
    // true, "Katana" false, and any other kind counts as a gun.
    brain.ShootableWeaponFlag = std::string_view(kind.weapon) != "Katana";
    People::AddSpeech(body, {.greets = false, .catAndChild = false});
    AddVisibilitySwitch(body);
    ArmWith(body, kind.weapon, kind.rounds);
    body.transform.SetPose(at.position, FromEuler(0, at.yaw, 0));
    body.SetParent(parent);
    return body;
}

}  // namespace kiramo::TownParts
