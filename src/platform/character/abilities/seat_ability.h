#pragma once

#include <functional>

#include "platform/character/character_ability.h"
#include "platform/character/character_mover.h"

namespace kiramo {

/// A body that settles onto a point and is held there in a pose until it stands up again: a chair, a bench, a bed,
/// a seat on a ride. A subclass says where the point is (HeldAt, asked in every physics step, so that a moving seat
/// carries the body) and when to begin; this base walks the body there or puts it there at once, holds it still,
/// out of the ground's and gravity's reach, its capsule touching nothing, and on standing gives it back its weight and
/// its upright stance, turned as it was.
///
/// While it runs the sticks do not move the body, nothing is held in the hands, and the mover neither falls nor
/// keeps to the ground.
class SeatAbility : public CharacterAbility {
public:
    /// Where a held body stands, in the world.
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    /// Whether the body has reached the point and is held on it.
    bool IsSeated() const { return seated_; }

    bool AllowsMovement() const override { return false; }
    bool AllowsItems() const override { return false; }
    bool HoldsHeight() const override { return true; }
    bool MoveStep() override;
    bool PlacesBody() const override { return seated_; }

protected:
    /// Where the body is held now; the body is put there in every physics step while seated.
    virtual Pose HeldAt() = 0;

    /// Brings the body onto `target`: at once when `instant`, else walking there no slower than `minimumSpeed`.
    /// `arrived` runs once it is there (within this call when instant).
    void Settle(const Pose& target, bool instant, float minimumSpeed, std::function<void()> arrived);
    /// Puts the body on its point now and holds it there.
    void Hold();
    /// Lets the body go: its weight, its capsule and its mover's own walking come back. Safe to call when it was never
    /// taken.
    void Release();
    /// Turns the body upright about the vertical, keeping the way it faces.
    void StandUpright();

    void Stopped() override;

private:
    /// Makes the capsule touch nothing, keeping what it was for Release.
    void LetGoOfSolids();

    bool seated_ = false;
    bool capsuleTaken_ = false;
    CapsuleMode capsuleMode_ = CapsuleMode::Solid;  ///< As it was before the body was taken.
    bool capsuleWasSolid_ = false;                  ///< In the last step that held the body.
};

}  // namespace kiramo
