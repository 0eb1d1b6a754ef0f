#include "content/people/person.h"
#include "platform/character/abilities/crouch_ability.h"
#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/abilities/interact_ability.h"
#include "platform/character/abilities/jump_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/foot_placement.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "yard/yard.h"

namespace kiramo {

namespace {
/// Always the same girl, so that pictures of the yard can be compared.
constexpr std::uint64_t kLookSeed = 5;

/// The student's abilities, the highest first.
void AddAbilities(SceneObject& body) {
    body.Add<GenericAnimation>();
    body.Add<Ride>().indicatorName = "Ride";
    body.Add<DiveAbility>();
    body.Add<SwimAbility>();
    body.Add<JumpAbility>();
    body.Add<FallAbility>();
    body.Add<CrouchAbility>();
    body.Add<InteractAbility>().indicatorName = "Use";
}
}  // namespace

SceneObject& BuildStudent() {
    RandomSource random(kLookSeed);
    People::Look look = People::VariedLook(People::Build::Girl, "school blazer, girls", random);
    look.body.height = 1;  // Of the standard size, which the yard's measures are made for.
    look.head.hair = 0;    // Long and loose, so that from behind, where the camera follows her, she reads at once.
    SceneObject& body = People::BuildPerson(look, "Student");
    body.tag = "Player";
    body.Add<CharacterMover>();
    body.Add<CharacterPlayerInput>();
    body.Add<FootPlacement>();
    AddAbilities(body);
    return body;
}

}  // namespace kiramo
