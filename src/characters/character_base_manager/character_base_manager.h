#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/animation/skeleton.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/system/log.h"

namespace kiramo {

class SceneObject;

/// The bodies that students change clothes into, and the change itself. A student who goes swimming, to the gym, to
/// a club or to ballet moves onto a body that already wears the outfit: its status record, brain, timetable and its
/// face (the object "face" on the head bone, with the hair on it) go over, the old body is switched off and kept for
/// the way back, and the roster's class list names the body the student now lives on.
///
/// Most outfits come from pools of bodies, one for each seat number and shared by the six classes: a girl takes the
/// entry of her seat number, a boy the entry of his seat number less 8 (the girls sit at 0-7 and the boys at 8-15).
/// A few outfits are a fresh copy of a template for each change; such a copy has "Clone" in its name and is
/// destroyed when its wearer leaves it.
class CharacterBaseManager : public Component {
public:
    static inline Ref<CharacterBaseManager> Instance;

    /// What a body wears. Stored and compared by value: never renumber.
    enum class Cloth : int {
        SeihukuA = 0,  ///< Uniform A.
        SeihukuB = 1,  ///< Uniform B, the one a student changes back into.
        Swim = 2,
        Dougi = 3,  ///< Martial-arts wear; no bodies.
        Pajama = 4,
        Baske = 5,
        BaseBall = 6,
        Ballet = 7,
        Soccer = 8,
        Tennis = 9,
        Gym = 10,
        Rikujo = 11,  ///< Track and field.
    };

    /// Bodies by seat number. An entry that is still empty is asked of `make` the first time it is needed, so that
    /// a body is built only once someone wears it; without `make` an empty entry has no body.
    struct BodyList {
        std::vector<Ref<SceneObject>> bodies;
        std::function<Ref<SceneObject>(int index)> make;
        int Count() const { return static_cast<int>(bodies.size()); }
        /// The body at `index`, built if need be; none outside the list.
        Ref<SceneObject> At(int index);
    };

    // The outfit bodies. Those marked unused have no outfit that draws on them.
    BodyList MobBody_ChildBoyA, MobBody_ChildGirlA;  ///< Unused.
    BodyList MobBody_BoyA, MobBody_GirlA;
    BodyList MobBody_BoyB, MobBody_GirlB;
    BodyList MobBody_BoySwim;  ///< Unused: boys have no swimwear body.
    BodyList MobBody_GirlSwim;
    BodyList MobBody_BoyGym, MobBody_GirlGym;
    BodyList MobBody_BoyBaske, MobBody_GirlBaske;
    BodyList MobBody_GirlBaseBall;
    BodyList MobBody_BoyBallet, MobBody_GirlBallet;
    BodyList MobBody_BoyJaji, MobBody_GirlJaji, MobBody_Man, MobBody_Woman, MobBody_OldMan,
        MobBody_OldGirl;  ///< Unused.
    std::vector<Ref<SceneObject>> MobFace_BoyA, MobFace_GirlA, MobFace_BoyB, MobFace_GirlB, MobFace_Man, MobFace_Woman,
        MobFace_OldMan, MobFace_OldWoman;  ///< Unused.

    /// The template every copy-made outfit starts from until the town names its own.
    static constexpr const char* kDefaultTemplatePath = "Character/yakyu_otoko_new (1)";
    // Copy-made outfits: the template's path, the template once loaded, and an unused count.
    std::string MobBody_GirlRikujoFilePath = kDefaultTemplatePath;
    Ref<SceneObject> MobBody_GirlRikujoObj;
    int MobBody_GirlRikujoObjCnt = 0;
    std::string MobBody_BoyRikujoFilePath = kDefaultTemplatePath;
    Ref<SceneObject> MobBody_BoyRikujoObj;
    int MobBody_BoyRikujoObjCnt = 0;
    std::string MobBody_BoyBaseBallFilePath = kDefaultTemplatePath;
    Ref<SceneObject> MobBody_BoyBaseBallObj;
    int MobBody_BoyBaseBallObjCnt = 0;

    /// The bone whose child "face" carries the face.
    Bone HeadBone = Bone::Head;

    /// The girls sit at seats 0-7, the boys at 8-15: a boy's entry is his seat less this.
    static constexpr int kBoySeatShift = 8;
    /// Seat numbers in a class.
    static constexpr int kSeats = 16;

    /// Moves the character living on `gobj` onto a body in `cloth`, or, with `RestoreObj`, back onto that body.
    /// True when the character now lives on the other body. False when there is nothing to change to (an outfit
    /// without bodies for the sex, a seat number outside the list, a template that cannot be loaded, anyone but a
    /// student), when the body has no head bone, or when it has no face, in which case it is switched off. Leaving
    /// a copy destroys the copy, and the change still completes: the class list names the body moved onto.
    bool ChangeCloth(SceneObject& gobj, Cloth cloth, Ref<SceneObject> RestoreObj);

    /// Where the face goes on a body of `cloth` for a wearer of `sex`: the body's own HeadPos when empty.
    static std::optional<Vec3> FaceOffset(Cloth cloth, int sex);

    template <class T>
    static void DebugLog(const T& message) {
        Log::Info(fmt::format("{}", message));
    }
    template <class T>
    static void DebugLogError(const T& message) {
        Log::Error(fmt::format("{}", message));
    }

    void OnWake() override;
    void OnFirstFrame() override {}
    void OnDestroy() override;

private:
    /// The body a character of `sex` on seat `seat` changes into for `cloth`; none when there is none.
    Ref<SceneObject> NewBody(Cloth cloth, int sex, int seat);
    /// The pool for `cloth` and the sex, or null where the outfit is copy-made or has no bodies.
    BodyList* PoolOf(Cloth cloth, bool girl);
    /// A fresh copy of the outfit's template, loading it on first use; none where it has no template.
    Ref<SceneObject> CopyOfTemplate(Cloth cloth, bool girl);
    /// Points the roster's class list at the body the student now lives on.
    static void PointRoster(int id, const Ref<SceneObject>& body);
};

}  // namespace kiramo
