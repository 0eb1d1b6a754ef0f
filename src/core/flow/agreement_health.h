#pragma once

#include "platform/ui/label.h"

namespace kiramo {

/// The first scene: the privacy notice, the agreement to it (asked for once), and the health notice, behind which
/// the title is built.
class AgreementHealth : public Component {
public:
    static constexpr const char* kAgreedKey = "1001";  ///< A preference: 1 once the player has agreed.
    static constexpr float kHealthSeconds = 3;
    static constexpr int kTitleScene = 1;

    Ref<SceneObject> m_agreeGo;
    Ref<SceneObject> m_healthGo;
    Ref<Label> c_privacyText;

    void OnFirstFrame() override;

    void Onclick_Agree();
    /// Leaves the panel up: there is no way on without agreeing.
    void Onclick_Decline() {}

private:
    void StartHealth();
    Routine Health();
};

}  // namespace kiramo
