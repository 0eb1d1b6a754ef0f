#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "charamake/chara_make_manager.h"
#include "charamake/material_change_color_info.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "play/playthrough.h"
#include "play/town_play.h"

// The character maker played by taps alone: every kind of option for both of the pair, the locked ones unlocked
// through their dialog, names typed, the body turned; then the pair met in the town, and again after a save is
// loaded in a new run.
namespace kiramo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

void WaitForScene(Playthrough& play, const std::string& scene) {
    ASSERT_TRUE(TownPlay::WaitFor(play, scene)) << scene << " did not come";
    play.Wait(1);
}

void IntoMaker(Playthrough& play) {
    ASSERT_TRUE(TownPlay::ToTitle(play));
    play.Tap("Make Characters");
    WaitForScene(play, "CharaMake");
}

CharaMakeManager& Maker() {
    return *CharaMakeManager::Instance;
}

/// Clears the name field by its backspace key and types a new name.
void TypeName(Playthrough& play, std::string_view name) {
    play.Tap("Name");
    for (int i = 0; i < 20; ++i) {
        play.KeyDown("Backspace");
        play.KeyUp("Backspace");
    }
    play.Type(name);
    play.Tap("Boy / Girl");  // a touch elsewhere ends the typing; it also switches to the other of the pair
}

/// An option that may be locked: tapped, and unlocked through the dialog when it asks.
void Choose(Playthrough& play, const std::string& option) {
    play.Tap(option);
    play.Wait(0.3f);
    if (std::ranges::count(play.Controls(), std::string{"Unlock"}) > 0) {
        play.Tap("Unlock");
        play.Wait(1);
        EXPECT_THAT(play.Controls(), Not(Contains("Unlock"))) << option << ": the dialog closes once unlocked";
    }
}

