#include <cmath>

#include "platform/character/abilities/aim_ability.h"
#include "platform/character/abilities/die_ability.h"
#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/character/weapons/weapon.h"
#include "platform/input/input.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "yard/armoury.h"
#include "yard/yard.h"

// The yard played as a player plays it: only the move stick, the look pad and the buttons, never a hand from the test.
namespace kiramo {
namespace {

using namespace YardPlaces;
using namespace ArmouryPlaces;

constexpr float kStep = 0.1f;  ///< Seconds between looks at where the student has got to.

struct Tour {
    Playthrough play{{.registerContent = RegisterYard}};
    CharacterMover& student = *FindByName("Student")->Get<CharacterMover>();
    FollowCamera& camera = *FindFirst<FollowCamera>();

    Vec3 Position() const { return student.GetTransform().Position(); }

    /// Steers by the stick toward a point on the ground, as a player watching the screen would, until it is reached.
    bool WalkTo(const Vec3& target, float within = 0.3f, float seconds = 12) {
        for (float t = 0; t < seconds; t += kStep) {
            const Vec3 to = target - Position();
            const Vec2 across{to.x, to.z};
            if (glm::length(across) < within) return true;
            const float yaw = glm::radians(camera.Yaw());
            const Vec2 forward{std::sin(yaw), std::cos(yaw)}, right{std::cos(yaw), -std::sin(yaw)};
            const Vec2 direction = glm::normalize(across);
            const float deflection = glm::length(across) < 1.5f ? 0.5f : 1;
            play.Stick(Vec2{glm::dot(direction, right), glm::dot(direction, forward)} * deflection, kStep);
        }
        return false;
    }

    /// Drags on the look pad until the view looks toward a point, a little down.
    void LookToward(const Vec3& target, float pitch = 10) {
        const float unitsPerDegree = 1 / (Input::AxisScale("Mouse X") * 1.2f);
        for (int drag = 0; drag < 8; ++drag) {
            const Vec3 to = target - Position();
            const float wanted = glm::degrees(std::atan2(to.x, to.z));
            const float turn = std::remainder(wanted - camera.Yaw(), 360.0f);
            const float tilt = camera.Pitch() - pitch;
            if (std::abs(turn) < 2 && std::abs(tilt) < 2) return;
            const float most = 300;
            play.Look({std::clamp(turn * unitsPerDegree, -most, most),
                       std::clamp(tilt / (Input::AxisScale("Mouse Y") * 1.2f), -most, most)});
        }
    }

    std::string Where() const {
        return fmt::format("at ({:.2f}, {:.2f}, {:.2f})", Position().x, Position().y, Position().z);
    }

