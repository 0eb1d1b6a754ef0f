/*
 * Builds the opening notice: an agreement panel and a health panel on one canvas, both handed to a
 * single AgreementHealth component, which also receives the clicks of the two agreement buttons.
 * AddSkyCamera is shared with the loading screen.
 */
#include "content/scenes/start_up.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/logo.h"
#include "core/flow/agreement_health.h"
#include "platform/render/camera.h"

namespace kiramo {

namespace {
constexpr const char* kHealthNotice =
    "Take a break of ten minutes or so every hour, play in a well-lit room, and sit back from the screen.";
}  // namespace

void AddSkyCamera() {
    SceneObject& camera = SceneObject::Create("Camera", {}, FromEuler(-28, 0, 0));
    camera.tag = "MainCamera";
    camera.Add<Camera>();
}

void BuildNotice() {
    using namespace Widgets;
    AddSkyCamera();

    SceneObject& canvas = MakeCanvas(SceneObject::Create("Notice"));
    AgreementHealth& notice = canvas.Add<AgreementHealth>();

    const Dialog agreement = AddTitledPanel(canvas, "Privacy", {640, 0});
    notice.m_agreeGo = agreement.panel;
    agreement.close.Object().SetActive(false);  // There is no way on but to agree.
    notice.c_privacyText = AddLabel(agreement.body, "PrivacyText", "", Theme::kSmallText);
    // Leaves 40 of the panel's 640 free, just as the health advice below leaves 40 of its 560.
    Of(*notice.c_privacyText).maxWidth = 600;
    AddLabel(agreement.body, "Ask", "The game starts once you agree.", Theme::kSmallText, Theme::kSoftInk);
    SceneObject& buttons = AddRow(agreement.body, "Buttons");
    AddSpacer(buttons);
    AddButton(buttons, "Decline", "Decline").clicked.Bind(notice, &AgreementHealth::Onclick_Decline);
    AddButton(buttons, "Agree", "Agree", ButtonStyle::Primary).clicked.Bind(notice, &AgreementHealth::Onclick_Agree);

    // Neither panel is switched off here, unlike LoadUI in BuildLaunch, so which one shows is left
    // to AgreementHealth, which holds both.
    SceneObject& health = AddPanel(canvas, "Health", {560, 0});
    notice.m_healthGo = health;
    AddLogo(health);
    AddLabel(health, "Heading", "For your health", Theme::kHeadingText);
    Of(AddLabel(health, "Advice", kHealthNotice, Theme::kBodyText)).maxWidth = 520;
}

}  // namespace kiramo
