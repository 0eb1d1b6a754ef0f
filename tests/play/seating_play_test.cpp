/*
 * Starts a new game for each test and puts the player on seats and a bed found by name in the
 * town, then measures her pose. A test places her nearby, gives the Sit or Sleep ability its
 * target, starts it through CharacterMover, lets game time pass and compares her hips with the
 * surface. Pushing the stick back then has to end the ability. One test needs no player and
 * compares the positions of all the seats found.
 */
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "content/props/prop.h"
#include "core/hub/system_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "support/fixtures.h"

// The player on the town's own chairs, sofas and beds, with things in the hand and on the desk. With
// KIRAMO_SHOTS set to a folder, each pose is also written there as a picture to look at.
namespace kiramo {
namespace {

// Returns the first object of type T whose name contains the part, inactive ones included, or an
// empty Ref. A part that fits several names gives whichever FindAll lists first, so it should be
// specific.
template <class T>
Ref<T> Named(std::string_view part) {
    for (const Ref<T>& found : FindAll<T>(Search::IncludeInactive))
        if (found->Object().name.find(part) != std::string::npos) return found;
    return {};
}

class SeatingPlay : public testing::Test {
protected:
    // Drawing is turned on only when pictures are wanted, by the same variable that Shot tests.
    SeatingPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    SceneObject& Player() { return *SystemManager::Instance->m_Character; }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }
    // The height of the hips bone over the surface's origin, negative when the hips are below it.
    float HipsAbove(const Transform& surface) {
        return Player().GetInChildren<Skeleton>()->Find(Bone::Hips)->Position().y - surface.Position().y;
    }

    Playthrough play;
};

TEST_F(SeatingPlay, NoTwoOfTheTownsSeatsTakeOnePlace) {
    std::vector<std::pair<std::string, Vec3>> places;
    for (const Ref<SitObject>& seat : FindAll<SitObject>()) {
        // A seat with several SitPoints adds one place for each that is set; any other seat adds
        // its SitPosition, if it has one.
        if (seat->SitPoints.size() > 1) {
            for (std::size_t i = 0; i < seat->SitPoints.size(); ++i)
                if (seat->SitPoints[i]) places.push_back({seat->Object().name, seat->SitPoints[i]->Position()});
        } else if (seat->SitPosition) {
            places.push_back({seat->Object().name, seat->SitPosition->Position()});
        }
    }
    // Without this, a town whose seats were not found would pass, since the loops below would have
    // nothing to compare.
    ASSERT_GT(places.size(), 500u);
    // Starting j after i compares each pair once and never a place with itself. With 501 places
    // that makes 125,250 pairs.
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_GT(glm::distance(places[i].second, places[j].second), 0.3f)
                << places[i].first << " and " << places[j].first << " seat two in one place";
}

TEST_F(SeatingPlay, ThePlayerSitsAtAClassroomDeskAndOnASofaHipsOnTheSeatAndStandsAsSheSat) {
    for (const char* where : {"Classroom 1-1/Seat 06", "home/Living room/Sofa/Seat 1"}) {
        SCOPED_TRACE(where);
        const Ref<SitObject> seat = Named<SitObject>(where);
        ASSERT_TRUE(seat);
        const Transform& at = seat->Object().transform;
        // She starts 0.7 to the seat's right, facing the way it faces. The seat's origin is at
        // sitting height, so kSeatHeight is taken off to put her on the floor.
        play.Place(at.Position() + at.Right() * 0.7f - Vec3{0, Props::kSeatHeight, 0}, YawOf(at.Forward()));
        play.Wait(0.5f);
        Sit& sit = *Player().Get<Sit>();
        // The seat has to be set before the ability is started, as TryStartAbility is given only
        // the ability.
        sit.SetSitObject(*seat);
        ASSERT_TRUE(Player().Get<CharacterMover>()->TryStartAbility(sit));
        play.Wait(3);
        EXPECT_TRUE(sit.isSat);
        // Allows 0.01 to 0.11 above the seat's origin, so hips that sink below it fail as well as
        // hips that float.
        EXPECT_NEAR(HipsAbove(at), 0.06f, 0.05f) << "the hips meet the seat";
        EXPECT_NEAR(YawOf(Player().transform.Forward()), YawOf(at.Forward()), 2) << "facing the desk";
        Shot(std::string("sit-") + (where[0] == 'C' ? "classroom" : "sofa"));
        play.Stick({0, -1}, 0.3f);
        play.Wait(0.5f);
        EXPECT_FALSE(sit.IsActive());
        // She must be upright again after leaving the seat: an up vector with y of 0.999 is a lean
        // of about 2.6 degrees.
        EXPECT_NEAR(Player().transform.Up().y, 1, 1e-3f);
    }
}

TEST_F(SeatingPlay, ThePlayerLiesOnHerBedAndThingsLieInTheHandAndOnTheDesk) {
    const Ref<SleepObject> bed = Named<SleepObject>("home/Bed");
    ASSERT_TRUE(bed);
    const Transform& at = bed->Object().transform;
    // Beside the bed on its right, turned to face it.
    play.Place(at.Position() + at.Right() * 1.2f, YawOf(-at.Right()));
    play.Wait(0.5f);
    Sleep& sleep = *Player().Get<Sleep>();
    sleep.m_SleepEventObject = bed;
    ASSERT_TRUE(Player().Get<CharacterMover>()->TryStartAbility(sleep));
    play.Wait(3);
    // Allows 0.04 to 0.16 above the bed's origin.
    EXPECT_NEAR(HipsAbove(at), 0.1f, 0.06f) << "lying on the mattress";
    Shot("bed");
    play.Stick({0, -1}, 0.3f);
    play.Wait(0.5f);
    EXPECT_FALSE(sleep.IsActive());

    // The same game goes on from here, with her standing up from the bed. She is moved to a spot
    // behind the classroom chair and a little to its right, facing the way it faces.
    const Ref<SitObject> seat = Named<SitObject>("Classroom 1-1/Seat 06");
    const Transform& chair = seat->Object().transform;
    play.Place(chair.Position() - chair.Forward() * 1.5f + chair.Right() * 0.6f, YawOf(chair.Forward()));
    play.Wait(0.5f);
    DeskObjManager& desk = *DeskObjManager::Instance();
    // The note is asked for with the chair's transform and the phone with her hand's, which covers
    // a thing on the desk and a thing in the hand.
    const Ref<SceneObject> note = desk.GetObj(seat->Object().transform, DeskObjManager::Type::Note, true, 0);
    const Ref<CharacterStatus> status = Player().Get<CharacterStatus>();
    const Ref<SceneObject> phone = desk.GetObj(*status->HandRtrm, DeskObjManager::Type::SmartPhone, true, status->Sex);
    ASSERT_TRUE(note && phone);
    play.Wait(0.5f);
    // Looked at after half a second of play, so the things must still be active once the game has
    // run on, not just when first handed out.
    EXPECT_TRUE(note->IsActive() && phone->IsActive());
    Shot("props");
}

}  // namespace
}  // namespace kiramo
