#pragma once

#include "platform/scene/ref.h"

namespace kiramo {

class SceneObject;
class TouchButton;
class TouchStick;
class LookPad;
class SteeringWheel;
class Pedal;

/// The controls that lie over the town during play, each an object named after the Input button or axis it feeds.
/// They start as they are on foot: stick, look pad, and the round buttons for jumping, acting, crouching, firing,
/// zooming, the jet pack and changing weapon, with the menu buttons along the top. The rest wait hidden until play
/// calls for them: the look stick (in place of the pad), the driving controls, the Talk and Buy buttons and the like.
struct TouchLayer {
    Ref<SceneObject> root;  ///< The whole layer, to show or hide at once.

    Ref<TouchStick> moveStick;
    Ref<TouchStick> lookStick;
    Ref<LookPad> lookPad;

    Ref<TouchButton> fire, zoom, jump, action, crouch, throwGrenade, reload, jetPack, dive, nextWeapon;
    Ref<TouchButton> talk, buy, camera, siren, help, weapon, radar, trophy, setting;
    Ref<TouchButton> item;        ///< Opens the item menu.
    Ref<TouchButton> put;         ///< Puts down the carried bag.
    Ref<TouchButton> save;        ///< Writes the slot, with time paused meanwhile.
    Ref<TouchButton> timePlus;    ///< Moves the clock a minute on.
    Ref<TouchButton> moneyVideo;  ///< "ADMoney", beside the money: adds ￥1000 at once.
    Ref<SteeringWheel> wheel;
    Ref<Pedal> gas, brake;
    Ref<TouchButton> carCamera, carLight, waterJet;
};

/// Builds the layer as a canvas of its own under `parent`.
TouchLayer BuildTouchLayer(SceneObject& parent);

}  // namespace kiramo
