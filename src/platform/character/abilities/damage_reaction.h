#pragma once

#include <cstdint>

#include "platform/character/character_ability.h"

namespace kiramo {

/// Flinches at every blow that the body survives ("OnHealthDamageDetails"): "Front Damage" or "Back Damage" over
/// whatever plays, by the side that was struck, or "Fire Damage" on the whole body, which stops every other
/// ability. It ends on "OnAnimatorDamageVisualizationComplete", or when the flinch has played through.
class DamageReaction : public CharacterAbility {
public:
    enum class Kind : std::uint8_t { None, Front, Back, Fire };

    Kind CurrentKind() const { return kind_; }

    bool IsConcurrent() const override { return true; }
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;

    void OnWake() override;

protected:
    /// Whether a blow makes the body flinch: by default, each that leaves it alive.
    virtual bool Reacts(float amount, const Vec3& position, const Ref<SceneObject>& attacker) const;
    /// Which flinch a blow gives: by default Front or Back, by the side of the body that `position` lies on.
    virtual Kind KindOf(const Vec3& position, const Ref<SceneObject>& attacker) const;
    /// Called at a blow the body flinches at, with the flinch's kind, before the flinch starts.
    virtual void Flinching(float /*amount*/, const Ref<SceneObject>& /*attacker*/, Kind /*kind*/) {}

    void Started() override;
    void Stopped() override;

private:
    void React(float amount, const Vec3& position, const Ref<SceneObject>& attacker);
    AnimationLayer Layer() const { return kind_ == Kind::Fire ? AnimationLayer::Base : AnimationLayer::Additive; }

    Kind kind_ = Kind::None;
    int steps_ = 0;  ///< Since it started, so that a fade is not taken for the end.
};

}  // namespace kiramo
