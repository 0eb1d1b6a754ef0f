/*
 * Plays the character maker against small templates of its own and checks what it builds, records,
 * saves and hands to the town. A shown character is a chain of objects, body, head bone, face,
 * then hair and glasses, kept per gender in grids that the number arrays index. A chosen colour
 * goes onto the piece's material at once and, when the screen is there, into tables that Save
 * stores. Tests that span visits save both characters, leave and open again. The town tests detach
 * the heads with MakeTPC_Ready and then call MakeTPC for the girl and the boy.
 */
#include "charamake/chara_make_manager.h"

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "charamake/chara_make_canvas_manager.h"
#include "charamake/chara_make_tpc_manager.h"
#include "charamake/fitted_to_face.h"
#include "charamake/material_change_color_info.h"
#include "charamake/palette.h"
#include "core/hub/system_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/ui/button.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

constexpr int kBoy = 0, kGirl = 1;

/// Each template's one recolourable material, made once a run, as a model's are.
MaterialPtr MaterialOf(const std::string& name) {
    // The same name gives the same material again, so bodies named alike share their paint; the
    // dog suit test depends on this.
    return Materials::Named("Test/" + name, {});
}

void Recolourable(SceneObject& object, const std::string& name, int startCode, int materials = 1) {
    MaterialChangeColorInfo& info = object.Add<MaterialChangeColorInfo>();
    // The three lists run in parallel: with two materials and code 61 they hold the materials
    // ending in 0 and 1, the colour of 61 twice and the code 61 twice. The code is what the maker
    // records for a piece without a stored colour.
    for (int i = 0; i < materials; ++i) info.m_mate.push_back(MaterialOf(name + std::to_string(i)));
    info.StartColor.assign(static_cast<std::size_t>(materials), MakerPalette::ColorOf(startCode));
    info.StartColorNum.assign(static_cast<std::size_t>(materials), startCode);
}

/// A headless body with a head bone, as the maker's clothing templates are; its materials are those of the model
/// named `materialsOf`, its own by default.
void Body(SceneObject& body, int materials = 1, const std::string& materialsOf = {}) {
    SceneObject& head = body.AddChild("head", {0, 1.5f, 0});
    // Faces end up as children of this bone's object, which is how a head passes from one body to
    // the next.
    body.Add<Skeleton>().SetBone(Bone::Head, head.transform);
    Recolourable(body, materialsOf.empty() ? body.name : materialsOf, 61, materials);
}
void PlayableBody(SceneObject& body) {
    Body(body);
    body.Add<CharacterStatus>();
}

/// Glasses that keep the face they were last fitted to.
class FittedGlasses : public FittedToFace {
public:
    // Records the arguments instead of moving anything; the pair starts at -1, -1, which no
    // fitting in these tests produces.
    void FitTo(int gender, int face) override { fittedTo = {gender, face}; }
    std::pair<int, int> fittedTo{-1, -1};
};

/// Templates at the maker's own paths for a few clothings of each gender, and faces, hair, glasses and accessories.
void RegisterTemplates() {
    // The parenthesis is left open in the paths and in the object names alike: a copy of the
    // girl's base body is called "mirekaItokoBody(Make(Clone)".
    for (const char* path : {"CharaMakeBoy/Boku(Make", "CharaMakeGirl/mirekaItokoBody(Make",
                             "CharaMakeGirl/2_enji_f(Make", "CharaMakeBoy/costume_dog(Make", "Test/sentai_f(Make"})
        Templates::Register(path, [](SceneObject& body) { Body(body, 2); });
    Templates::Register("CharaMakeGirl/MobGirlGymCloth(Make", [](SceneObject& body) {
        Body(body);
        // The list of offsets makes this clothing a patterned one: the maker offers the pattern
        // button for it instead of the colour list.
        body.Get<MaterialChangeColorInfo>()->Offsets = {{0, 0}, {0.5f, 0}, {0, 0.5f}};
    });
    for (const char* path : {"CharaPlayerBoy/Boku(Player", "CharaPlayerGirl/mirekaItokoBody(Player"})
        Templates::Register(path, PlayableBody);
    // As the game's are, the playable dog suit is painted in its maker body's materials.
    Templates::Register("CharaPlayerBoy/costume_dog(Player", [](SceneObject& body) {
        Body(body, 2, "costume_dog(Make");
        body.Add<CharacterStatus>();
    });
    for (const char* path : {"Test/Face B0", "Test/Face B1", "Test/Face G0", "Test/Face G1"})
        Templates::Register(path, [](SceneObject& face) {
            SceneObject& pupil = face.AddChild("pupil");
            Recolourable(pupil, "pupil" + face.name, 1);
            // Eyes are coloured through the hue and value of a recolour, not through the plain
            // colour, so the material starts with one.
            pupil.Get<MaterialChangeColorInfo>()->m_mate.front()->recolor = Material::Recolor{};
        });
    for (int n = 0; n < 4; ++n)
        for (const char* gender : {"B", "G"})
            Templates::Register(fmt::format("Test/Hair {}{}", gender, n),
                                [](SceneObject& hair) { Recolourable(hair, hair.name, 22); });
    for (const char* path : {"Test/Glasses 1", "Test/Glasses 2", "Test/Acce_CatEar", "Test/Acce_Mugiwara"})
        Templates::Register(path, [](SceneObject& piece) {
            Recolourable(piece, piece.name, 5);
            // Glasses and accessories share this loop, and the name decides: glasses get a part
            // that is fitted to the face, accessories do not.
            if (piece.name.starts_with("Glasses")) piece.Add<FittedGlasses>();
        });
}

