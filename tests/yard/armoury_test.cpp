#include "yard/armoury.h"

#include <algorithm>

#include "platform/character/abilities/die_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "yard/yard.h"

namespace kiramo {
namespace {

using namespace ArmouryPlaces;
using testing::Contains;
using testing::HasSubstr;

struct Armoury {
    Playthrough play{{.registerContent = RegisterYard}};
    CharacterMover& student = *FindByName("Student")->Get<CharacterMover>();

    Armoury() {
        // The yard may be built without its armoury.
        if (!FindByName("Dummy")) BuildArmoury(student.Object());
        play.Wait(0.2f);
    }

    /// Turns the view as a drag on the look pad would, so that the aim follows it.
    void FaceView(float yaw) {
        FindFirst<FollowCamera>()->SetView(yaw, 10);
        play.Wait(0.3f);
    }

    void Place(const Vec3& at, float yaw) {
        student.SetPosition(at);
        student.SetRotation(FromEuler(0, yaw, 0));
        play.Wait(0.3f);
    }

    std::string Readout() const {
        const std::vector<std::string> texts = play.Texts();
        const auto found =
            std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("Health"); });
        return found == texts.end() ? "" : *found;
    }
};

TEST(Armoury, AStudentPunchesTheDummyShootsReloadsThrowsAGrenadeAndIsKnockedOutAndBack) {
    Armoury yard;
    EXPECT_EQ(yard.Readout(), "Health 100   Dummy 100");

    yard.Place(kDummy + Vec3{0, 0, 0.62f}, 180);
    yard.play.Tap("Fire");
    yard.play.Wait(0.6f);
    EXPECT_EQ(yard.Readout(), "Health 100   Dummy 90") << "a punch";

    yard.Place(kPistol + Vec3{0, 0, 0.5f}, 180);
    yard.Place(kRounds + Vec3{0, 0, 0.5f}, 180);
    EXPECT_EQ(yard.Readout(), "Health 100   Dummy 90   Pistol 6 | 12");

    // Turn the view round to the south, where the dummy stands, and shoot it three times.
    yard.Place(kDummy + Vec3{0, 0, 2.5f}, 180);
    yard.FaceView(180);
    for (int shot = 0; shot < 3; ++shot) {
        yard.play.Tap("Fire");
        yard.play.Wait(0.4f);
    }
    EXPECT_EQ(yard.Readout(), "Health 100   Dummy 15   Pistol 3 | 12");
    yard.play.Tap("Reload");
    yard.play.Wait(1.5f);
    EXPECT_EQ(yard.Readout(), "Health 100   Dummy 15   Pistol 6 | 9");

    // A grenade lobbed toward the dummy finishes it off; it stands up again a little later.
    yard.Place(kGrenades + Vec3{0, 0, 0.5f}, 180);
    yard.Place(kDummy + Vec3{0, 0, 4.5f}, 180);
    yard.play.Tap("Throw");
    yard.play.Wait(2.2f);
    EXPECT_EQ(yard.Readout(), "Health 100   Dummy 0   Pistol 6 | 9   Grenades 2");
    yard.play.Wait(3);
    EXPECT_THAT(yard.Readout(), HasSubstr("Dummy 100"));

    // Putting the pistol away frees the fists again.
    yard.play.Tap("NextWeapon");
    yard.Place(kDummy + Vec3{0, 0, 0.62f}, 180);
    yard.play.Tap("Fire");
    yard.play.Wait(0.6f);
    EXPECT_EQ(yard.Readout(), "Health 100   Dummy 90   Pistol 6 | 9   Grenades 2");

    // The glove post punches whoever leans on it.
    yard.FaceView(0);
    yard.Place(kGloveReach, -90);
    for (int i = 0; i < 12 && yard.student.IsAbilityActive<DieAbility>() == false; ++i)
        yard.play.Stick({-0.3f, 0}, 0.5f);
    EXPECT_TRUE(yard.student.IsAbilityActive<DieAbility>()) << yard.Readout();
    EXPECT_THAT(yard.Readout(), HasSubstr("Health 0"));
    yard.play.Wait(5);
    EXPECT_FALSE(yard.student.IsAbilityActive<DieAbility>());
    EXPECT_THAT(yard.Readout(), HasSubstr("Health 100"));
    EXPECT_THAT(yard.student.GetTransform().Position(), IsNear(YardPlaces::kStart, 0.05f));
}

}  // namespace
}  // namespace kiramo
