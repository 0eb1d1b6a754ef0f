#pragma once

namespace kiramo {
class SceneObject;
}

namespace kiramo::People {

/// Straps the jet pack on a playable body's back, on its chest bone, and hands it to the body's Fly: a child
/// "JetPack", folded away to nothing until a flight unfolds it (its mesh's blend shape 0 opens the fins and pushes the
/// nozzles out), and beside it a child "JetPackFire" with a flame under each nozzle, which puts itself out on its
/// first frame. Sized to the body's skeleton. Nothing for a body without a chest bone.
void WearJetPack(SceneObject& body);

}  // namespace kiramo::People
