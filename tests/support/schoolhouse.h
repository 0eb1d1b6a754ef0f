#pragma once

#include "platform/navigation/walk_mesh.h"
#include "platform/physics/collider.h"
#include "support/fixtures.h"

namespace kiramo {

/// A yard of 40 x 30 m at height 0, and on it:
///  - a classroom from (0, 0) to (9, 8) with 16 desks and one door, 1 m wide, in its south wall at x 7.5;
///  - a stair from (14, 0) that rises north, turns on a landing and comes back south to a gallery 4 m up.
class Schoolhouse : public EngineTest {
protected:
    Schoolhouse() {
        Solid({-10, -1, -15}, {30, 0, 15});
        Solid({0, 0, -0.1f}, {7, 3, 0.1f});
        Solid({8, 0, -0.1f}, {9, 3, 0.1f});
        Solid({0, 0, 7.9f}, {9, 3, 8.1f});
        for (const float x : {0.0f, 9.0f}) Solid({x - 0.1f, 0, 0}, {x + 0.1f, 3, 8});
        for (int seat = 0; seat < 16; ++seat)
            Solid(Desk(seat) - Vec3{0.45f, 0, 0.4f}, Desk(seat) + Vec3{0.45f, 0.73f, 0.4f});

        for (int step = 0; step < 10; ++step) {
            const float z = 0.3f * step, rise = 0.2f * (step + 1);
            Solid({13.3f, 0, z}, {14.7f, rise, z + 0.3f});
            Solid({14.9f, 1.7f + rise, 2.7f - z}, {16.3f, 2 + rise, 3 - z});
        }
        Solid({13.3f, 1.8f, 3}, {16.3f, 2, 4.5f});
        Solid({12, 3.8f, -6}, {22, 4, 0});
    }

    /// The aisles are 0.7 m wide.
    static Vec3 Desk(int seat) { return {1.5f + 1.6f * (seat % 4), 0, 2 + 1.5f * (seat / 4)}; }

    SceneObject& Solid(const Vec3& min, const Vec3& max) {
        SceneObject& solid = scenery.AddChild("solid", (min + max) / 2.0f);
        solid.Add<Collider>(BoxShape{max - min});
        return solid;
    }
    void Bake() { mesh.Bake({scenery}); }

    const Vec3 kYard{2, 0, -8};
    const Vec3 kDoorway{7.5f, 0, 0};
    const Vec3 kInClassroom{2.3f, 0, 4.25f};
    const Vec3 kGallery{20, 4, -3};

    SceneObject& scenery = SceneObject::Create("scenery");
    WalkMesh& mesh = SceneObject::Create("mesh").Add<WalkMesh>();
};

}  // namespace kiramo
