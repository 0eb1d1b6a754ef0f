#pragma once

namespace kiramo {
class SceneObject;
}

namespace kiramo::TownParts {

/// The three sensing rings round a character of the town, on children of the body: touch at 1.5 m, notice at 6 m
/// and the edge at 15 m. They lie on a layer of their own that meets only the characters' bodies, so that they
/// sense nothing else and do not sense one another.
void AddSensingRings(SceneObject& body);
/// The rings' layer meets the characters' bodies and nothing else: once, before the town's characters are built.
void SetUpSensingRingLayer();

}  // namespace kiramo::TownParts
