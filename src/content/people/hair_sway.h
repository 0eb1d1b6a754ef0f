#pragma once

#include "content/people/hair.h"
#include "platform/render/material.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::People {

/// Puts swaying hair on the object "hair": the skinned mesh, a chain of YureBones along each strand that sways, a
/// YureCollider for the skull, the neck, the shoulders, either side of the chest and the back, and the YureManager
/// over them all, on "hair"
/// itself, so that it all goes wherever the hair is put. `toHair` takes face space to the hair's own, as it took the
/// mesh. The bones are named "Sway N.B", N counting the strands and B the bones along each, with "Sway N end" at the
/// tip.
///
/// One draw call and the mesh's own triangles, as hair that stands still.
void AddSwayingHair(SceneObject& hair, Hair::SwayingHair grown, const Mat4& toHair, MaterialPtr material);

}  // namespace kiramo::People
