/*
 * Checks the step that shows and hides groups of objects as areas come into and go out of view.
 * VisibleArea only records a flag under the area's name; Apply later acts on the flags, given the
 * player's position and whether the shops are open. Apply reacts to a change of flag, so a test
 * that wants a second reaction first puts the flag back and applies that. The flags are shared
 * through static calls, while the objects belong to the AreaVisibility that looked them up.
 */
#include "core/hub/area_visibility.h"

#include "characters/desk_objects/desk_obj_manager.h"
#include "platform/scene/find.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// A scene with every group the step switches, each one counting how often it is switched on and off.
class AreaVisibilityTest : public EngineTest {
protected:
    // Adding this to an active object already counts one, as OnEnable runs then. After that the
    // number grows by one for each real switch, so it tells a repeated step from a step that did
    // something.
    struct Counter : Component {
        void OnEnable() override { ++switches; }
        void OnDisable() override { ++switches; }
        int switches = 0;
    };

    AreaVisibilityTest() {
        for (const char* name : {"Mesh_SchlTukueIsuSet1_1",  "Mesh_SchlTukueIsuSet1_2",
                                 "Mesh_SchlTukueIsuSet2_1",  "Mesh_SchlTukueIsuSet2_2",
                                 "Mesh_SchlTukueIsuSet3_1",  "Mesh_SchlTukueIsuSet3_2",
                                 "Mesh_SchlTukueIsuSetLOD1", "Mesh_GymDoor",
                                 "SchlPoolCaustic",          "GaParentObj",
                                 "ConvenienceOdenYuge",      "Mesh_HomeMivoKagu",
                                 "Mesh_HomeBokuKagu",        "Mesh_HomeChildrenKagu",
                                 "Mesh_SusiyaNaka",          "Mesh_SusiSet",
                                 "Mesh_JetCoaster",          "Mesh_FreeFallNoriba",
                                 "Mesh_FreeFallCage",        "Mesh_CoffeeCupDodai"})
            SceneObject::Create(name).Add<Counter>();
        SceneObject& staff = SceneObject::Create("Human_YuenchiStaff");
        staff.AddChild("Staff 1");
        staff.AddChild("Staff 2");
        conveniClerk = SceneObject::Create("Human_Conveni1", kStoreClerk);
        sushiClerk = SceneObject::Create("Human_Susiya1", kSushiClerk);
        // The groups and clerks have to exist by now, since this call is where the step finds the
        // objects it will switch.
        areas.FindObjects();
    }

    // The search has to take in inactive objects, or a hidden group would not be found and there
    // would be nothing to ask.
    static bool Shown(std::string_view name) { return FindByName(name, Search::IncludeInactive)->IsActiveSelf(); }
    static int Switches(std::string_view name) {
        return FindByName(name, Search::IncludeInactive)->Get<Counter>()->switches;
    }
    /// A position `distance` away from `from`.
    static Vec3 Away(const Vec3& from, float distance) { return from + Vec3{distance, 0, 0}; }

    static constexpr Vec3 kStoreClerk{-15, 0, -20}, kSushiClerk{100, 0, -25};
    AreaVisibility areas;
    AreaFlags& flags = AreaVisibility::Flags();
    Ref<SceneObject> conveniClerk, sushiClerk;
};

TEST_F(AreaVisibilityTest, TheFirstStepHidesWhatIsOutOfViewAndLaterStepsSwitchOnlyOnAChange) {
    // No flag has changed yet, but the first step still has to bring the objects into line with
    // the flags, so groups that woke up visible are hidden here.
    areas.Apply({}, true);
    EXPECT_FALSE(Shown("Mesh_HomeMivoKagu"));
    EXPECT_FALSE(Shown("Mesh_SchlTukueIsuSet2_1"));
    EXPECT_EQ(Switches("Mesh_HomeMivoKagu"), 2);  // On as it woke, then off.

    AreaVisibility::VisibleArea("HomeMivoKagu", 0, true);
    EXPECT_FALSE(Shown("Mesh_HomeMivoKagu"));  // Not before the hub's step.
    // Three steps with the flag up add a single switch, from 2 to 3, as the later two see no
    // change.
    for (int frame = 0; frame < 3; ++frame) areas.Apply({}, true);
    EXPECT_TRUE(Shown("Mesh_HomeMivoKagu"));
    EXPECT_EQ(Switches("Mesh_HomeMivoKagu"), 3);
    EXPECT_FALSE(Shown("Mesh_HomeBokuKagu"));

    // Something else switching the group is not undone while the flag stands still.
    FindByName("Mesh_HomeMivoKagu")->SetActive(false);
    areas.Apply({}, true);
    EXPECT_FALSE(Shown("Mesh_HomeMivoKagu"));

    AreaVisibility::VisibleArea("HomeMivoKagu", 0, false);
    // A name that matches no area is accepted, and the step after it runs as usual.
    AreaVisibility::VisibleArea("NoSuchArea", 0, true);
    areas.Apply({}, true);
    EXPECT_FALSE(Shown("Mesh_HomeMivoKagu"));
    EXPECT_FALSE(flags.Visible_HomeMivoKagu);
}

