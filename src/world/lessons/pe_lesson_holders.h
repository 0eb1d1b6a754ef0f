#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;
class Transform;

/// The PE lessons' holders in the gym: where the basketball class dribbles and shoots, where the ballet class and the
/// group gymnastics stand. They keep their points for the lessons; the classes' own timetables place the students.

/// The basketball class: the ball to copy and the points about the two hoops.
class BasketManager : public Component {
public:
    static inline Ref<BasketManager> Instance;

    Ref<SceneObject> BasketBall;  ///< The ball to copy, as it is.
    std::vector<Ref<Transform>> RandomPoint1, RandomPoint2;
    std::vector<Ref<Transform>> ShootPoint1, ShootPoint2;

    /// A copy of the ball, held by `trm`.
    void Add(Transform& trm);

    void OnWake() override;
};

/// The ballet class's places on the floor.
class BalletManager : public Component {
public:
    static inline Ref<BalletManager> Instance;

    std::vector<Ref<Transform>> RandomPoint1, RandomPoint2;

    /// Nothing is handed to a dancer.
    void Add(Transform& /*trm*/) {}

    void OnWake() override;
};

/// The group gymnastics' places on the floor.
class KumitaisouManager : public Component {
public:
    static inline Ref<KumitaisouManager> Instance;

    std::vector<Ref<Transform>> RandomPoint1, RandomPoint2;

    /// Nothing is handed to a gymnast.
    void Add(Transform& /*trm*/) {}

    void OnWake() override;
};

/// The anglerfish lesson's own holder, beside the home-economics room's manager; it keeps nothing.
class AnkouEventManager : public Component {
public:
    static inline Ref<AnkouEventManager> Instance;

    void OnWake() override;
};

}  // namespace kiramo
