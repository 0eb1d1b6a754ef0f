#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

class CharacterStatus;
class Label;

/// The status panel, on the panel's own object: one character's record, with how that character stands toward the
/// controlled one. It opens for the talk partner from the talk menu and for the controlled character from the game
/// menu, pauses the game as every panel of the choice field does, and closes once the hub has let go of the choice.
/// It hides itself when it wakes, so that it can be filled before it is first shown.
class StatusManager : public Component {
public:
    static inline Ref<StatusManager> Instance;

    Ref<CharacterStatus> m_CharacterStatus;  ///< Kept; the operations read the character they are given.
    Ref<Label> textName, textClassroom, textLife, textMood, textMoney, textCondition, textHungry, textIntelligence,
        textWantEat, textArmStrength, textLegStrength, textLike, textHate, textRelationship, textCharm;
    /// The rows that come and go; each holds its text.
    Ref<SceneObject> textRelationshipTitle, textClasRoomTitle, textCharmTitle;

    /// Fills the panel from `gobj`'s record and health, shows it and pauses the game.
    void ShowStatus(SceneObject& gobj);
    /// Gives the controls back.
    void SentakuClose();

    /// The word for a liking of the controlled character, a key of the words table. "恋人" only where `sweethearts`;
    /// otherwise "親友" is the highest.
    static std::string RelationshipWord(int like, bool sweethearts);
    /// The shown name of the character with this ID, for the most liked and most hated rows.
    static std::string NameOfID(int id);
    /// The ID of the most liked character whose liking counts as love, or -1: only a sweetheart of `status` counts.
    static int MostLiked(const CharacterStatus& status);
    /// The ID of the most hated character, or -1.
    static int MostHated(const CharacterStatus& status);
    /// The running charms as "[label]" after one another.
    static std::string CharmText(const CharacterStatus& status);

    void OnWake() override;
    void OnFrame() override;
};

/// The long speech panel: a speaker's name over a longer text, which its close button hides.
class CanvasSerihuLongManager : public Component {
public:
    static inline Ref<CanvasSerihuLongManager> Instance;

    Ref<Label> Sname;
    Ref<Label> Schat;

    void Show(const std::string& Name, const std::string& txt);
    /// Hides the panel and gives the controls back.
    void Close();

    void OnWake() override;
};

/// On the one character whose object name holds "Sennin": talking to it finds a hidden character, and then runs a
/// collecting quest, instead of opening the talk menu.
class ChatLongSetting : public Component {
public:
    /// What the quest pays when every creature has been found.
    static constexpr int kReward = 10000;

    /// The character's own talk. True when it took the talk over; false opens the talk menu as usual.
    bool Chat();
    /// Back to its seat at the computer, once the thanks are over. Called by name.
    void GenericAnimePCInvoke();
    void GenericAnimeSitInvoke();
};

}  // namespace kiramo