TEST_F(AreaVisibilityTest, TheSpareDumbbellGoesBackToTheBoysRoomWheneverHisFurnitureComesOrGoes) {
    DeskObjManager& desk = SceneObject::Create("DeskObjManager").Add<DeskObjManager>();
    SceneObject& spare = SceneObject::Create("HideDanberu", {50, 0, 50});
    desk.HideDanberu = spare;
    desk.DanberuPosBoku = SceneObject::Create("DanberuPosBoku", {30, 4, -80}).transform;
    // Going out of view moves the dumbbell just as coming into view does, so this first step
    // already carries it from (50, 0, 50) to the marker at (30, 4, -80).
    areas.Apply({}, true);  // The boy's furniture goes out of view.
    EXPECT_EQ(spare.transform.Position(), Vec3(30, 4, -80));
    spare.transform.SetPosition({50, 0, 50});  // Taken to the gym.
    areas.Apply({}, true);
    EXPECT_EQ(spare.transform.Position(), Vec3(50, 0, 50)) << "only on a change";
    AreaVisibility::VisibleArea("HomeBokuKagu", 0, true);
    areas.Apply({}, true);
    EXPECT_EQ(spare.transform.Position(), Vec3(30, 4, -80));
}

TEST_F(AreaVisibilityTest, ADeskSetComingIntoViewMarksTheNearDesksAsSeen) {
    areas.Apply({}, true);
    EXPECT_FALSE(flags.Visible_SchlTukueIsuSetLOD0Moto);
    // The flag of one set is raised here, so its twin Set2_2 stays hidden. The flag for the near
    // desks is raised by the step itself.
    AreaVisibility::VisibleArea("SchlTukueIsuSet2_1", 0, true);
    areas.Apply({}, true);
    EXPECT_TRUE(Shown("Mesh_SchlTukueIsuSet2_1"));
    EXPECT_FALSE(Shown("Mesh_SchlTukueIsuSet2_2"));
    EXPECT_TRUE(flags.Visible_SchlTukueIsuSetLOD0Moto);
}

