#include "content/people/playable.h"

#include <utility>

#include "characters/controller/car_ride.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/controller_additions.h"
#include "characters/controller/damage_visualization.h"
#include "characters/controller/die.h"
#include "characters/controller/generic_action.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "content/people/cat_butler.h"
#include "platform/character/abilities/crouch_ability.h"
#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/interact_ability.h"
#include "platform/character/abilities/jump_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/foot_placement.h"
#include "platform/scene/scene_object.h"
#include "vehicles/cars/drive_vehicle.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/jet_pack/jet_pack_gate.h"
#include "vehicles/segway/segway_ride.h"

namespace kiramo::People {

namespace {
/// Of two abilities that are not concurrent, the one added first wins: the highest come first.
void AddAbilities(SceneObject& body) {
    body.Add<Die>();
    body.Add<DamageVisualization>();
    body.Add<GenericAnime>();
    // Ahead of the seats, so that the press that sits one down does not also start what the seat offers; pressed
    // again, it ends.
    body.Add<GenericAction>().stopType = AbilityStop::ButtonToggle;
    body.Add<CarRide>();
    body.Add<Ride>().indicatorName = "Ride";
    body.Add<SegwayRide>();
    body.Add<DriveVehicle>();
    body.Add<Sit>();
    body.Add<Sleep>();
    // Above the water and the feet, which cannot start while it flies; below what seats or carries the body.
    body.Add<Fly>();
    body.Add<DiveAbility>();
    body.Add<SwimAbility>();
    body.Add<JumpAbility>();
    body.Add<FallAbility>();
    body.Add<CrouchAbility>();
    body.Add<InteractAbility>().indicatorName = "Use";
    body.Add<ControllerAdditions>();
}
}  // namespace

SceneObject& MakePlayable(SceneObject& body) {
    body.Add<CharacterMover>();
    body.Add<CharacterPlayerInput>();
    body.Add<FootPlacement>();
    AddAbilities(body);
    body.Add<CharacterHealth>();
    body.Add<CharacterRespawner>();
    // After the player's input, whose presses it follows in the same frame.
    body.Add<JetPackGate>();
    return body;
}

SceneObject& BuildPlayableBody(const Look& look, std::string name) {
    return MakePlayable(BuildPerson(look, std::move(name)));
}

SceneObject& BuildPlayableCatButler(std::string name) {
    SceneObject& cat = MakePlayable(BuildCatButler(std::move(name)));
    // Round paws stand as his clips put them: the feet are not set on the ground for him.
    cat.Get<FootPlacement>()->SetEnabled(false);
    return cat;
}

}  // namespace kiramo::People
