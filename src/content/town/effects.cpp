/*
 * Hangs two objects under the town: a particle manager with its effect templates, and the
 * underwater effect.
 */
#include "content/town/effects.h"

#include "characters/controller/underwater_effect.h"
#include "characters/effects/particle_manager.h"
#include "content/props/effects.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

void BuildEffects(SceneObject& town) {
    SceneObject& holder = town.AddChild("ParticleManager");
    // Arguments are evaluated before the call, so the manager is already on the holder when
    // templates are added.
    Props::AddEffectTemplates(holder, holder.Add<ParticleManager>());
    town.AddChild("UnderwaterEffect").Add<UnderwaterEffect>();
}

}  // namespace kiramo::TownParts
