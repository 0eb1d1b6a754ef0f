#pragma once

#include "core/trophies/trophy.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kiramo {

class Label;

/// Marks a row's earned mark. Its parent is the whole row.
class TrophyMissionClearGetScript : public Component {};

/// Marks a row's name text.
class TrophyMissionNameGetScript : public Component {
public:
    Ref<Label> text;  ///< The label on its own object unless the screen set it.
};

/// The trophy list: one row for each entry of the trophies, in their order, with its name and a mark once it is earned.
/// It starts hidden, and the HUD's trophy button and the game menu open it with Show.
class CanvasTrophyManager : public Component {
public:
    static inline Ref<CanvasTrophyManager> Instance;

    /// Stands for a secret trophy's name until it is earned.
    static constexpr const char* kSecretName = " ? ? ? ";

    /// "3 / 46": the listed trophies earned, of those listed. Optional.
    Ref<Label> countText;

    /// Lets the list be scrolled by a drag that a tap would not make, brings the rows up to date and shows it.
    void Show();
    /// Brings every row up to date with the trophies: mark, name, and whether it is listed at all.
    void Refresh();

    void OnWake() override;

private:
    void CollectRows();

    bool collected_ = false;
    std::vector<Ref<TrophyMissionClearGetScript>> marks_;
    std::vector<Ref<TrophyMissionNameGetScript>> names_;
};

}  // namespace kiramo