/// The maker's scene: its manager with the templates of the scene, and, when asked, the screen with its lists and
/// colour controls.
class Maker : public EngineTest {
protected:
    Maker() { RegisterTemplates(); }

    CharaMakeManager& Open(bool withScreen) {
        Assembly assembly;
        SceneObject& root = SceneObject::Create("CharaMakeManager");
        CharaMakeManager& maker = root.Add<CharaMakeManager>();
        const auto list = [](std::initializer_list<const char*> paths) {
            std::vector<Ref<SceneObject>> templates;
            // A null path becomes an empty reference, which is how number 0 comes to mean that
            // nothing is worn.
            for (const char* path : paths) templates.push_back(path ? Templates::Find(path) : Ref<SceneObject>{});
            return templates;
        };
        maker.Face = {CharaMakeManager::ValueList(list({"Test/Face B0", "Test/Face B1"})),
                      CharaMakeManager::ValueList(list({"Test/Face G0", "Test/Face G1"}))};
        maker.Hair = {
            CharaMakeManager::ValueList(list({"Test/Hair B0", "Test/Hair B1", "Test/Hair B2", "Test/Hair B3"})),
            CharaMakeManager::ValueList(list({"Test/Hair G0", "Test/Hair G1", "Test/Hair G2", "Test/Hair G3"}))};
        maker.Glasses = list({nullptr, "Test/Glasses 1", "Test/Glasses 2"});
        maker.HairAcce = list({nullptr, "Test/Acce_CatEar", "Test/Acce_Mugiwara"});
        // Holds no bodies: clothing is found through the paths in ClothStrs, one of which the
        // helmet test overwrites.
        maker.Clothing = {CharaMakeManager::ValueList{}};
        // Without this block there is no canvas Instance and the controls stay unset, as in the
        // loading scene, and the maker has to build characters all the same.
        if (withScreen) {
            SceneObject& screen = SceneObject::Create("Canvas");
            CharaMakeCanvasManager& canvas = screen.Add<CharaMakeCanvasManager>();
            for (Ref<SceneObject>* list : {&canvas.scroll_ClothBoy, &canvas.scroll_ClothGirl, &canvas.scroll_HairBoy,
                                           &canvas.scroll_HairGirl, &canvas.scroll_Glass, &canvas.scroll_Acce})
                *list = screen.AddChild("list");
            maker.ScrollViewColor = screen.AddChild("ScrollViewColor");
            maker.ScrollViewEyeMate = screen.AddChild("ScrollViewEyeMate");
            maker.ButtonMate1 = screen.AddChild("ButtonMate1").Add<Button>();
            maker.ButtonMate2 = screen.AddChild("ButtonMate2").Add<Button>();
            maker.ButtonUVOffset = screen.AddChild("ButtonUVOffset").Add<Button>();
        }
        return maker;
    }
    CharaMakeManager& OpenAndRun(bool withScreen = false) {
        CharaMakeManager& maker = Open(withScreen);
        RunFrames(1);
        return maker;
    }
    // The number array picks the column: with GlassesNum 2 for the girl this is GlassesI[1][2].
    // The reference is empty while that piece has not been built.
    static Ref<SceneObject> Worn(const CharaMakeManager::InstanceGrid& grid,
                                 const std::array<int, CharaMakeManager::kGenders>& numbers, int gender) {
        return grid[static_cast<std::size_t>(gender)]
                   [static_cast<std::size_t>(numbers[static_cast<std::size_t>(gender)])];
    }
    static Color FirstColour(const Ref<SceneObject>& piece) {
        return piece->Get<MaterialChangeColorInfo>()->m_mate.front()->color;
    }
    /// Ends the maker, as a scene change would, and starts the game again on the same data.
    void Leave(CharaMakeManager& maker) {
        // The frame completes the destruction before the restart. Saved data survives it, while
        // templates are registered anew. The maker passed in is gone afterwards, so callers must
        // not use their reference again.
        Destroy(Ref<SceneObject>(maker.Object()));
        RunFrames(1);
        Restart();
        RegisterTemplates();
    }
};

