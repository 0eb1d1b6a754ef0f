#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class RideableObject;
class SceneObject;

/// The riding club's horses on the paddock, which the club's students saddle up by their timetable: a brain that is
/// to ride asks for a horse that nobody rides, walks to it and gets on.
class RidingClubManager : public Component {
public:
    static inline Ref<RidingClubManager> Instance;

    std::vector<Ref<SceneObject>> HorseS;

    /// The rideable part of the first horse that nobody rides; none when there is none.
    Ref<RideableObject> SearchHorse() const;

    void OnWake() override;
    void OnDestroy() override;
};

}  // namespace kiramo
