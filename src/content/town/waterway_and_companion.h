#pragma once

#include "platform/scene/component.h"

namespace kiramo {
class JetMivoTrophyTrigger;
class SceneObject;
class Spots;
class StudentManager;
}  // namespace kiramo

namespace kiramo::TownParts {

/// The four gates across the canal, at "Waterway/Gate 1" to "4" from south to north: an arch over the water with its
/// number on a board, and the trigger under it across the water that tells the run through them which was passed.
/// The canal's steps at either end lead down into it.
void BuildWaterwayGates(SceneObject& townRoot, const Spots& spots);

/// The student whose company earns a trophy: a runner of the athletics club, found on the track after school.
void BindRunningCompanion(StudentManager& roster);

/// Keeps the companion's trophy count on whichever body he lives on now, as he changes clothes.
class CompanionTrophyKeeper : public Component {
public:
    Ref<StudentManager> roster;
    Ref<JetMivoTrophyTrigger> trigger;

    void OnFrame() override;
};

}  // namespace kiramo::TownParts
