/*
 * Follows a speaker with its bubble and decides at each physics step how the line reaches the
 * player. ShowUI picks the anchor and switches the component on; from then on OnPhysicsStep runs
 * the line's time down and weighs distance, camera and walls to choose bubble, subtitle or
 * neither. The two texts hold the state: Speaking reads them, and DestroyUI frees the bubble by
 * emptying them. The speaker has to be in m_Character before ShowUI is called, since the anchor,
 * the health and the visibility switch are all looked up from it.
 */
#include "characters/controller/chat_hp_ui.h"

#include "characters/is_rendered.h"
#include "core/hub/system_manager.h"
#include "platform/character/health.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"

namespace kiramo {

void ChatHP_UI::OnWake() {
    // SetActive in ShowUI can wake the object for the first time. Without this check
    // ActiveOnStart, false by default, would switch it off again in the middle of being shown.
    if (!*showing_) Object().SetActive(ActiveOnStart);
}

void ChatHP_UI::OnFirstFrame() {
    FindParts();
    if (!NameText) Log::Info("NameText Null");
}

void ChatHP_UI::FindParts() {
    const SceneObject& bubble = Object();
    if (!NameText)
        if (const Ref<SceneObject> name = bubble.FindChild("Name")) NameText = name->Get<Label>();
    if (!ChatText)
        if (const Ref<SceneObject> line = bubble.FindChild("Fukidashi/ChatText")) ChatText = line->Get<Label>();
    // Inactive ones are searched too, because ShowUI switches the bar's object off for a speaker
    // without health.
    if (!m_Slider) m_Slider = bubble.GetInChildren<Slider>(Search::IncludeInactive);
}

Widget& ChatHP_UI::Rect() const {
    return *Object().Get<Widget>();
}

void ChatHP_UI::ShowUI(bool show, float offy, float dis, Ref<Transform> trm) {
    FindParts();
    distance = dis;
    *showing_ = true;
    Object().SetActive(show);
    *showing_ = false;
    // Emptied when there is nothing to find, so that a bubble used again does not go by its last
    // speaker's switch.
    body_isRender = m_Character ? m_Character->GetInChildren<IsRendered>(Search::IncludeInactive) : Ref<IsRendered>{};
    TargetPosition = trm;
    if (!TargetPosition && m_Character)
        if (const Ref<Skeleton> skeleton = m_Character->Get<Skeleton>()) TargetPosition = skeleton->Find(targetBone);
    if (!TargetPosition && m_Character) TargetPosition = m_Character->transform;
    offset.y = offy;
    m_Health = m_Character ? m_Character->Get<Health>() : Ref<Health>{};
    if (m_Slider) {
        m_Slider->Object().SetActive(m_Health && m_MonitorHealth);
        if (m_Health) m_Slider->SetRange(0, m_Health->maxHealth);
    }
    SetEnabled(true);
}

void ChatHP_UI::HideUI() {
    // Moved away, not deactivated: the physics step goes on and can bring the bubble back with its
    // line.
    Rect().position = kHiddenBubble;
}

void ChatHP_UI::DestroyUI() {
    if (NameText) NameText->text.clear();
    if (ChatText) ChatText->text.clear();
    Rect().position = kHiddenBubble;
    SetEnabled(false);
    if (JimakuON) PlaceSubtitle(false);
}

bool ChatHP_UI::ShowsBubble() const {
    return IsEnabled() && Object().IsActive() && _isVisible && ChatVisibleTime > 0 && Speaking();
}

bool ChatHP_UI::ShowsSubtitle() const {
    return IsEnabled() && Object().IsActive() && JimakuON && Jimaku && Speaking();
}

bool ChatHP_UI::Speaking() const {
    return (NameText && !NameText->text.empty()) || (ChatText && !ChatText->text.empty());
}

bool ChatHP_UI::BehindAWall(const Vec3& eye, const Vec3& point) const {
    const Vec3 way = point - eye;
    // The last half metre is left out: with the eye 6 m from the point, only the first 5.5 m are
    // tested. An eye nearer than that has nothing to test.
    const float length = glm::length(way) - kNearSpeaker;
    if (length <= 0) return false;
    // Every hit is looked at, not just the nearest, since a wall may stand behind a passer-by who
    // is skipped.
    for (const CastHit& hit : Physics::CastRayAll({eye, way}, length)) {
        // Only what is built: bodies, the speaker's and everyone else's, and loose things do not hide it.
        if (hit.collider->Body()) continue;
        if (m_Character && hit.collider->Object().IsWithin(*m_Character)) continue;
        return true;
    }
    return false;
}

void ChatHP_UI::PlaceSubtitle(bool shown) {
    if (!Jimaku) return;
    // Copied again at each step while shown, so a line that changes under way reaches the
    // subtitle.
    if (shown && ChatText) Jimaku->text = ChatText->text;
    Jimaku->Object().Get<Widget>()->position = shown ? JimakuPosition : kHiddenSubtitle;
}

void ChatHP_UI::OnPhysicsStep() {
    if (!m_Character) {
        DestroyUI();
        return;
    }
    // A line of a speaker without a name runs its time out too: stopping here would leave it on the screen.
    if (!TargetPosition || !Speaking()) return;
    if (ChatVisibleTime > 0) ChatVisibleTime -= Clock::Delta();

    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_Character) return;
    const Vec3 anchor = TargetPosition->Position();
    const float d2 = LengthSquared(anchor - hub->m_Character->transform.Position());
    const Ref<Camera> camera = Camera::Main();
    // Without a camera the depth of -1 makes `seen` false before the wall test, which would use
    // the camera.
    const Vec3 screen = camera ? camera->WorldToScreen(anchor + offset) : Vec3{0, 0, -1};
    // Drawn by some camera; a head behind the main one has no place on the screen either way, and nor has one behind
    // a wall, which the drawing does not hide.
    const bool seen = (!body_isRender || body_isRender->_isRendered) && screen.z > 0 &&
                      !BehindAWall(camera->GetTransform().Position(), anchor + offset);
    if (d2 <= distance * distance && seen) {
        _isVisible = true;
        JimakuON = false;
    } else {
        _isVisible = false;
        // With the defaults, a speaker 4.5 m away in plain sight is past the bubble's 4 m but
        // within 5 m, so it gets a subtitle until 1.5 of its 15 seconds are left.
        JimakuON = d2 < kSubtitleReach * kSubtitleReach && ChatVisibleTime > ChatVisibleTimeMax * kSubtitleShare;
    }
    PlaceSubtitle(JimakuON);

    if (_isVisible && ChatVisibleTime > 0) {
        if (m_Health && m_Slider) m_Slider->SetValue(m_Health->CurrentHealth());
        m_uiPos = {screen.x, screen.y};
        Rect().MoveToPixel(m_uiPos);
    } else if (ChatVisibleTime > 0) {
        // Time is left, so the line is kept for when the speaker is seen again; once it has run
        // out, the branch below frees the bubble.
        HideUI();
    } else {
        DestroyUI();
    }
}

}  // namespace kiramo
