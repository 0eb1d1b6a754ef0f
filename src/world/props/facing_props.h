#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

// Things that turn to the camera, and water that flips through its pictures: they work only while seen.
namespace kiramo {

/// Turns to face the camera on the axes that are not fixed; by default only about the upright.
class BillBoard : public Component {
public:
    bool XFixed = false, YFixed = true, ZFixed = false;

    void OnPhysicsStep() override;
    void OnShown() override { SetEnabled(true); }
    void OnHidden() override { SetEnabled(false); }
};

/// The same facing, which its spin settings are kept beside; the facing decides the pose.
class BillBoardRotate : public Component {
public:
    bool XFixed = false, YFixed = true, ZFixed = false;
    float speed = 0.7f;
    bool loop = true, reverse = false;
    float RotateV = 359.9f;
    bool Local = true;
    float rotatex = 0, rotatez = 0;
    float Kaiten = 0;
    float rtx = 0, rty = 0, rtz = 0;

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnShown() override { SetEnabled(true); }
    void OnHidden() override { SetEnabled(false); }
};

/// Water drawn as a flip-book: a picture, and its bumps, for each frame in turn, `fps` frames a second.
class WaterAnim2 : public Component {
public:
    std::vector<TexturePtr> Textures;
    std::vector<TexturePtr> NormalTextures;
    bool NormalMapOn = false;
    int fps = 8;
    int counter = 0;
    int tlength = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnShown() override { visible_ = true; }
    void OnHidden() override { visible_ = false; }
    /// The next frame, round to the first after the last.
    void Increment();

private:
    bool visible_ = false;
    bool ownMaterial_ = false;
};

}  // namespace kiramo
