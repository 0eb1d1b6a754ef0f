#pragma once

#include <vector>

#include "content/kits/mesh_builder.h"
#include "platform/math/color.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::Leisure {

/// The fair's lights after dark, gathered while its walks are laid out and made in one go at the end. Only the few
/// lamps nearest the camera light anything, so each lamp also lays a soft pool of its light on the ground, all of
/// them one glowing mesh that shows from across the fair; strings of bulbs hang between the posts, and a few of their
/// bulbs sparkle.
class FairLights {
public:
    /// A lamp post `height` tall standing at `foot`, with its pool.
    void Post(SceneObject& parent, const Vec3& foot, float height = 3.6f);
    /// A warm light at `at` that lights what is near it after dark (a stall's counter, a kiosk's door), and its pool
    /// on the ground below, `radius` across.
    void Light(SceneObject& parent, const Vec3& at, float range, float radius);
    /// Lamplight on the ground round `at`, fading out at `radius`; `strength` from 0 to 1.
    void Pool(const Vec3& at, float radius, float strength);
    /// A string of bulbs hanging from one point to the next in turn.
    void String(const std::vector<Vec3>& points);

    /// Makes the pools and the strings under `parent`.
    void Finish(SceneObject& parent);

private:
    MeshBuilder pools_;
    std::vector<MeshBuilder> strings_;
    std::vector<Vec3> sparkles_;
};

}  // namespace kiramo::Leisure