    float Health() const { return student.Object().Get<kiramo::Health>()->CurrentHealth(); }
};

TEST(Tour, ByTheControlsAloneAStudentClimbsJumpsArmsFightsFallsSwimsDivesAndRides) {
    Tour tour;

    // Up the stair to the platform, and a jump on top of it.
    ASSERT_TRUE(tour.WalkTo(kPlatformTop + Vec3{0, 0, -0.5f}));
    EXPECT_NEAR(tour.Position().y, kPlatformTop.y, 0.05f);
    tour.play.Tap("Jump");
    tour.play.Wait(0.3f);
    EXPECT_GT(tour.Position().y, kPlatformTop.y + 0.4f);
    tour.play.Wait(1);
    EXPECT_NEAR(tour.Position().y, kPlatformTop.y, 0.05f);

    // Back down, round to the armoury: the pistol and its rounds are taken by walking over them.
    ASSERT_TRUE(tour.WalkTo(kStairFoot + Vec3{0, 0, -1.5f}));
    EXPECT_NEAR(tour.Position().y, 0, 0.05f);
    ASSERT_TRUE(tour.WalkTo(kPistol, 0.5f));
    ASSERT_TRUE(tour.WalkTo(kPistol + Vec3{0.9f, 0, 0}));  // Round its stand.
    ASSERT_TRUE(tour.WalkTo(kRounds, 0.5f)) << tour.Where();
    tour.play.Wait(0.3f);
    const Inventory& inventory = *tour.student.Object().Get<Inventory>();
    EXPECT_EQ(inventory.Loaded("Pistol"), 6);
    const Ref<Weapon> pistol = inventory.EquippedWeapon();
    ASSERT_TRUE(pistol);

    // Three shots at the dummy, from where it can be seen, and a reload.
    Health& dummy = *FindByName("Dummy")->Get<Health>();
    ASSERT_TRUE(tour.WalkTo(kRounds + Vec3{-0.8f, 0, 0.7f}));  // Round the stands, clear of the glove post.
    ASSERT_TRUE(tour.WalkTo(kRounds + Vec3{-0.8f, 0, -0.9f}));
    ASSERT_TRUE(tour.WalkTo(kDummy + Vec3{0, 0, 3})) << tour.Where();
    tour.LookToward(kDummy);
    for (int shot = 0; shot < 3; ++shot) {
        tour.play.Tap("Fire");
        tour.play.Wait(0.4f);
    }
    EXPECT_LT(dummy.CurrentHealth(), 100);
    EXPECT_EQ(inventory.Loaded("Pistol"), 3);
    tour.play.Tap("Reload");
    tour.play.Wait(1.5f);
    EXPECT_EQ(inventory.Loaded("Pistol"), 6);

    // Leaning on the glove post knocks the student out; after a while they are back at the start.
    tour.WalkTo(kGlovePost, 0.2f, 4);
    EXPECT_TRUE(tour.student.IsAbilityActive<DieAbility>());
    tour.play.Wait(0.1f);
    EXPECT_FALSE(pistol->Object().IsActive()) << "a knocked-out student lets go of the pistol";
    tour.play.Wait(5);
    EXPECT_FALSE(tour.student.IsAbilityActive<DieAbility>());
    EXPECT_EQ(tour.Health(), 100);
    EXPECT_THAT(tour.Position(), IsNear(kStart, 0.1f));
    EXPECT_TRUE(pistol->Object().IsActive());

    // Into the pool: swimming at the surface, then a dive.
    ASSERT_TRUE(tour.WalkTo(kPoolEdge)) << tour.Where();
    ASSERT_TRUE(tour.WalkTo(kPoolMiddle, 0.5f)) << tour.Where();
    EXPECT_TRUE(tour.student.IsAbilityActive<SwimAbility>());
    EXPECT_FALSE(tour.student.IsAbilityActive<AimAbility>()) << "the pistol stays down in the water";
    EXPECT_FALSE(pistol->Object().IsActive()) << "and is put away";
    tour.play.Tap("Crouch");
    tour.play.Wait(0.8f);
    EXPECT_TRUE(tour.student.IsAbilityActive<DiveAbility>());
    EXPECT_LT(tour.Position().y, kPoolSurface - 0.5f);

    // Out again and onto the pony, which then goes where the stick says.
    tour.play.Wait(4);
    ASSERT_TRUE(tour.WalkTo(kPoolEdge, 0.5f, 20)) << tour.Where();
    tour.play.Wait(0.3f);
    EXPECT_TRUE(pistol->Object().IsActive()) << "out of the water it is in hand again";
    ASSERT_TRUE(tour.WalkTo(kPony + Vec3{0, 0, -1.2f}, 0.3f, 20)) << tour.Where();
    tour.play.Tap("Action");
    tour.play.Wait(3);
    ASSERT_TRUE(tour.student.IsAbilityActive<Ride>());
    EXPECT_FALSE(tour.student.IsAbilityActive<AimAbility>()) << "nor is it aimed from the saddle";
    EXPECT_EQ(tour.camera.StateName(), "Ride");
    const Vec3 mounted = tour.Position();
    tour.play.Stick({0, 1}, 1.5f);
    EXPECT_GT(glm::distance(tour.Position(), mounted), 2);
}

}  // namespace
}  // namespace kiramo
