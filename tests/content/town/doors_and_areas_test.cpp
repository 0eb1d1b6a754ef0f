/*
 * Plays the loaded town and checks what follows from where the player stands: doors opening and
 * shutting, areas switching in and out of view, and contact with another character being tracked.
 * Each test builds a TownDoors first, because the spots and the scene's managers are looked up in
 * the running playthrough. It then places the player at a named spot, lets the game run for a
 * while, and reads the state; without that wait the game has had no time to respond.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "core/hub/area_visibility.h"
#include "core/hub/system_manager.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "town/town_walk.h"
#include "world/doors/door_open.h"
#include "world/doors/enemy_hit_trigger.h"
#include "world/doors/koumon_gate_manager.h"

// The town's doors as one walks through them, and the areas that the camera and the body bring into view.
namespace kiramo {
namespace {

struct TownDoors {
    Playthrough play{{.registerContent = RegisterTownWalk}};
    // Must stay declared after play: members are initialised in order, and this one searches the
    // scene that play sets up. It refers to the spots held by the scene's object, so it is good
    // only while that object lives.
    const Spots& spots = FindFirst<TownSpots>()->spots;

    DoorOpen& Door(const std::string& name) {
        const Ref<SceneObject> door = FindByName(name);
        // Throwing names the door that was not found, where dereferencing an empty reference would
        // not.
        if (!door) throw std::out_of_range(name);
        return *door->Get<DoorOpen>();
    }
    /// Stands a step back from a spot outside a door, facing in, and walks up into the doorway.
    void WalkInto(const Spot& outside) {
        // Subtracting Forward() moves away from the door, since the spot faces in. The pause comes
        // before the stick is pushed, so the walk starts from a player who has already been
        // standing there.
        play.Place(outside.position - outside.Forward() * 1.5f, outside.yaw);
        play.Wait(0.5f);
        play.Stick({0, 0.6f}, 2);
    }
};

TEST(TownDoors, ASchoolRoomsHomesAndTheChapelsDoorsOpenAsOneWalksInAndShutBehind) {
    TownDoors town;
    const struct {
        const char* door;
        const char* outside;  ///< A spot outside, facing in.
    } kDoors[] = {
        {"Classroom 1-1 door 1", "School/Classroom 1-1/Door 1/Outside"},
        {"Toilets 2F door 1", "School/Toilets 2F/Door 1/Outside"},
        {"Girl's home door", "Girl's home/Door"},
        {"Chapel door", "Chapel/Door"},
        {"Gym door", "School grounds/Gym/Door"},
    };
    for (const auto& [name, outside] : kDoors) {
        SCOPED_TRACE(name);
        DoorOpen& door = town.Door(name);
        EXPECT_FALSE(door.Open);
        town.WalkInto(town.spots.At(outside));
        EXPECT_TRUE(door.Open);
        // Taking the larger of the two lets one check serve a leaf that slides and a leaf that
        // turns. Once the door is shut the larger must be 0, so neither may be left above it.
        const float opened = std::max(door.Slide.x, door.Rotate.y);
        EXPECT_GT(opened, 0.5f);
        // Out of the way again: it closes, and its leaves come back to where they hang shut.
        town.play.Place(town.spots.At("Warp/SchlGate").position, 0);
        town.play.Wait(2.5f);
        EXPECT_FALSE(door.Open);
        EXPECT_FLOAT_EQ(std::max(door.Slide.x, door.Rotate.y), 0);
    }
}

TEST(TownDoors, TheSchoolGateStandsOpenWithItsLeavesBehindTheFence) {
    TownDoors town;
    town.play.Wait(1);
    const KoumonGateManager& gate = *KoumonGateManager::Instance();
    EXPECT_TRUE(gate.Open);
    EXPECT_TRUE(gate.isOpen);
    const float half = GroundsPlan::kGateWidth / 2;
    // DoorL must lie beyond the high-x edge of the opening and DoorR beyond the low-x edge. Each
    // edge is half the gate's width from its middle, so neither leaf's position is within the
    // gateway.
    EXPECT_GT(gate.DoorL->transform.Position().x, GroundsPlan::kGateX + half);
    EXPECT_LT(gate.DoorR->transform.Position().x, GroundsPlan::kGateX - half);
}

TEST(TownAreas, TheCameraBringsEachClassroomsDesksIntoViewFromTheCorridorBeforeIt) {
    TownDoors town;
    // Refers to the live flags, so the same name shows new values after each move and wait.
    const AreaFlags& flags = AreaVisibility::Flags();
    // At home, with the camera in her front garden: her home's furniture, and no school's.
    const Spot home = town.spots.At("Girl's home/Door");
    town.play.Place(home.position - home.Forward() * 1.5f, home.yaw + 180);
    town.play.Wait(1);
    EXPECT_TRUE(flags.Visible_HomeMivoKagu);
    EXPECT_FALSE(flags.Visible_SchlTukueIsuSet1_1);

    Spot corridor = town.spots.At("School/Classroom 1-1/Door 1/Outside");
    town.play.Place(corridor.position + Vec3{0, 0, 1.5f}, 180);
    town.play.Wait(1);
    EXPECT_TRUE(flags.Visible_SchlTukueIsuSet1_1);
    EXPECT_FALSE(flags.Visible_SchlTukueIsuSet2_1) << "the room over it";
    // And the hub brings the desks out for it, and leaves those upstairs away.
    EXPECT_TRUE(FindByName("Mesh_SchlTukueIsuSet1_1", Search::IncludeInactive)->IsActive());
    // The search has to include inactive objects, because this one is expected to be switched off
    // and must still be found to prove it.
    EXPECT_FALSE(FindByName("Mesh_SchlTukueIsuSet2_1", Search::IncludeInactive)->IsActive());
    EXPECT_FALSE(flags.Visible_HomeMivoKagu) << "left behind at home";

    corridor = town.spots.At("School/Classroom 2-1/Door 1/Outside");
    town.play.Place(corridor.position + Vec3{0, 0, 1.5f}, 180);
    town.play.Wait(1);
    EXPECT_TRUE(flags.Visible_SchlTukueIsuSet2_1);
    EXPECT_FALSE(flags.Visible_SchlTukueIsuSet1_1);

    // From the front yard the far desks stand in for the near ones.
    town.play.Place(town.spots.At("School grounds/Flag pole").position, 0);
    town.play.Wait(1);
    EXPECT_TRUE(flags.Visible_SchlTukueIsuSetLOD1);
    // This flag was true at the previous stop, so the check shows it being cleared and not merely
    // never set.
    EXPECT_FALSE(flags.Visible_SchlTukueIsuSet2_1);
}

TEST(TownAreas, TheBodyNotTheCameraBringsTheSchoolRoomsTheGymDoorAndTheStoreIntoView) {
    TownDoors town;
    const AreaFlags& flags = AreaVisibility::Flags();
    // Each stop raises its own flag and, from the second on, must also lower the one before:
    // nurse's room, then gym door, then store. A flag that stuck would fail at the next stop.
    town.play.Place(town.spots.At("School/Nurse/Centre").position, 0);
    town.play.Wait(0.5f);
    EXPECT_TRUE(flags.Visible_Hoken1F);
    town.play.Place(town.spots.At("School grounds/Gym/Door").position, 0);
    town.play.Wait(0.5f);
    EXPECT_FALSE(flags.Visible_Hoken1F);
    EXPECT_TRUE(flags.Visible_GymDoor);
    town.play.Place(town.spots.At("Convenience store/Door inside").position, 180);
    town.play.Wait(0.5f);
    EXPECT_FALSE(flags.Visible_GymDoor);
    EXPECT_TRUE(flags.Visible_ConvenienceSyohinCollHit1);
    EXPECT_TRUE(flags.Visible_ConvenienceSyohinCollHit2);
}

TEST(TownPeople, WhoeverTouchesThePlayedGirlIsTrackedUntilTheyPart) {
    TownDoors town;
    const SystemManager& hub = *SystemManager::Instance;
    const EnemyHitTrigger& tracker = *hub.m_Character->Get<EnemyHitTrigger>();
    town.play.Wait(0.5f);
    EXPECT_FALSE(tracker.Enter);
    const Ref<SceneObject> boy = hub.ChangeCharacter[0];
    // Stands the player 0.7 in front of the boy, along his own facing, so the contact does not
    // depend on which way he happens to be turned.
    town.play.Place(boy->transform.Position() + boy->transform.Forward() * 0.7f, 0);
    town.play.Wait(0.3f);
    EXPECT_TRUE(tracker.Enter);
    EXPECT_EQ(tracker.Enemy[0], boy);
    EXPECT_EQ(tracker.EnemyTag[0], "Character 1");
    EXPECT_TRUE(tracker.FriendTarget);
    town.play.Place(town.spots.At("Warp/SchlGate").position, 0);
    town.play.Wait(0.3f);
    EXPECT_FALSE(tracker.Enter);
    // The count must return to 0 as well as Enter to false; a contact still counted after parting
    // would show here.
    EXPECT_EQ(tracker.hits, 0);
}

}  // namespace
}  // namespace kiramo
