#pragma once

namespace kiramo {
class SceneObject;
}  // namespace kiramo

namespace kiramo::TownParts {

/// The town's RagdollManager and its four template bodies, before anyone who falls.
void BuildRagdollManager();

/// A person of the town falls as a ragdoll when knocked down or out, from its sex's template.
void GiveRagdoll(SceneObject& body);

/// A playable body besides: fists on "Fire" and the carry ability, whose hint `hints` holds.
void ArmPlayable(SceneObject& body);

}  // namespace kiramo::TownParts
