#pragma once

namespace kiramo {
class SceneObject;
}

namespace kiramo::TownParts {

/// The three sensing rings round a character of the town, on children of the body: touch at 1.5 m, notice within 6 m
/// on its own floor and the edge at 15 m. The body hears the touch ring's contacts as its own. They lie on a layer of
/// their own that meets only the bodies of the characters and of the town's enemies, so that they sense nothing else
/// and do not sense one another. An enemy that carries them comes at the player who walks up to it.
void AddSensingRings(SceneObject& body);
/// The rings' layer meets the characters' and the enemies' bodies and nothing else: once, before the town's
/// characters are built.
void SetUpSensingRingLayer();

}  // namespace kiramo::TownParts