void ExpectColour(const Color& actual, int code) {
    const Color expected = MakerPalette::ColorOf(code);
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
}

TEST_F(Maker, StartsWithTheGirlOnHerBaseBodyAndBuildsTheBoyOnTheFirstSwitch) {
    CharaMakeManager& maker = OpenAndRun();
    const Ref<SceneObject> body = Worn(maker.ClothingI, maker.ClothNum, kGirl);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->name, "mirekaItokoBody(Make(Clone)");
    const Ref<SceneObject> face = Worn(maker.FaceI, maker.FaceNum, kGirl);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->name, "face");
    EXPECT_EQ(face->Parent()->name, "head");
    EXPECT_THAT(face->transform.LocalPosition(), IsNear(Vec3{0, 0.037f, 0.0121f}));
    // The hair hangs on the face and not on the head bone, so moving a face moves what is worn on
    // it.
    EXPECT_EQ(Worn(maker.HairI, maker.HairNum, kGirl)->Parent(), face);
    EXPECT_EQ(maker.Eye, face->FindChild("pupil"));
    // No design stored: the hair takes its start colour, and records it.
    EXPECT_EQ(maker.HairMateColorGirl[0][0], 22);
    EXPECT_FALSE(Worn(maker.ClothingI, maker.ClothNum, kBoy));

    maker.ChangeGender();
    EXPECT_EQ(maker.CharaNum, kBoy);
    ASSERT_TRUE(Worn(maker.ClothingI, maker.ClothNum, kBoy));
    // Switching hides the other character and keeps the body, so the same object is shown again on
    // the way back.
    EXPECT_FALSE(body->IsActiveSelf());
    maker.ChangeGender();
    EXPECT_TRUE(body->IsActiveSelf());
    EXPECT_FALSE(Worn(maker.ClothingI, maker.ClothNum, kBoy)->IsActiveSelf());
}

TEST_F(Maker, FacesGoRoundAndTakeTheWornPiecesAlong) {
    CharaMakeManager& maker = OpenAndRun();
    maker.ChangeGlasses(1);
    const Ref<SceneObject> glasses = Worn(maker.GlassesI, maker.GlassesNum, kGirl);
    EXPECT_EQ(glasses->Get<FittedGlasses>()->fittedTo, std::make_pair(kGirl, 0));
    // The argument is a step: 0 - 1 goes round to the last of the two faces, index 1.
    maker.ChangeFace(-1);
    EXPECT_EQ(maker.FaceNum[kGirl], 1);
    const Ref<SceneObject> face = Worn(maker.FaceI, maker.FaceNum, kGirl);
    EXPECT_EQ(Worn(maker.HairI, maker.HairNum, kGirl)->Parent(), face);
    EXPECT_EQ(glasses->Parent(), face);
    // The glasses are fitted again to the face they are now on.
    EXPECT_EQ(glasses->Get<FittedGlasses>()->fittedTo, std::make_pair(kGirl, 1));
    EXPECT_THAT(face->transform.LocalPosition(), IsNear(Vec3{0, 0.015f, 0.034f}));
    EXPECT_FALSE(maker.FaceI[kGirl][0]->IsActiveSelf());
    maker.ChangeFace(-1);
    EXPECT_EQ(maker.FaceNum[kGirl], 0);
    // A step beyond the end lands on the first face, not on the remainder: 0 + 7 gives 0, although
    // 7 % 2 would be 1.
    maker.ChangeFace(7);
    EXPECT_EQ(maker.FaceNum[kGirl], 0);
}

