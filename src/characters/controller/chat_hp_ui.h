#pragma once

#include "platform/animation/skeleton.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class IsRendered;

class Health;
class Label;
class Slider;
class Widget;

/// One speech bubble of the town's pool, over a speaker's head: the name, the line and a small health bar. It follows
/// the speaker on screen in the physics step, while the player is within hearing and time is left; a speaker that is
/// near but cannot be seen is heard as a subtitle. A bubble whose name is empty is free.
class ChatHP_UI : public Component {
public:
    Vec2 m_uiPos;                ///< Where it was last put on screen, in pixels.
    bool ActiveOnStart = false;  ///< Its object's state when it wakes, unless it wakes to be shown.
    Bone targetBone = Bone::Head;
    Ref<SceneObject> m_Character;  ///< The speaker.
    bool m_MonitorHealth = true;
    Ref<Label> NameText;  ///< "Name"
    Ref<Label> ChatText;  ///< "Fukidashi/ChatText"
    Ref<Label> Jimaku;    ///< The subtitle, kept below the screen while unused.
    Vec2 JimakuPosition{0, 96};
    Vec3 offset{0, 0.22f, 0};  ///< Over the anchor; ShowUI sets y.
    float distance = 4;        ///< Within this many metres of the player it shows.
    Ref<Health> m_Health;
    Ref<Slider> m_Slider;
    bool _isVisible = false;
    bool JimakuON = false;
    Ref<Transform> TargetPosition;  ///< The anchor followed.
    Ref<IsRendered> body_isRender;  ///< The speaker's visibility switch, when it has one.
    float ChatVisibleTimeMax = 15;
    float ChatVisibleTime = 0;  ///< Seconds left; set by the hub's ChatNewText.
    /// When the present speaker took it, and when its present line was said, counted in lines: the earlier taken
    /// keeps its spot on screen as the hub spreads the bubbles out, and the latest said is the lowest subtitle.
    int takenNumber = 0, lineNumber = 0;

    static constexpr Vec2 kHiddenBubble{-6000, -2000};
    static constexpr Vec2 kHiddenSubtitle{0, -500};
    /// Nearer than this, in metres, a speaker who cannot be seen is still heard, as a subtitle...
    static constexpr float kSubtitleReach = 5;
    /// ...while more than this share of a line's time is left.
    static constexpr float kSubtitleShare = 0.1f;
    /// What stands this near the bubble's point is the speaker's own place (its chair's back, the counter it leans
    /// on), not a wall between it and the camera.
    static constexpr float kNearSpeaker = 0.5f;

    /// Looks up the name and speech texts, and the bar, among its children where they are not set.
    void FindParts();
    /// Shows the bubble (or hides it) over `trm`, or over the speaker's bone, or its root, `offy` up, to a player
    /// within `dis` metres, and starts following.
    void ShowUI(bool show, float offy, float dis, Ref<Transform> trm = {});
    /// Out of view, keeping the line.
    void HideUI();
    /// Out of view, and free for the next speaker.
    void DestroyUI();
    /// Whether it stands over its speaker now, and whether its subtitle is up.
    bool ShowsBubble() const;
    bool ShowsSubtitle() const;
    /// Whether it holds a line: a speaker's name, or a line of one without a name to show (a driver in the traffic).
    bool Speaking() const;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    Widget& Rect() const;
    void PlaceSubtitle(bool shown);
    /// Whether a wall, a floor or anything else built stands between `eye` and `point`: a speaker behind one is out
    /// of sight, as one off the screen is.
    bool BehindAWall(const Vec3& eye, const Vec3& point) const;

    NotCloned<bool> showing_;  ///< ShowUI is waking it.
};

}  // namespace kiramo
