#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace kiramo {

class ChatEvent;

/// A point along a ride where its riders speak: the seats passing through it on the coaster and the free fall, or
/// whoever passes through it in the balloon's basket. What they say, and how it shows on their faces, goes by the
/// ride, the point and whether the rider is a girl or a boy; other bodies only scream with the rest.
class YuenchiJetCoasterChatTrigger : public Component {
public:
    enum class Type : int { JetCoaster = 0, CoffeeCup = 1, Balloon = 2, FreeFall = 3, SwanBoat = 4 };

    /// What a rider says at a point, and what shows on the face.
    struct Line {
        std::string_view female, male, other;  ///< "" says nothing.
        bool femaleScreamVoice = false;
        bool femaleSmile = false;
        bool smile = false;
        bool mouthOpen = false;
        bool lookAtOff = false;
        bool faceReset = false;
        int mood = 0;
    };
    /// The line of a ride's point; none where its riders say nothing.
    static std::optional<Line> LineAt(Type type, int snum);

    static constexpr float kHearing = 5;
    static constexpr std::string_view kScreamVoice = "hito_ge_himei01_Short_m";
    static constexpr int kMoodUp = 2;

    int Snum = 0;
    Type mType = Type::JetCoaster;

    void OnWake() override;
    void OnTriggerEnter(const Collider& other) override;

private:
    void Speak(ChatEvent& speaker, const Line& line) const;
};

}  // namespace kiramo
