#pragma once

#include <string>

#include "platform/math/color.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::People {

/// How a stage bear of the fairground's show looks: its fur, the lighter fur of its muzzle, belly and paws, and the
/// bow at its throat.
struct TeddyLook {
    Color fur, light, bow;
};
/// The honey-brown bear with a red bow, and the caramel one with a blue bow.
const TeddyLook& HoneyTeddyLook();
const TeddyLook& CaramelTeddyLook();

/// A plush teddy bear about 1.3 m tall, on the child's rig so that every clip the people play plays on it too: a round
/// head with round ears, the child's painted eyes, a pale muzzle with a button nose, a pale round belly, soft round
/// paws, a bow at its throat and a little round tail. The object `name` stands on its origin facing +z, with the
/// rig, its Skeleton, a child "Mesh" holding the skinned body, the head's "face", a BlobShadow on the hips, and the
/// AnimationPlayer of the human motions.
SceneObject& BuildTeddyBear(std::string name, const TeddyLook& look);

/// Its height from the soles to the top of the head.
float TeddyBearHeight();

}  // namespace kiramo::People
