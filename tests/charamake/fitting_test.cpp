/*
 * Pins sample values from the tables that place faces, hair, glasses, accessories and clothing
 * extras by gender, face and piece. FaceOn settles on the first row that matches, while
 * AccessoryOn lays later matching rows over earlier ones. Hair, glasses or an accessory with
 * nothing to apply comes back as a default Pose, whereas faces and clothing options report absent
 * parts through optionals, which are asserted before they are read.
 */
#include "charamake/fitting.h"

#include <gtest/gtest.h>

namespace kiramo::Fitting {
namespace {

constexpr int kBoy = 0, kGirl = 1;

// Compares by component, so a failure names the axis that is off. The tolerance of 1e-5 is finer
// than the last digit of the table values, 0.0001.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(FittingTest, FacesTakeTheFirstRowTheirClothingMatches) {
    struct Case {
        int gender, face, cloth;
        const char* name;
        Vec3 position, scale;
    };
    // Handed in as the head's present place. It comes back unchanged for the name that matches no
    // row; the other cases expect their row's own numbers instead.
    const Vec3 headPos{0, 0.01f, 0.02f};
    const Case cases[] = {
        {kBoy, 0, 0, "Boku(Make(Clone)", {0, -0.03f, -0.007f}, Vec3{1}},
        {kBoy, 1, 0, "Boku(Make(Clone)", {0, -0.022f, -0.016f}, Vec3{0.96f}},
        {kBoy, 2, 0, "Boku(Make(Clone)", {0, -0.03f, -0.007f}, Vec3{1}},
        {kGirl, 1, 0, "mirekaItokoBody(Make", {0, 0.015f, 0.034f}, Vec3{1.05f}},
        {kBoy, 1, 18, "Boku_BodyGakuran(Make", {0, -0.022f, -0.023f}, Vec3{0.96f}},
        {kGirl, 1, 1, "MobGirlGymCloth(Make", {0, 0.028f, 0.008f}, Vec3{1.05f}},
        // Both words are in the name: the earlier row wins.
        {kBoy, 0, 9, "swim_dog", {0, -0.003f, 0}, Vec3{0.9f}},
        {kBoy, 0, 9, "sentai_otoko", {0, 0.049f, 0}, {0.57f, 0.55f, 0.52f}},
        {kGirl, 1, 9, "sentai_f", {0, -0.0265f, 0.0086f}, Vec3{0.9f}},
        {kGirl, 1, 14, "MobGirl_Weding2 (Make", {0, 0.036f, 0}, Vec3{1}},
        {kGirl, 0, 16, "mirekaItokoSailor(Make", {0, 0.037f, 0.0121f}, Vec3{1.12f}},
        {kBoy, 0, 12, "nothing known", headPos, Vec3{1}},
    };
    for (const Case& c : cases) {
        // Failures inside ExpectNear are reported at its own lines; the trace adds the clothing
        // name of the case.
        SCOPED_TRACE(c.name);
        const FaceFit fit = FaceOn(c.gender, c.face, c.cloth, c.name, headPos);
        ASSERT_TRUE(fit.position);
        ExpectNear(*fit.position, c.position);
        ExpectNear(fit.scale, c.scale);
    }
}

TEST(FittingTest, RowsThatDoNotCoverAFaceLeaveItsPlace) {
    // The high collar is the boy's alone, and on the base body the girl's fitted faces are 0 and 1.
    EXPECT_FALSE(FaceOn(kGirl, 0, 18, "Boku_BodyGakuran(Make", {}).position);
    // A row can match and still give no position: her face 2 gets none here, yet gets the scale of
    // 1.05 below. A name that matches no row differs, as it gives back the place handed in.
    EXPECT_FALSE(FaceOn(kGirl, 2, 0, "mirekaItokoBody(Make", {}).position);
    EXPECT_FLOAT_EQ(FaceOn(kGirl, 2, 0, "mirekaItokoBody(Make", {}).scale.x, 1.05f);

    const FaceFit helmet = FaceOn(kGirl, 0, 9, "sentai_f", {});
    EXPECT_TRUE(helmet.hidesHair);
    EXPECT_FALSE(FaceOn(kBoy, 0, 9, "sentai_otoko", {}).hidesHair);

    const FaceFit wedding = FaceOn(kGirl, 0, 14, "MobGirl_Weding2 (Make", {});
    ASSERT_TRUE(wedding.headAccessory);
    ExpectNear(wedding.headAccessory->position, {0, -0.236f, -0.035f});
}

TEST(FittingTest, HairRowsKeepTheirRotationOnOtherFaces) {
    // The arguments are gender, face, then style: this is the boy's style 3 on his face 1.
    const Pose boy3face1 = HairOn(kBoy, 1, 3);
    ExpectNear(boy3face1.position, {0.005f, -0.04f, 0.0148f});
    ExpectNear(boy3face1.euler, {0, 180, 0});
    ExpectNear(boy3face1.scale, {0.39f, 0.4f, 0.41f});

    // Face 2 moves the hair, and keeps its scale.
    const Pose boy7face2 = HairOn(kBoy, 2, 7);
    ExpectNear(boy7face2.position, {0, -0.006f, 0.0333f});
    ExpectNear(boy7face2.scale, {0.36f, 0.39f, 0.36f});

    ExpectNear(HairOn(kGirl, 0, 7).position, {0, -1.593f, 0});
    ExpectNear(HairOn(kGirl, 1, 9).scale, {1.1f, 1, 1.1f});
    // Compared exactly and not within the tolerance: these styles get the default pose on her face
    // 0.
    EXPECT_EQ(HairOn(kGirl, 0, 6), Pose{});
    EXPECT_EQ(HairOn(kGirl, 0, 18), Pose{});
    EXPECT_EQ(HairOn(kBoy, 1, 12).position, Vec3(0, -0.016f, 0));
}

TEST(FittingTest, GlassesOfAGroupSitAsTheirGroupUnlessTheirOwnRowSaysOtherwise) {
    ExpectNear(GlassesOn(kBoy, 0, 9).position, {0, -1.711f, 0});
    ExpectNear(GlassesOn(kBoy, 2, 1).position, {0, -1.7041f, 0});
    ExpectNear(GlassesOn(kGirl, 0, 6).position, {0, 0.0305f, 0.1268f});
    ExpectNear(GlassesOn(kGirl, 0, 4).scale, Vec3{0.33f});
    // On her face 1, glasses 5 and 3 share the height 0.049 but stand at depths of 0.1 and 0.11.
    ExpectNear(GlassesOn(kGirl, 1, 5).position, {0, 0.049f, 0.1f});
    ExpectNear(GlassesOn(kGirl, 1, 3).position, {0, 0.049f, 0.11f});
    ExpectNear(GlassesOn(kGirl, 1, 3).euler, {0, 180, 0});
    EXPECT_EQ(GlassesOn(kGirl, 0, 0), Pose{});
    EXPECT_EQ(GlassesOn(kGirl, 0, 10), Pose{});
}

// "Mugiwara_HairCat" holds the words of two rows and ends with the position of the second; a face
// under the name "swim_dog" keeps its first match instead.
TEST(FittingTest, AccessoriesApplyEveryRowTheirNameHolds) {
    ExpectNear(AccessoryOn(kGirl, 1, "Acce_Mugiwara").scale, {0.33f, 0.36f, 0.35f});
    ExpectNear(AccessoryOn(kBoy, 1, "Acce_Mugiwara").scale, Vec3{0.31f});
    ExpectNear(AccessoryOn(kBoy, 0, "Acce_CatEar").position, {0, 0.16f, 0.05f});
    ExpectNear(AccessoryOn(kGirl, 1, "Acce_CatEar").position, {0, 0.195f, 0});
    // The later row is applied last.
    ExpectNear(AccessoryOn(kGirl, 0, "Mugiwara_HairCat").position, {-0.0584f, 0.1639f, 0.1387f});
    EXPECT_EQ(AccessoryOn(kGirl, 0, "Ribbon"), Pose{});
}

TEST(FittingTest, ClothOptionsAreTheBoysToPlace) {
    const ClothOptionFit smock = ClothOptionOn(kBoy, 1, "enji_otoko (Make");
    ASSERT_TRUE(smock.headAccessory);
    ExpectNear(smock.headAccessory->position, {0, 0.1132f, 0});
    EXPECT_FALSE(smock.mask);
    const ClothOptionFit ninja = ClothOptionOn(kBoy, 0, "ninja_otoko");
    ASSERT_TRUE(ninja.mask);
    ExpectNear(*ninja.mask->scale, {1.03f, 1, 1});
    EXPECT_FALSE(ClothOptionOn(kGirl, 0, "2_enji_f(Make").headAccessory);
}

}  // namespace
}  // namespace kiramo::Fitting
