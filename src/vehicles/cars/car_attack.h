#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "characters/controller/destructable_s.h"
#include "platform/audio/sound.h"
#include "platform/physics/collider.h"

namespace kiramo {

class CarController;
class ChatEvent;
class CharacterMover;
class IsRendered;
class PhysicsBody;
class RideableObject;

/// A car as a weapon: whatever its body strikes hard enough on the layers it attacks takes the blow (the square of
/// the impact speed), with an impact sound, a shout or an apology from the driver and a scream from the passenger.
/// A parked car, or one that nobody steers, strikes nobody. A segway's rider that it hits is knocked off. Struck by
/// something tagged "Attack" or by another car, a parked car's controller comes back on.
class CarAttack : public DestructableS {
public:
    static constexpr std::array<std::string_view, 3> kPatrolLines = {"車を止めろ！ひくぞ！", "あきらめろ！はねるぞ！",
                                                                     "交通ルールを守りましょう！"};
    static constexpr std::array<std::string_view, 8> kInsults = {"何やってんだテメー！",
                                                                 "どこに目つけてんだー！",
                                                                 "ふざけんじゃねーぞ！",
                                                                 "ジャマだ！どけ！",
                                                                 "オラオラァーッ！",
                                                                 "前見て走れコノヤロー！",
                                                                 "チッ！",
                                                                 "しばくぞゴルァ！"};
    static constexpr std::array<std::string_view, 9> kApologies = {
        "おっと、ごめんね。",           "ごめん、わざとじゃないんだ。", "あはは、ぶつけちゃった。",
        "あーあ、ぶつけちゃったねえ！", "ごめん、気にしないで！",       "ごめん、忘れて！",
        "平気平気、でしょ！？",         "あはは、ごめんね。",           "ただのかすり傷だよ。"};
    struct Scream {
        std::string_view line;
        float seconds;
    };
    static constexpr std::array<Scream, 5> kScreams = {Scream{"ちゃんと運転して！", 2},
                                                       {"ちょっと、何してんの！？", 2},
                                                       {"ぎゃっ！停めて―！！", 2},
                                                       {"何てことすんの！？", 2},
                                                       {"ヒィー！！", 3}};
    /// The bubble of a seated passenger hangs this low.
    static constexpr float kSeatedBubbleY = -0.5f;
    /// Below this squared impact speed a knock hurts nobody.
    static constexpr float kLeastDamage = 3;

    LayerSet m_AttackLayer;
    bool ON = true;
    bool AlwaysON = false;  ///< Hurts on every contact, seen or not.
    SoundPtr m_DefaultImpactSound;
    Ref<SceneObject> m_Originator;  ///< The driver; the car itself when nobody drives it.
    Ref<CarController> m_VehicleController;
    Ref<PhysicsBody> m_Rigidbody;
    std::vector<Ref<Collider>> m_Colliders;
    /// The computer driver of a patrol car, set where the scene has one: such a car hurts only once it is going.
    Ref<Component> m_AICarDriver;
    Ref<RideableObject> m_RidableObject;
    Ref<CharacterMover> m_RigidbodyCC;
    double FrameCnt = 0;  ///< Game time of the last impact sound.
    Ref<ChatEvent> m_ChatEvent;
    Ref<ChatEvent> Passenger_ChatEvent;
    float PassengerChatOffsetYBU = 0;
    Ref<IsRendered> m_IsRender;
    bool isPlayer = false;
    bool isAIPatocar = false;

    void AttackSwitch(bool m_on, bool col_on);
    void SetAttacker(Ref<SceneObject> gobj);
    Ref<SceneObject> GetAttacker() const { return m_Originator; }
    void ChatOFF();
    void PassengerChat();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
    /// Whether a knock of `amount` (the relative speed squared) hurts, as the car moves now.
    bool Hurts(float amount) const;

private:
    bool IsSeen() const;
    void SpeakOnImpact(const Contact& contact);
    /// The passenger's bubble was lowered by a scream and waits to go back up.
    bool passengerLowered_ = false;
};

}  // namespace kiramo
