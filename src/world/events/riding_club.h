#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class RideableObject;
class SceneObject;
class Transform;

/// The riding club's horses on the paddock. For the club's hours three saddled horses are brought out, one a second,
/// each onto a point of its own; the club's students saddle up by their timetable (a brain that is to ride asks for a
/// horse that nobody rides, walks to it and gets on), and the player may ride one too. After hours each horse that
/// nobody rides is taken in; one that is ridden stays out until its rider gets off.
class RidingClubManager : public Component {
public:
    static inline Ref<RidingClubManager> Instance;

    Ref<SceneObject> Horse;  ///< The horse template, while horses are out.
    std::string HorseFilePath = "Animal/Blitz";
    std::vector<Ref<SceneObject>> HorseS;  ///< The horses out.
    int MaxHorse = 3;
    std::vector<Ref<Transform>> Point_Horse;  ///< One parent for each horse, on the paddock.
    bool Showed = false;

    static constexpr float kHorseWait = 1;
    /// The club's hours, as its timetable gives them: 15:00 to 18:00.
    static constexpr int kOpenTime = 54000, kCloseTime = 64800;

    /// Does nothing: the club's hours bring the horses out and in (CheckHours).
    void CharacterBeginCheck() {}
    /// Brings three horses out, one a second. Each call brings three more.
    void CharacterShow();
    /// Takes in every horse that nobody rides; once none is left out, the club is closed.
    void CharacterHide();
    /// The rideable part of the first horse that nobody rides; none when there is none.
    Ref<RideableObject> SearchHorse() const;

    /// Whether `time` (game seconds) lies in the club's hours, from its opening to just before its closing.
    static bool ClubHours(float time) { return kOpenTime <= time && time < kCloseTime; }
    /// The horses out in the club's hours and in after them: the town's dispatcher calls it on a slot of its own. At
    /// the close the club's riders get off, so that their horses can be taken in; the player rides on.
    void CheckHours(float time);

    void OnWake() override;
    void OnDestroy() override;

private:
    Routine ShowRoutine();
    /// Every rider of one of the club's horses but the player gets off.
    void ClubGetsOff() const;
};

}  // namespace kiramo