TEST_F(Maker, GlassesAndAccessoriesComeOffWithNumberZero) {
    CharaMakeManager& maker = OpenAndRun(true);
    maker.ChangeGlasses(2);
    const Ref<SceneObject> glasses = Worn(maker.GlassesI, maker.GlassesNum, kGirl);
    ASSERT_TRUE(glasses && glasses->IsActiveSelf());
    EXPECT_THAT(glasses->transform.LocalPosition(), IsNear(Vec3{0, 0.0305f, 0.1268f}));
    EXPECT_TRUE(maker.ScrollViewColor->IsActiveSelf());
    maker.ChangeGlasses(0);
    EXPECT_EQ(maker.GlassesNum[kGirl], 0);
    // The glasses are kept but switched off and detached, and with nothing worn there is nothing
    // to colour, so the colour list goes too.
    EXPECT_FALSE(glasses->IsActiveSelf());
    EXPECT_FALSE(glasses->Parent());
    EXPECT_FALSE(maker.ScrollViewColor->IsActiveSelf());

    maker.ChangeHairAcce(1);
    EXPECT_THAT(Worn(maker.HairAcceI, maker.HairAcceNum, kGirl)->transform.LocalPosition(),
                IsNear(Vec3{0, 0.189f, 0.04f}));
    maker.ChangeHairAcce(9);  // No template: none.
    EXPECT_EQ(maker.HairAcceNum[kGirl], 0);
}

TEST_F(Maker, ClothingTakesTheHeadAlongAndStandsAsItsNameSays) {
    CharaMakeManager& maker = OpenAndRun();
    const Ref<SceneObject> face = Worn(maker.FaceI, maker.FaceNum, kGirl);
    maker.ChangeClothing(4, false);  // The boy's dog suit, a size smaller.
    const Ref<SceneObject> dog = Worn(maker.ClothingI, maker.ClothNum, kGirl);
    EXPECT_EQ(dog->name, "costume_dog(Make(Clone)");
    EXPECT_THAT(dog->transform.LocalScale(), IsNear(Vec3{0.87f}));
    // The parent's parent is the new body: the same face now hangs on the dog suit's head bone.
    EXPECT_EQ(face->Parent()->Parent(), dog);
    EXPECT_FALSE(maker.ClothingI[kGirl][0]->IsActiveSelf());

    maker.ChangeClothing(3, false);
    const Ref<SceneObject> smock = Worn(maker.ClothingI, maker.ClothNum, kGirl);
    EXPECT_THAT(smock->transform.Position(), IsNear(Vec3{0, 0.08f, 0}));
    EXPECT_THAT(smock->transform.LocalScale(), IsNear(Vec3{0.84f}));
    // Its start colours are put on and recorded.
    EXPECT_EQ(maker.ClothMateColorGirl[3][0], 61);
    EXPECT_EQ(maker.ClothMateColorGirl[3][1], 61);

    // No template is registered for number 6, so the old clothing stays on. Accessories differ:
    // there an unknown number means none.
    maker.ChangeClothing(6, false);  // No model: nothing changes.
    EXPECT_EQ(maker.ClothNum[kGirl], 3);
}

TEST_F(Maker, AHelmetRefusesHairGlassesAndAccessoriesAndASmockRefusesAccessories) {
    CharaMakeManager& maker = OpenAndRun();
    maker.ClothStrs[kGirl][9] = "Test/sentai_f(Make";
    maker.ChangeClothing(9, false);
    EXPECT_FALSE(maker.CanChangeHairCloth());
    EXPECT_FALSE(maker.CanChangeGlassesCloth());
    EXPECT_FALSE(maker.CanChangeAcceCloth());
    // The answers follow what is worn at the moment, so taking the helmet off allows hair again.
    maker.ChangeClothing(3, false);
    EXPECT_TRUE(maker.CanChangeHairCloth());
    EXPECT_FALSE(maker.CanChangeAcceCloth());
}

