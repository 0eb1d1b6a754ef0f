#pragma once

namespace kiramo {

class SceneObject;

/// The counter of a collecting game, at the top of the screen: a round mochi-chan, the game's title, how many have
/// been found and how many there are. Its CollectionManager hides it until the game shows it.
void BuildCollectionPanel(SceneObject& object);

}  // namespace kiramo
