#pragma once

#include <string>

#include "platform/physics/surface.h"
#include "platform/scene/component.h"

// Props that answer being bumped: one that clatters and is later tidied away, one that makes whatever touches it
// slippery, and a moving platform that carries the player.
namespace kiramo {

/// Clatters when something strikes it hard near the player, and is put away three minutes later.
class ColliderSound : public Component {
public:
    /// The effect played; "hit1" when none is set.
    std::string soundfile;

    static constexpr float kLoudSquaredSpeed = 20;
    static constexpr float kHeardSquaredDistance = 500;
    static constexpr float kPutAwaySeconds = 180;

    void OnWake() override;
    void OnCollisionEnter(const Contact& contact) override;
    /// Switches the prop off.
    void DestroyObj();
};

/// Gives whatever bumps into it the surface of its own collider, which it keeps.
class ColliderToFrictionLess : public Component {
public:
    Surface pmate;

    void OnWake() override;
    void OnCollisionEnter(const Contact& contact) override;
};

/// A moving platform: the player who lands on it rides along as its child, and steps off back under the parent that
/// the status record keeps.
class OnCollisionParent : public Component {
public:
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;
};

}  // namespace kiramo