TEST_F(Maker, ColoursAreRecordedForWhatTheShownListIsAbout) {
    CharaMakeManager& maker = OpenAndRun(true);
    CharaMakeCanvasManager& canvas = *CharaMakeCanvasManager::Instance;

    // With Type::None the colour goes to the piece the shown list is about, so the list has to be
    // opened before ChangeColor.
    canvas.ShowGlasses();
    maker.ChangeGlasses(2);
    maker.ChangeColor(14, CharaMakeManager::Type::None);
    ExpectColour(FirstColour(Worn(maker.GlassesI, maker.GlassesNum, kGirl)), 14);
    // Rows are piece numbers and columns are materials: glasses 2, material 0.
    EXPECT_EQ(maker.GlassMateColor[2][0], 14);

    // Clothing of two materials: the second is recorded in column 1 once its button was pressed.
    canvas.ShowCloth();
    maker.ChangeColor(44, CharaMakeManager::Type::None);
    EXPECT_EQ(maker.ClothMateColorGirl[0][0], 44);
    maker.ChangeEditingMaterial(1);
    maker.ChangeColor(64, CharaMakeManager::Type::None);
    EXPECT_EQ(maker.ClothMateColorGirl[0][1], 64);
    EXPECT_EQ(maker.ClothMateColorGirl[0][0], 44);

    canvas.ShowHair();
    maker.ChangeColor(23, CharaMakeManager::Type::None);
    // A hair colour is kept twice, once for the character and once for this hair number.
    EXPECT_EQ(maker.HairColor[kGirl], 23);
    EXPECT_EQ(maker.HairMateColorGirl[0][0], 23);

    // A patterned clothing shows the pattern button, and goes round its patterns.
    maker.ChangeClothing(1, false);
    canvas.ShowCloth();
    EXPECT_TRUE(maker.ButtonUVOffset->Object().IsActiveSelf());
    EXPECT_FALSE(maker.ScrollViewColor->IsActiveSelf());
    // Bound to the list inside the component, which lives on after the temporary reference to the
    // body has gone.
    const MaterialPtr& patterned =
        Worn(maker.ClothingI, maker.ClothNum, kGirl)->Get<MaterialChangeColorInfo>()->m_mate[0];
    // The template's offsets are {0, 0}, {0.5, 0} and {0, 0.5}; starting at the first, three
    // presses give the second, the third and the first again.
    for (const Vec2& expected : {Vec2{0.5f, 0}, Vec2{0, 0.5f}, Vec2{0, 0}}) {
        maker.ChangeMaterialUVOffset();
        EXPECT_EQ(patterned->textureOffset, expected);
    }

    canvas.ShowEye();
    maker.ChangeEyeMate(7, true);
    // EditingMate is by now the pupil's material. Number 7 turns into hue 227 and value 2, and the
    // number, not the hue, is recorded.
    ASSERT_TRUE(maker.EditingMate->recolor);
    EXPECT_FLOAT_EQ(maker.EditingMate->recolor->hue, 227);
    EXPECT_FLOAT_EQ(maker.EditingMate->recolor->value, 2);
    EXPECT_EQ(maker.EyeColorNum[kGirl], 7);
}

TEST_F(Maker, WithoutTheScreenColoursArePaintedButNotRecorded) {
    CharaMakeManager& maker = OpenAndRun(false);
    maker.ChangeGlasses(2);
    // Set by hand, since no screen is there to choose a material.
    maker.EditingMate = Worn(maker.GlassesI, maker.GlassesNum, kGirl)->Get<MaterialChangeColorInfo>()->m_mate.front();
    maker.ChangeColor(14, CharaMakeManager::Type::Glasses);
    ExpectColour(maker.EditingMate->color, 14);
    EXPECT_EQ(maker.GlassMateColor[2][0], -1);
}