TEST_F(AreaVisibilityTest, TheFairgroundsRidesAndStaffComeIntoViewTogether) {
    areas.Apply({}, true);
    // The members of staff are switched one by one: the child's own switch is off, which hiding
    // the parent alone would not do.
    EXPECT_FALSE(FindByName("Staff 1", Search::IncludeInactive)->IsActiveSelf());
    // This one flag stands for the whole fairground. The step shows the rides and the staff and
    // raises the rides' own flags as well.
    AreaVisibility::VisibleArea("YuenchiAtt", 0, true);
    areas.Apply({}, true);
    for (const char* name :
         {"Mesh_JetCoaster", "Staff 1", "Staff 2", "Mesh_FreeFallNoriba", "Mesh_FreeFallCage", "Mesh_CoffeeCupDodai"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_TRUE(flags.Visible_JetCoaster && flags.Visible_FreeFallCage && flags.Visible_CoffeeCupDodai);
}

TEST_F(AreaVisibilityTest, TheSushiShopsClerkComesOutOnlyInOpeningHoursAndStaysWhileThePlayerIsNear) {
    areas.Apply({}, false);
    EXPECT_FALSE(sushiClerk->IsActiveSelf());

    AreaVisibility::VisibleArea("SusiyaNaka", 0, true);
    // The second argument tells the step whether the shops are open. With false the shop's meshes
    // still appear, and just the clerk is held back.
    areas.Apply({}, false);
    EXPECT_TRUE(Shown("Mesh_SusiyaNaka") && Shown("Mesh_SusiSet"));
    EXPECT_FALSE(sushiClerk->IsActiveSelf());  // The shop is shut.

    // The area is left and entered again with the shop open, so the flag changes and the step
    // decides about the clerk afresh.
    AreaVisibility::VisibleArea("SusiyaNaka", 0, false);
    areas.Apply({}, true);
    AreaVisibility::VisibleArea("SusiyaNaka", 0, true);
    areas.Apply({}, true);
    EXPECT_TRUE(sushiClerk->IsActiveSelf());

    // Leaving with the player 20 away leaves the clerk; from 30 away she goes with the shop.
    AreaVisibility::VisibleArea("SusiyaNaka", 0, false);
    // The player stands at (120, 0, -25), 20 from the clerk, so the shop's meshes go but she
    // stays.
    areas.Apply(Away(kSushiClerk, 20), true);
    EXPECT_FALSE(Shown("Mesh_SusiyaNaka"));
    EXPECT_TRUE(sushiClerk->IsActiveSelf());
    // Leaving is acted on as the flag drops, so the shop has to come back into view before it can
    // be left again, this time from 30 away.
    AreaVisibility::VisibleArea("SusiyaNaka", 0, true);
    areas.Apply({}, true);
    AreaVisibility::VisibleArea("SusiyaNaka", 0, false);
    areas.Apply(Away(kSushiClerk, 30), true);
    EXPECT_FALSE(sushiClerk->IsActiveSelf());
}

TEST_F(AreaVisibilityTest, TheStoresMothsFollowEitherAreaAndItsClerkStaysWhenNearOrFighting) {
    areas.Apply(Away(kStoreClerk, 100), true);
    EXPECT_FALSE(Shown("GaParentObj"));
    EXPECT_FALSE(conveniClerk->IsActiveSelf());

    // The two store areas have a flag each. Area 1 alone brings out GaParentObj, while
    // ConvenienceOdenYuge and the clerk wait for area 2.
    flags.Visible_ConvenienceSyohinCollHit1 = true;
    areas.Apply({}, true);
    EXPECT_TRUE(Shown("GaParentObj"));
    EXPECT_FALSE(Shown("ConvenienceOdenYuge"));

    flags.Visible_ConvenienceSyohinCollHit2 = true;
    areas.Apply({}, true);
    EXPECT_TRUE(Shown("ConvenienceOdenYuge"));
    EXPECT_TRUE(conveniClerk->IsActiveSelf());

    // Area 2 is left with the player 10 from the clerk, near enough for her to stay although
    // ConvenienceOdenYuge goes.
    flags.Visible_ConvenienceSyohinCollHit2 = false;
    areas.Apply(Away(kStoreClerk, 10), true);
    EXPECT_FALSE(Shown("ConvenienceOdenYuge"));
    EXPECT_TRUE(conveniClerk->IsActiveSelf());
    EXPECT_TRUE(Shown("GaParentObj"));  // Still in area 1.

    // Area 2 is entered once more so that it can be left from 100 away. At that distance nearness
    // no longer holds the clerk, and HumanConveniRunaway is what keeps her out.
    flags.Visible_ConvenienceSyohinCollHit2 = true;
    areas.Apply({}, true);
    areas.HumanConveniRunaway = true;
    flags.Visible_ConvenienceSyohinCollHit2 = false;
    areas.Apply(Away(kStoreClerk, 100), true);
    EXPECT_TRUE(conveniClerk->IsActiveSelf());
}

TEST_F(AreaVisibilityTest, TheFlagsStartAfreshWithEachRun) {
    AreaVisibility::VisibleArea("HomeBokuKagu", 0, true);
    AreaVisibility::VisibleArea("BeachWaveUnvisible", 0, true);
    EXPECT_TRUE(AreaVisibility::Flags().Flag_BeachFar);
    Restart();
    EXPECT_FALSE(AreaVisibility::Flags().Visible_HomeBokuKagu);
    // This flag is up at the start of a run, unlike Visible_HomeBokuKagu, so starting afresh is
    // not the same as clearing every flag.
    EXPECT_TRUE(AreaVisibility::Flags().Visible_BeachWave);
}

}  // namespace
}  // namespace kiramo