/// What someone of the pair looks like: the name, the body, and every recolourable thing worn on the face with the
/// colour of its first material.
struct Look {
    std::string name;
    std::string body;
    std::map<std::string, Color> onFace;
    std::vector<Color> clothes;  ///< Each recolourable material of the body.
    bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name << " in " << look.body << " with";
    for (const auto& [part, colour] : look.onFace)
        *out << " " << part << " (" << colour.r << ", " << colour.g << ", " << colour.b << ")";
    *out << ", clothes";
    for (const Color& colour : look.clothes) *out << " (" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

std::string Template(std::string_view name) {
    return std::string{name.substr(0, name.find('('))};
}

Look LookOf(const SceneObject& body) {
    Look look{.name = body.Get<CharacterStatus>()->Name, .body = Template(body.name)};
    if (const Ref<MaterialChangeColorInfo> info = body.Get<MaterialChangeColorInfo>())
        for (const MaterialPtr& material : info->m_mate) look.clothes.push_back(material->color);
    const Ref<SceneObject> face = body.FindDescendant("face");
    if (!face) return look;
    for (const Ref<SceneObject>& part : face->Children())
        if (const Ref<MaterialChangeColorInfo> info = part->Get<MaterialChangeColorInfo>();
            info && !info->m_mate.empty())
            look.onFace[Template(part->name)] = info->m_mate.front()->color;
    return look;
}

std::pair<Look, Look> ThePair() {
    const SystemManager& hub = *SystemManager::Instance;
    EXPECT_TRUE(hub.m_Character && hub.ChangeCharacter[0]);
    if (!hub.m_Character || !hub.ChangeCharacter[0]) return {};
    return {LookOf(*hub.ChangeCharacter[0]), LookOf(*hub.m_Character)};
}

bool Near(const Color& a, const Color& b) {
    return glm::distance(glm::vec4{a.r, a.g, a.b, a.a}, glm::vec4{b.r, b.g, b.b, b.a}) < 0.01f;
}

bool Wears(const Look& look, const Color& colour) {
    return std::ranges::any_of(look.onFace, [&](const auto& part) { return Near(part.second, colour); });
}

TEST(MakerPlay, WhatIsMadeByTapsIsWhoWalksTheTownAndComesBackFromASave) {
    Playthrough play;
    IntoMaker(play);
    ASSERT_EQ(Maker().CharaNum, 1) << "the maker opens on the girl";
    EXPECT_THAT(play.Texts(), Contains("Ranka"));

    // The girl: a Japanese name, the second face, her gym kit recoloured, a ponytail, cat-eye glasses, a locked
    // accessory unlocked, the fourth eye colour.
    play.Tap("Next face");
    play.Tap("Clothes");
    Choose(play, "Gym kit");
    play.Tap("Colour 2");
    play.Tap("Swatch 23");
    play.Tap("Hair");
    Choose(play, "Ponytail");
    play.Tap("Swatch 12");
    play.Tap("Glasses");
    Choose(play, "Cat eye");
    play.Tap("Swatch 33");
    play.Tap("Accessory");
    Choose(play, "Cat ears");
    play.Tap("Swatch 41");
    play.Tap("Eyes");
    play.Tap("Eye 4");
    const CharaMakeManager& maker = Maker();
    EXPECT_EQ(maker.FaceNum[1], 1);
    EXPECT_EQ(maker.ClothNum[1], 1);
    EXPECT_EQ(maker.HairNum[1], 2);
    EXPECT_EQ(maker.GlassesNum[1], 4);
    EXPECT_EQ(maker.HairAcceNum[1], 7);
    EXPECT_FALSE(maker.LockHairAcce.at(7)) << "unlocked by its dialog";
    EXPECT_EQ(maker.EyeColorNum[1], 4);
    TypeName(play, "花子");
    ASSERT_EQ(Maker().CharaNum, 0) << "on to the boy";
    EXPECT_THAT(play.Texts(), Contains("Seiji"));

    // The boy: a name far too long for the field, the third face, the locked smock in its next print, which takes no
    // accessory; then the locked high collar recoloured, a shaggy cut recoloured, round glasses recoloured, a feather
    // recoloured, the tenth eye colour.
    play.Tap("Next face");
    play.Tap("Next face");
    play.Tap("Clothes");
    Choose(play, "Smock & hat");
    EXPECT_THAT(play.Controls(), Not(Contains("ScrollViewColor"))) << "a printed smock changes print, not colour";
    play.Tap("Next pattern");
    EXPECT_EQ(maker.MateUVOffsetNum[0][3], 1);
    play.Tap("Accessory");
    play.Tap("Feather");
    EXPECT_THAT(play.Texts(), Contains("Can not equip")) << "the smock's hat leaves no room for an accessory";
    EXPECT_EQ(maker.HairAcceNum[0], 0);
    play.Tap("Clothes");
    Choose(play, "High collar");
    play.Tap("Colour 2");
    play.Tap("Swatch 14");
    play.Tap("Hair");
    Choose(play, "Shaggy");
    play.Tap("Swatch 5");
    play.Tap("Glasses");
    Choose(play, "Round");
    play.Tap("Swatch 35");
    play.Tap("Accessory");
    Choose(play, "Feather");
    play.Tap("Swatch 44");
    play.Tap("Eyes");
    play.Tap("Eye 10");
    EXPECT_EQ(maker.FaceNum[0], 2);
    EXPECT_EQ(maker.ClothNum[0], 18);
    EXPECT_EQ(maker.HairNum[0], 3);
    EXPECT_EQ(maker.GlassesNum[0], 1);
    EXPECT_EQ(maker.HairAcceNum[0], 6);
    EXPECT_EQ(maker.EyeColorNum[0], 10);
    TypeName(play, "Alexander the Magnificent Second");
    EXPECT_EQ(Maker().Cname[0], "Alexander the Ma") << "the field takes sixteen characters";
    EXPECT_EQ(Maker().Cname[1], "花子");

    // The girl's choices stood while the boy was made.
    ASSERT_EQ(Maker().CharaNum, 1);
    EXPECT_EQ(Maker().EyeColorNum[1], 4);
    EXPECT_EQ(Maker().HairNum[1], 2);

    play.Tap("Start");
    WaitForScene(play, "townmain");
    const auto [boy, girl] = ThePair();
    EXPECT_EQ(girl.name, "花子");
    EXPECT_EQ(boy.name, "Alexander the Ma");
    EXPECT_THAT(girl.body, HasSubstr("GymCloth"));
    EXPECT_THAT(boy.body, HasSubstr("Gakuran"));
    ASSERT_EQ(girl.clothes.size(), 2u);
    EXPECT_TRUE(Near(girl.clothes[1], CharaMakeManager::GetChangeColor(23))) << "her gym kit's second colour";
    ASSERT_EQ(boy.clothes.size(), 2u);
    EXPECT_TRUE(Near(boy.clothes[1], CharaMakeManager::GetChangeColor(14))) << "his high collar's second colour";
    EXPECT_TRUE(Wears(girl, CharaMakeManager::GetChangeColor(12))) << "her ponytail's colour";
    EXPECT_TRUE(Wears(girl, CharaMakeManager::GetChangeColor(33))) << "her glasses' colour";
    EXPECT_TRUE(Wears(girl, CharaMakeManager::GetChangeColor(41))) << "her cat ears' colour";
    EXPECT_TRUE(Wears(boy, CharaMakeManager::GetChangeColor(5))) << "his hair's colour";
    EXPECT_TRUE(Wears(boy, CharaMakeManager::GetChangeColor(35))) << "his glasses' colour";
    EXPECT_TRUE(Wears(boy, CharaMakeManager::GetChangeColor(44))) << "his feather's colour";
    EXPECT_EQ(girl.onFace.size(), 4u) << "hair, glasses, accessory and pupils";
    EXPECT_EQ(boy.onFace.size(), 4u) << "hair, glasses, accessory and pupils";
    const Ref<SceneObject> walker = SystemManager::Instance->m_Character;
    const Vec3 was = walker->transform.Position();
    play.Stick({0, 1}, 1);
    EXPECT_GT(glm::distance(walker->transform.Position(), was), 1.0f) << "she walks";

    play.Tap("Save");
    play.Wait(1);
    play.Restart();
    play.LoadGame();
    EXPECT_EQ(ThePair(), std::make_pair(boy, girl)) << "a load from the title brings back the same two";
}

TEST(MakerPlay, ADragOnTheBodysSideOfTheScreenTurnsItAndOneOnTheListsDoesNot) {
    Playthrough play;
    IntoMaker(play);
    const Ref<SceneObject> body = Maker().ClothingI[1][Maker().ClothNum[1]];
    ASSERT_TRUE(body);
    const Quat before = body->transform.Rotation();
    play.Swipe({0.8f, 0.4f}, {200, 0});
    EXPECT_GT(glm::dot(before, body->transform.Rotation()), 0.9999f) << "the lists' side leaves it be";
    play.Swipe({0.2f, 0.5f}, {200, 0});
    EXPECT_LT(std::abs(glm::dot(before, body->transform.Rotation())), 0.99f) << "the body's side turns it";
}

TEST(MakerPlay, AnEmptyNameGivesBackTheDefaultAndLeavingForTheTitleKeepsTheDesign) {
    Playthrough play;
    IntoMaker(play);
    play.Tap("Hair");
    play.Tap("Bob");
    TypeName(play, "");
    EXPECT_EQ(Maker().Cname[1], CharaMakeManager::kDefaultNames[1]);
    EXPECT_FALSE(Maker().CnameChange[1]);
    play.Tap("Boy / Girl");
    EXPECT_THAT(play.Texts(), Contains("Ranka")) << "the field shows the default name again";

    play.Tap("Title");
    WaitForScene(play, "Title");
    play.Tap("Make Characters");
    WaitForScene(play, "CharaMake");
    EXPECT_EQ(Maker().HairNum[1], 1) << "the bob was kept";
}

TEST(MakerPlay, DamagedRecordsAndUnlockTextsGiveTheDefaultsInTheMakerAndOnANewGame) {
    Playthrough play;
    const auto damage = [] {
        for (const std::string prefix : {"_Chara0_Slot0", "_Chara1_Slot0"}) {
            ASSERT_TRUE(SaveStore::Transaction([&] {
                SaveStore::Save(prefix + "FaceNum", std::array<int, 6>{-4, -4, 0, 0, 0, 0});
                SaveStore::Save(prefix + "HairNum", std::array<int, 6>{40, 40, 0, 0, 0, 0});
                SaveStore::Save(prefix + "ClothNum", std::array<int, 6>{29, 6, 0, 0, 0, 0});
                SaveStore::Save(prefix + "HairAcceNum", std::array<int, 3>{0, 1, 0});
                SaveStore::Save(prefix + "EyeColorNum", std::string("blue"));
                SaveStore::Save(prefix + "HairMateColor", CharaMakeManager::Grid(2, std::vector<int>(3, 999)));
                SaveStore::Save(prefix + "Cname", 12);
            }));
        }
        for (const char* key : {"key_LockGlasses", "key_clothGirls", "key_LockHairBoy", "key_LockHairAcce"})
            Preferences::SetText(key, "1|x|");
    };
    damage();
    play.Restart();
    IntoMaker(play);
    const CharaMakeManager& maker = Maker();
    for (const int g : {0, 1}) {
        EXPECT_EQ(maker.FaceNum[g], 0);
        EXPECT_EQ(maker.HairNum[g], 0);
        EXPECT_EQ(maker.ClothNum[g], 0);
    }
    EXPECT_THAT(play.Texts(), Contains("Ranka"));
    play.Tap("Glasses");
    play.Tap("Round");
    EXPECT_THAT(play.Controls(), Contains("Unlock")) << "a damaged unlock text leaves the option locked";
    play.Tap("Close");
    play.Tap("Start");
    WaitForScene(play, "townmain");
    EXPECT_THAT(ThePair().second.body, StartsWith("mirekaItokoBody"));

    // A new game from the title builds the pair from the same damaged records.
    play.Restart();
    damage();
    play.Restart();
    play.NewGame();
    const auto [boy, girl] = ThePair();
    EXPECT_THAT(boy.body, StartsWith("Boku"));
    EXPECT_THAT(girl.body, StartsWith("mirekaItokoBody"));
}

}  // namespace
}  // namespace kiramo