TEST_F(Maker, TheDesignOfBothCharactersComesBackInTheLoadingScene) {
    {
        CharaMakeManager& maker = OpenAndRun(true);
        CharaMakeCanvasManager& canvas = *CharaMakeCanvasManager::Instance;
        maker.ChangeHair(2, true);
        // A list is opened before its colour is chosen, and the name is set before the switch,
        // since both go to the character shown at that moment.
        canvas.ShowHair();
        maker.ChangeColor(74, CharaMakeManager::Type::None);
        maker.ChangeGlasses(1);
        canvas.ShowGlasses();
        maker.ChangeColor(33, CharaMakeManager::Type::None);
        maker.ChangeEyeMate(4, true);
        maker.ChangeFace(1);
        maker.ChangeClothing(3, false);
        canvas.ShowCloth();
        maker.ChangeColor(12, CharaMakeManager::Type::None);
        maker.SetName("みさき");
        maker.ChangeGender();
        maker.ChangeHairAcce(2);
        canvas.ShowAcce();
        maker.ChangeColor(81, CharaMakeManager::Type::None);
        maker.SetName("");
        maker.Save(0);
        maker.Save(1);
        Leave(maker);
    }
    // The loading scene has no screen: it builds the girl, then the boy.
    CharaMakeManager& maker = OpenAndRun(false);
    EXPECT_EQ(maker.HairNum[kGirl], 2);
    EXPECT_EQ(maker.FaceNum[kGirl], 1);
    EXPECT_EQ(maker.ClothNum[kGirl], 3);
    EXPECT_EQ(maker.GlassesNum[kGirl], 1);
    EXPECT_EQ(maker.EyeColorNum[kGirl], 4);
    EXPECT_EQ(maker.Cname[kGirl], "みさき");
    EXPECT_TRUE(maker.CnameChange[kGirl]);
    // The numbers alone would not show this: the recorded codes have to be painted onto the new
    // materials again.
    ExpectColour(FirstColour(Worn(maker.HairI, maker.HairNum, kGirl)), 74);
    ExpectColour(FirstColour(Worn(maker.GlassesI, maker.GlassesNum, kGirl)), 33);
    ExpectColour(FirstColour(Worn(maker.ClothingI, maker.ClothNum, kGirl)), 12);
    // He is built on the first switch, so the checks on his pieces come after it.
    maker.ChangeGender();
    EXPECT_EQ(maker.HairAcceNum[kBoy], 2);
    ExpectColour(FirstColour(Worn(maker.HairAcceI, maker.HairAcceNum, kBoy)), 81);
    // A name left empty is his own again.
    EXPECT_EQ(maker.Cname[kBoy], "星禾");
    EXPECT_FALSE(maker.CnameChange[kBoy]);
    // The girl's choices are still hers.
    EXPECT_EQ(maker.EyeColorNum[kGirl], 4);
}

TEST_F(Maker, LeavingWithoutShowingTheBoyKeepsHisStoredDesign) {
    {
        CharaMakeManager& maker = OpenAndRun();
        maker.ChangeGender();
        maker.ChangeHair(3, true);
        maker.SetName("Kaito");
        maker.Save(0);
        maker.Save(1);
        Leave(maker);
    }
    {
        CharaMakeManager& maker = OpenAndRun();
        maker.ChangeHair(1, true);
        // The boy is not built yet in this visit, so saving his side now must leave the stored
        // hair 3 and name untouched instead of writing defaults over them.
        maker.Save(0);
        maker.Save(1);
        // Both heads are needed for the town, so this builds the boy as well, from his stored
        // design.
        maker.MakeTPC_Ready();
        EXPECT_EQ(maker.HairNum[kBoy], 3);
        EXPECT_EQ(maker.Cname[kBoy], "Kaito");
        Leave(maker);
    }
    CharaMakeManager& maker = OpenAndRun();
    maker.ChangeGender();
    EXPECT_EQ(maker.HairNum[kBoy], 3);
    EXPECT_EQ(maker.Cname[kBoy], "Kaito");
    EXPECT_EQ(maker.HairNum[kGirl], 1);
}

TEST_F(Maker, SwitchingToTheBoyKeepsTheGirlsColoursChosenJustBefore) {
    {
        CharaMakeManager& maker = OpenAndRun(true);
        // The first visit gives both characters a stored record, so that the switch in the second
        // visit has something to load.
        maker.ChangeGender();
        maker.Save(0);
        maker.Save(1);
        Leave(maker);
    }
    CharaMakeManager& maker = OpenAndRun(true);
    CharaMakeCanvasManager& canvas = *CharaMakeCanvasManager::Instance;
    // These choices are not saved before the switch. Loading the boy must fill in his side alone,
    // or the girl's eye colour 9 and glasses colour 54 would be lost to the stored record.
    maker.ChangeEyeMate(9, true);
    maker.ChangeGlasses(2);
    canvas.ShowGlasses();
    maker.ChangeColor(54, CharaMakeManager::Type::None);
    maker.ChangeGender();
    EXPECT_EQ(maker.EyeColorNum[kGirl], 9);
    EXPECT_EQ(maker.GlassMateColor[2][0], 54);
}

