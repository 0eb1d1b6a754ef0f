#pragma once

#include <string>

namespace kiramo {
class SceneObject;
}

/// The event creatures that are no people: each stands on its origin facing +z, with its body, collider, health and
/// the component that flies or moves it.
namespace kiramo::Creatures {

/// A soft brown moth, nearly 40 cm across the wings, with feathery feelers and eye spots on its wings. Its
/// wings are the child "Wing" and its six legs the child "Leg", each with one blend shape: the wings' beat (0 raised
/// high, 100 swept down; 70 lies nearly flat, as it rests), and the legs drawn in under it (100) or spread to grip
/// (0). It is an enemy that a punch brings down, and flies by its GaAI_Conveni; the swarm's points guide it.
SceneObject& BuildMoth(std::string name);

/// A round, goggle-eyed anglerfish about as long as a forearm, with a wide grin of little teeth and a glowing lure
/// on a stalk over its head, sitting on its dish. It waddles, crouches, leaps and perches by the clips of its
/// AnimationPlayer, chosen by the integer "State" (0 idle, 1 walk, 2 crouch, 3 leap, 4 perched on a head, 5 munching):
/// the crouch ends by raising "Jumping" and the leap by raising "EatHeadCheckT", on which its AnkouAI acts. A
/// sensing sphere tells it who touches it.
SceneObject& BuildAnglerfish(std::string name);

/// A silver flying saucer some six metres across, with a glass dome, a ring of coloured lamps round its rim and a
/// turret slung beneath; it hovers and roams by its UFO_AI, and takes a good deal of beating (1200 health).
SceneObject& BuildUfo(std::string name);

}  // namespace kiramo::Creatures
