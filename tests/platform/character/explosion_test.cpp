/*
 * Checks blasts and the weapons that cause them or aim by themselves, by reading the health and
 * the velocity of bodies at known distances. The fixture registers a blast and a rocket as
 * templates; tests spawn the blast directly or take a rocket from the pool and launch or throw it,
 * and its Projectile then sets off the blast. The turret test uses a gun instead and checks when
 * it begins to hit.
 */
#include "platform/character/weapons/explosion.h"

#include "platform/character/character_events.h"
#include "platform/character/health.h"
#include "platform/character/weapons/gun.h"
#include "platform/character/weapons/projectile.h"
#include "platform/character/weapons/turret.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/pool.h"
#include "platform/scene/templates.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// Targets at 1, 2.5 and 6 metres east of a blast, and a loose crate to the west; a blast and a rocket to copy.
class Blasts : public EngineTest {
protected:
    Blasts() {
        SceneObject& floor = SceneObject::Create("floor", {0, -0.5f, 0});
        floor.Add<Collider>(BoxShape{{40, 1, 40}});
        for (const float x : {1.0f, 2.5f, 6.0f}) targets.push_back(AddTarget({x, 0, 0}));
        SceneObject& crateObject = SceneObject::Create("crate", {-2, 0.25f, 0});
        // A cube of half a metre whose centre at y 0.25 rests it on the floor.
        crateObject.Add<Collider>(BoxShape{Vec3{0.5f}});
        crate = crateObject.Add<PhysicsBody>();
        Templates::Register("Test/Blast", [](SceneObject& blast) {
            Explosion& explosion = blast.Add<Explosion>();
            // A radius of 4 around the origin takes in the targets at 1 and 2.5 but not the one at
            // 6.
            explosion.radius = 4;
            explosion.damage = 80;
        });
        Templates::Register("Test/Rocket", [](SceneObject& rocket) {
            rocket.Add<Collider>(SphereShape{0.1f});
            // Without gravity the rocket flies straight; the grenade test turns it back on.
            rocket.Add<PhysicsBody>().SetUsesGravity(false);
            // The blast is looked up when this builder runs, so "Test/Blast" must be registered by
            // then.
            rocket.Add<Projectile>().explosionTemplate = Templates::Find("Test/Blast");
        });
        RunFrames(2);
    }

    Ref<Health> AddTarget(const Vec3& at) {
        SceneObject& target = SceneObject::Create("target", at);
        // The capsule is 1.7 tall and raised by half of that, so the object's position is at its
        // feet. Freezing rotation keeps it from toppling.
        target.Add<Collider>(CapsuleShape{0.3f, 1.7f}, Vec3{0, 0.85f, 0});
        target.Add<PhysicsBody>().SetFrozen(Freeze::Rotation);
        return target.Add<Health>();
    }

    std::vector<Ref<Health>> targets;
    Ref<PhysicsBody> crate;
    SceneObject& attacker = SceneObject::Create("attacker");
};

TEST_F(Blasts, AnExplosionHurtsLessFartherOutAndThrowsBodiesAway) {
    std::vector<Ref<SceneObject>> blamed;
    // Each target gets its own listener, so the number of entries in blamed tells how many were
    // hurt: two, as the third is out of reach.
    for (const Ref<Health>& target : targets)
        Listen(target->Object(), CharacterEvents::kOnHealthDamageDetails, *target,
               [&](float, Vec3, Vec3, Ref<SceneObject> by) { blamed.push_back(by); });
    Explosion::Spawn(*Templates::Find("Test/Blast"), {0, 0.5f, 0}, {}, attacker);
    RunFrames(2);
    const float near = 100 - targets[0]->CurrentHealth(), middle = 100 - targets[1]->CurrentHealth();
    EXPECT_GT(near, middle);
    EXPECT_GT(middle, 0);
    EXPECT_FLOAT_EQ(targets[2]->CurrentHealth(), 100) << "beyond the radius";
    EXPECT_EQ(blamed.size(), 2u);
    EXPECT_EQ(blamed.front().Get(), &attacker);
    // Pushed to the east and the crate to the west, so each is thrown away from the blast between
    // them.
    EXPECT_GT(targets[0]->Object().Get<PhysicsBody>()->Velocity().x, 0.5f);
    EXPECT_LT(crate->Velocity().x, -0.5f) << "a crate has no health and is thrown all the same";
}

TEST_F(Blasts, ARocketGoesOffWhereItStrikesAndComesBackToThePool) {
    // The path crosses z 0 at x 5 after half a second. It misses the target at 2.5 by about 0.7
    // and meets the one at 6, roughly 3 from the middle target and so within the blast's radius.
    SceneObject& rocket = Pool::Take(*Templates::Find("Test/Rocket"), {-5, 1, 3}, {});
    rocket.Get<Projectile>()->Launch(attacker, {20, 0, -6});
    RunSeconds(1);
    // The reference can still be used here because the pool keeps the object and only makes it
    // inactive.
    EXPECT_FALSE(rocket.IsActive()) << "returned";
    EXPECT_LT(targets[1]->CurrentHealth(), 100) << "it hit somewhere near the middle target";
}

TEST_F(Blasts, AGrenadeBouncesUntilItsFuseHasBurnt) {
    SceneObject& grenade = Pool::Take(*Templates::Find("Test/Rocket"), {0, 0.3f, 0}, {});
    Projectile& projectile = *grenade.Get<Projectile>();
    // Set before the throw. With 1.5 s to burn, the grenade must still be flying at 1 s and be
    // gone at 2 s.
    projectile.fuseSeconds = 1.5f;
    grenade.Get<PhysicsBody>()->SetUsesGravity(true);
    // Thrown up at 1 m/s from 0.3 m it lands in under half a second, so it has met the floor well
    // before the first check.
    projectile.Throw(attacker, {0, 1, 0}, {});
    RunSeconds(1);
    EXPECT_TRUE(projectile.IsFlying()) << "the floor does not set it off";
    EXPECT_FLOAT_EQ(targets[0]->CurrentHealth(), 100);
    RunSeconds(1);
    EXPECT_FALSE(grenade.IsActive());
    EXPECT_LT(targets[0]->CurrentHealth(), 100);
}

TEST_F(Blasts, ATurretTurnsTowardItsTargetAndFiresOnlyOnceItIsInItsSights) {
    SceneObject& turretObject = SceneObject::Create("turret", {0, 1, -6});
    Turret& turret = turretObject.Add<Turret>();
    // The gun is a child of the turret and so turns along with it.
    Gun& gun = turretObject.AddChild("gun").Add<Gun>();
    gun.damage = 10;
    gun.shotsPerSecond = 2;
    turret.gun = gun;
    turret.target = targets[1]->GetTransform();
    turret.degreesPerSecond = 90;
    // The target lies about 23 degrees east of +z, so the turret has some 113 degrees to turn,
    // about 1.25 s at 90 a second. After 0.5 s it has covered only 45 and must not have hit; by
    // 2.5 s there has been time for several shots.
    turretObject.transform.SetRotation(FromEuler(0, -90, 0));  // facing west, away from it
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(targets[1]->CurrentHealth(), 100);
    EXPECT_FALSE(turret.IsOnTarget());
    RunSeconds(2);
    EXPECT_TRUE(turret.IsOnTarget());
    EXPECT_LT(targets[1]->CurrentHealth(), 100);
}

}  // namespace
}  // namespace kiramo