TEST_F(Maker, DamagedRecordsFallBackToTheFirstOfEachList) {
    const std::string prefix = "_Chara1_Slot0";
    ASSERT_TRUE(SaveStore::Transaction([&] {
        // Place 1 is the girl's. Her face number is negative, hair 40 lies past the four hairs,
        // clothing 6 has no model and glasses 99 lie past the list.
        SaveStore::Save(prefix + "FaceNum", std::array<int, 6>{0, -4, 0, 0, 0, 0});
        SaveStore::Save(prefix + "HairNum", std::array<int, 6>{0, 40, 0, 0, 0, 0});
        SaveStore::Save(prefix + "ClothNum", std::array<int, 6>{0, 6, 0, 0, 0, 0});
        SaveStore::Save(prefix + "GlassesNum", std::array<int, 6>{0, 99, 0, 0, 0, 0});
        // Here the shape is wrong and not the value: accessory 1 exists, but a record of three
        // numbers, where the others have six, is refused as a whole.
        SaveStore::Save(prefix + "HairAcceNum", std::array<int, 3>{0, 1, 0});
        SaveStore::Save(prefix + "EyeColorNum", std::vector<int>{1, 2});
        SaveStore::Save(prefix + "ClothMateColor", CharaMakeManager::Grid(2, std::vector<int>(3, 14)));
        SaveStore::Save(prefix + "GlassMateColor", std::string("broken"));
    }));
    CharaMakeManager& maker = OpenAndRun();
    EXPECT_EQ(maker.FaceNum[kGirl], 0);
    EXPECT_EQ(maker.HairNum[kGirl], 0);
    EXPECT_EQ(maker.ClothNum[kGirl], 0);
    EXPECT_EQ(maker.GlassesNum[kGirl], 0);
    EXPECT_EQ(maker.HairAcceNum[kGirl], 0);
    EXPECT_EQ(maker.EyeColorNum[kGirl], 0);
    // The tables keep their full size, so later indexing by clothing or glasses number stays in
    // range.
    EXPECT_EQ(maker.ClothMateColorGirl.size(), 30u);
    EXPECT_EQ(maker.GlassMateColor.size(), 20u);
}

