/*
 * Gives physics tests ready-made shapes, helpers that place colliders and bodies in the world, and
 * frames of a fixed length. AddBody goes through AddScenery, so the collider is there before the
 * body is added. Nothing here advances time but RunSteps, so a test can set a scene up fully
 * before it moves.
 */
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "support/fixtures.h"

namespace kiramo {

class PhysicsTest : public EngineTest {
protected:
    static inline const ColliderShape kCrate = BoxShape{};
    static inline const ColliderShape kBall = SphereShape{};
    static inline const ColliderShape kFigure = CapsuleShape{0.3f, 1.6f};

    static Collider& AddScenery(std::string name, const ColliderShape& shape, const Vec3& at, const Quat& turn = {}) {
        return SceneObject::Create(std::move(name), at, turn).Add<Collider>(shape);
    }
    /// As wide as the town, with its top at height 0.
    static Collider& AddGround() { return AddScenery("ground", BoxShape{{750, 1, 750}}, {0, -0.5f, 0}); }
    static PhysicsBody& AddBody(std::string name, const ColliderShape& shape, const Vec3& at, const Quat& turn = {}) {
        return AddScenery(std::move(name), shape, at, turn).Object().Add<PhysicsBody>();
    }

    /// A flat square of `cells` by `cells` tiles around the origin, facing up.
    static MeshPtr Tiles(int cells, float cellSize) {
        Mesh mesh;
        for (int x = 0; x < cells; ++x) {
            for (int z = 0; z < cells; ++z) {
                // Two triangles a tile, with six vertices of their own, so the indices just count
                // up.
                for (const Vec3& corner : {Vec3{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 0}}) {
                    mesh.indices.push_back(mesh.vertices.size());
                    // Taking off half the cells centres the square: 40 tiles of 19 reach from -380
                    // to 380.
                    mesh.vertices.push_back({(corner + Vec3(x, 0, z) - Vec3(cells, 0, cells) / 2.0f) * cellSize});
                }
            }
        }
        return std::make_shared<Mesh>(std::move(mesh));
    }

    static Vec3 PositionOf(const Component& component) { return component.GetTransform().Position(); }
    static Collider& ColliderOf(const Component& component) { return *component.Object().Get<Collider>(); }

    /// Frames that are one physics step long.
    void RunSteps(int count = 1) {
        for (int step = 0; step < count; ++step) engine->RunFrame(0.02);
    }
};

}  // namespace kiramo
