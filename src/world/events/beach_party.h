#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Health;
class SceneObject;
class Transform;

/// The barbecue party on the beach, from 17:30 to 21:00. The first check in the window posts its notice, once a stay in
/// the town; with the player on the sand the party comes: the parasols and the skewers on the grills go up, then up
/// to twelve merry grown-ups, copies of three party templates, each on a point of the sand, dancing. Knocking every
/// one of them down earns `Event_PartyPeople`. Once the window is over the people go; the parasols and grills stay.
///
/// The party has no gate: it comes with the town's enemies switched off too. Friendly fire decides whether its people
/// stand among the town's characters or among its enemies.
class BeachBBQManager : public Component {
public:
    static inline Ref<BeachBBQManager> Instance;

    std::vector<Ref<SceneObject>> Human;   ///< The party's people, index-aligned with HumanTrm.
    std::vector<Ref<Transform>> HumanTrm;  ///< Where they stand: at most twelve.
    std::string ManTankFilePath = "Enemy/sagyouin";
    std::string ManLightFilePath = "Enemy/sagyouin";
    std::string WomanFilePath;                          ///< The third party template: a woman.
    std::vector<Ref<SceneObject>> ParasolSet, KusiSet;  ///< Parasol sets and skewer sets.
    /// Their poses when the manager woke, which each party puts them back on.
    std::vector<Vec3> ParasolSetPos, KusiSetPos;
    std::vector<Quat> ParasolSetRotate, KusiSetRotate;
    /// The greetings: people 3 to 5 take the second, 6 to 8 the third and 9 to 11 the fourth.
    std::array<std::string, 4> srfTxt{"哈哈哈，好开心啊!！", "嘿嘿，好开心啊！", "阿嘻嘻!", "哎呀呀"};
    bool Showed = false;
    bool EventBegined = false;  ///< The notice's turn has come in this stay in the town.
    bool Clear = false;         ///< `Event_PartyPeople` granted in this stay.
    std::vector<Ref<Health>> m_EnemyHealth;

    static constexpr std::string_view kNotice = "海岸でＢＢＱ！騒音と煙に近隣大迷惑!";
    static constexpr int kBeginTime = 63000, kEndTime = 75600;  ///< 17:30 to 21:00.
    static constexpr float kSetWait = 0.05f, kTemplateWait = 0.01f, kPersonWait = 0.05f;
    static constexpr int kPollSlots[] = {1, 16};
    static constexpr std::size_t kMostPeople = 12;
    /// How many templates the people are copied from: person k is a copy of template k % 3.
    static constexpr std::size_t kTemplates = 3;

    /// Whether the player, where the hub last saw it, is on the beach: west and east of the sand, and south of its
    /// back edge as far as the sea's depths.
    static bool OnBeach(float x, float y, float z);

    /// On the dispatcher's slot: the notice, the party with the player on the sand, the hide after the window.
    void CharacterBeginCheck();
    /// Starts the party routine, which does nothing while the party is out.
    void CharacterShow();
    /// Every person is taken out of the fight and removed.
    void CharacterHide();

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine PartyRoutine();
    void Bring(std::size_t k);
};

}  // namespace kiramo