TEST_F(Maker, UnlockFlagsAreKeptAsTextsAndAWrongTextLeavesThem) {
    CharaMakeManager& maker = OpenAndRun();
    EXPECT_FALSE(maker.GetisLockCloth(1));
    EXPECT_TRUE(maker.GetisLockCloth(2));
    EXPECT_FALSE(maker.GetisLockCloth(25));
    EXPECT_TRUE(maker.GetisLockHair(2));
    EXPECT_TRUE(maker.GetisLockGlasses(1));
    EXPECT_FALSE(maker.GetisLockAcce(0));

    maker.UnlockHair(5);
    // Twenty flags, 1 for locked and 0 for open. Unlocking number 5 is stored at once in the shown
    // girl's list, while the boy's still has 1 there.
    const std::string text = Preferences::GetText("key_LockHairGirl");
    EXPECT_EQ(text, "0|0|1|1|1|0|1|1|1|1|1|1|1|1|1|1|1|1|1|1");
    EXPECT_EQ(Preferences::GetText("key_LockHairBoy"), "0|0|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1");
    EXPECT_FALSE(maker.GetisLockHair(5));

    // A number other than 1 reads as false, whereas a part that is no number makes the whole
    // result empty.
    EXPECT_EQ(CharaMakeManager::StringToBoolArray("1|0|2"), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(CharaMakeManager::StringToBoolArray("1|x").empty());
    // Texts that are not the game's own change nothing, and nothing reads past the flags.
    Preferences::SetText("key_LockGlasses", "0|0");
    Preferences::SetText("key_clothGirls", "");
    maker.LoadUnLock();
    EXPECT_TRUE(maker.GetisLockGlasses(3));
    EXPECT_EQ(maker.LockClothingGirl.size(), 30u);
    // A number past the end of the flags is answered as open.
    EXPECT_FALSE(maker.GetisLockGlasses(99));
}

TEST_F(Maker, TheHeadsRideIntoTheTownAndGoOnTheirPlayableBodies) {
    CharaMakeManager& maker = OpenAndRun();
    maker.ChangeColor(41, CharaMakeManager::Type::None);  // No screen: not recorded.
    // The town body takes its colours from the record, so the code is written there by hand for
    // the check on ClothMateGirl below.
    maker.ClothMateColorGirl[0][0] = 41;
    maker.MakeTPC_Ready();
    const Ref<SceneObject> girlHead = maker.FaceTPC[kGirl];
    const Ref<SceneObject> boyHead = maker.FaceTPC[kBoy];
    ASSERT_TRUE(girlHead && boyHead);
    // A head without a parent no longer depends on the maker's body it was worn on.
    EXPECT_FALSE(girlHead->Parent());
    EXPECT_FALSE(boyHead->IsActiveSelf());  // The girl was shown.
    EXPECT_EQ(maker.ClothMateGirl.size(), 2u);

    // The town: a holder for the bodies, and stand-ins whose records the bodies take.
    SceneObject::Create("CharaMakeTPCManager").Add<CharaMakeTPCManager>();
    SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    for (int g : {kBoy, kGirl}) {
        SceneObject& standIn = SceneObject::Create("StandIn");
        // The boy gets 48 - 0 = 48 and the girl 48 - 40 = 8, so the ID found on a body tells whose
        // record it took.
        standIn.Add<CharacterStatus>().ID = 48 - 40 * g;
        hub.ChangeCharacter[static_cast<std::size_t>(g)] = standIn;
    }
    maker.MakeTPC(kGirl);
    const Ref<SceneObject> girl = CharaMakeTPCManager::Instance->Characters[kGirl];
    ASSERT_TRUE(girl);
    EXPECT_EQ(girl->name, "mirekaItokoBody(Player(Clone)");
    EXPECT_EQ(girl->Get<CharacterStatus>()->ID, 8);
    EXPECT_EQ(girlHead->Parent()->name, "head");
    EXPECT_THAT(girlHead->transform.LocalPosition(), IsNear(Vec3{0, 0.037f, 0.0121f}));
    ExpectColour(maker.ClothMateGirl[0]->color, 41);
    maker.MakeTPC(kBoy);
    RunFrames(1);
    // With both bodies made the maker has ended; the heads outlast it, and the boy's, switched off
    // until now, is shown.
    EXPECT_FALSE(CharaMakeManager::Instance);
    ASSERT_TRUE(CharaMakeTPCManager::Instance->Characters[kBoy]);
    EXPECT_TRUE(boyHead->IsActiveSelf());
}

TEST_F(Maker, BothOfThePairInTheBoysDogSuitKeepTheirOwnColoursInTheMakerAndInTheTown) {
    CharaMakeManager& maker = OpenAndRun(true);
    CharaMakeCanvasManager& canvas = *CharaMakeCanvasManager::Instance;
    const auto dress = [&](int colour) {
        // Number 4 is the same suit for both. The colour is chosen after the list is opened, so it
        // goes to the shown character's clothing.
        maker.ChangeClothing(4, false);
        canvas.ShowCloth();
        maker.ChangeColor(colour, CharaMakeManager::Type::None);
    };
    dress(14);
    maker.ChangeGender();
    dress(1);
    maker.ChangeGender();
    // If both bodies were painted in one shared material, the later 1 would show on the girl too.
    ExpectColour(FirstColour(Worn(maker.ClothingI, maker.ClothNum, kGirl)), 14);
    ExpectColour(FirstColour(Worn(maker.ClothingI, maker.ClothNum, kBoy)), 1);

    maker.MakeTPC_Ready();
    SceneObject::Create("CharaMakeTPCManager").Add<CharaMakeTPCManager>();
    SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    for (int g : {kBoy, kGirl}) {
        SceneObject& standIn = SceneObject::Create("StandIn");
        standIn.Add<CharacterStatus>();
        hub.ChangeCharacter[static_cast<std::size_t>(g)] = standIn;
    }
    maker.MakeTPC(kGirl);
    maker.MakeTPC(kBoy);
    const auto& bodies = CharaMakeTPCManager::Instance->Characters;
    ASSERT_TRUE(bodies[kGirl] && bodies[kBoy]);
    // The playable suit's template names the maker suit's materials, so the pair could mix here a
    // second time; 14 and 1 must stay apart.
    ExpectColour(FirstColour(bodies[kGirl]), 14);
    ExpectColour(FirstColour(bodies[kBoy]), 1);
}

}  // namespace
}  // namespace kiramo
