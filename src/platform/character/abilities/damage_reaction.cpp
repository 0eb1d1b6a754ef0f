/*
 * Turns damage events into short flinches. React picks the kind of a blow and starts the ability;
 * kind_ then decides both the state that StateFor names and the layer that MoveStep watches. The
 * flinch ends through the animation's own event or through MoveStep, whichever comes first, and
 * Stopped clears kind_.
 */
#include "platform/character/abilities/damage_reaction.h"

#include "platform/animation/animation_player.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/motion_states.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Steps given to the fade into the flinch before its end is looked for.
constexpr int kStepsBeforeCompletion = 5;
}  // namespace

void DamageReaction::OnWake() {
    Listen(Object(), CharacterEvents::kOnHealthDamageDetails, *this,
           [this](float amount, Vec3 position, Vec3, Ref<SceneObject> attacker) {
               if (IsEnabled()) React(amount, position, attacker);
           });
    Listen(Object(), Event<>{MotionStates::kOnDamageComplete}, *this, [this] {
        if (IsActive()) Mover().TryStopAbility(*this);
    });
}

bool DamageReaction::Reacts(float /*amount*/, const Vec3& /*position*/, const Ref<SceneObject>& /*attacker*/) const {
    const Ref<Health> health = Object().Get<Health>();
    // A body without Health always flinches.
    return !health || health->IsAlive();
}

DamageReaction::Kind DamageReaction::KindOf(const Vec3& position, const Ref<SceneObject>& /*attacker*/) const {
    // Local z points forward, so a blow exactly level with the body's middle counts as Front.
    return GetTransform().PointToLocal(position).z >= 0 ? Kind::Front : Kind::Back;
}

void DamageReaction::React(float amount, const Vec3& position, const Ref<SceneObject>& attacker) {
    if (!Reacts(amount, position, attacker)) return;
    const Kind kind = KindOf(position, attacker);
    // The hook and the stop of the generic animation come before the test for None, so a blow of
    // that kind still has both effects.
    Flinching(amount, attacker, kind);
    CharacterMover& mover = Mover();
    mover.TryStopGenericAnime();
    if (kind == Kind::None) return;
    // Ends a running flinch so that the new one starts from its beginning. This comes before kind_
    // is set, because Stopped resets it.
    if (IsActive()) mover.TryStopAbility(*this, true);
    if (kind == Kind::Fire) mover.StopAllAbilities();
    kind_ = kind;
    // kind_ is set before the start, so that the states can be asked for at once, and taken back
    // if the start is refused.
    if (!mover.TryStartAbility(*this)) kind_ = Kind::None;
}

std::string_view DamageReaction::StateFor(AnimationLayer layer) const {
    if (kind_ == Kind::None) return {};
    // Burning takes the whole body, and flinches backward over it as well.
    if (layer == AnimationLayer::Base) return kind_ == Kind::Fire ? MotionStates::kFireDamage : std::string_view{};
    if (layer == AnimationLayer::Additive)
        return kind_ == Kind::Front ? MotionStates::kFrontDamage : MotionStates::kBackDamage;
    return {};
}

void DamageReaction::Started() {
    steps_ = 0;
}

bool DamageReaction::MoveStep() {
    // The first four steps only count; the end is looked for from the fifth.
    if (++steps_ < kStepsBeforeCompletion) return true;
    const Ref<AnimationPlayer> player = Object().Get<AnimationPlayer>();
    // Without an AnimationPlayer there is no end to wait for, so the flinch stops here.
    if (!player || (!player->IsInTransition(Layer()) && player->NormalizedTime(Layer()) >= 1))
        Mover().TryStopAbility(*this);
    return true;
}

void DamageReaction::Stopped() {
    kind_ = Kind::None;
}

}  // namespace kiramo
