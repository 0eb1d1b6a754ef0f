/*
 * Shows the privacy agreement until it is accepted, then the health notice while the title loads
 * behind it; a stored agreement skips straight to the notice.
 */
#include "core/flow/agreement_health.h"

#include "core/flow/privacy_content.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace kiramo {

void AgreementHealth::OnFirstFrame() {
    c_privacyText->text = PrivacyContent::str;
    m_agreeGo->SetActive(false);
    m_healthGo->SetActive(false);
    if (Preferences::GetInt(kAgreedKey, 0) == 1)
        StartHealth();
    else
        m_agreeGo->SetActive(true);
}

void AgreementHealth::Onclick_Agree() {
    Preferences::SetInt(kAgreedKey, 1);
    m_agreeGo->SetActive(false);
    StartHealth();
}

void AgreementHealth::StartHealth() {
    StartRoutine("Health", Health());
}

Routine AgreementHealth::Health() {
    m_healthGo->SetActive(true);
    const std::shared_ptr<SceneLoad> title = Scenes::LoadInBackground(kTitleScene);
    // Holds the loaded title back until the notice has had its time; the release below lets it
    // take over.
    title->held = true;
    co_await Seconds(kHealthSeconds);
    m_healthGo->SetActive(false);
    title->held = false;
}

}  // namespace kiramo
