/*
 * Starts the game's settings on machines of various memory and window sizes and checks what the
 * render width, texture size, button tints and saved values become. StartOn does the setup in a
 * fixed order: device and data folder, restart, saved choice, window size, and only then the
 * components that read them. The tests then press the memory switch or call SetResolution, and
 * read the outcome from the holder, Graphics, Screen and SaveStore.
 */
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/flow/toggle_setting.h"
#include "core/settings/setting_manager.h"
#include "core/settings/system_setting_manager.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/save_store.h"
#include "platform/system/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "play/temporary_folder.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// The title's settings as the game builds them: the run's holder, the four resolution buttons and the memory switch.
class Settings : public EngineTest {
protected:
    /// A machine of `megabytes` with a window of that size, and a data folder of its own holding `memorySave`.
    void StartOn(int megabytes, int width = 2340, int height = 1080, std::optional<bool> memorySave = {}) {
        // Device and folder are set before Restart so that the new run begins with them. A fresh
        // folder per call keeps a value saved by one case from being loaded in the next; the
        // vector holds the earlier folders until the test ends.
        settings.device.memoryMegabytes = megabytes;
        settings.dataFolder = folders.emplace_back(std::make_unique<TemporaryFolder>())->Path();
        Restart();
        // Written after the restart but before SettingManager exists, so the choice is already
        // stored when the manager starts. An empty optional writes nothing, which is a different
        // case from a stored false.
        if (memorySave) {
            ASSERT_TRUE(SaveStore::Save("MemorySave", *memorySave));
        }
        Screen::SetSize(width, height);
        holder = SceneObject::Create("SettingManager").Add<SettingManager>();
        SceneObject& panel = SceneObject::Create("Panel");
        resolutions = panel.Add<ResolutionManager>();
        // Pointers to the manager's own fields, so the loop below fills the fields themselves and
        // not copies of them.
        std::array<Ref<Button>*, 4> fields{&resolutions->bLow, &resolutions->bMiddle, &resolutions->bHigh,
                                           &resolutions->bVhigh};
        for (Ref<Button>* field : fields) *field = panel.AddChild("Width").Add<Button>();
        SceneObject& toggle = panel.AddChild("MemorySave");
        memory = toggle.Add<Toggle>();
        // The tests' SetOn calls reach the setting through this binding, as a player's press
        // would.
        memory->changed.Bind(toggle.Add<ToggleSetting>(), &ToggleSetting::MemorySave);
        panel.Add<SystemSettingManager>().MemorySave = memory;
        RunFrames(2);
    }

    // Looks at bVhigh, the widest of the four, and at its own active flag regardless of the
    // panel's.
    bool HighShown() const { return resolutions->bVhigh->Object().IsActiveSelf(); }

    std::vector<std::unique_ptr<TemporaryFolder>> folders;
    Ref<SettingManager> holder;
    Ref<ResolutionManager> resolutions;
    Ref<Toggle> memory;
};

TEST_F(Settings, AMachineShortOfMemorySavesItUnlessThePlayerSaidOtherwise) {
    struct Case {
        int megabytes;
        std::optional<bool> stored;
        bool saving, highShown;
    };
    // The limit lies between 2648 and 2649 MB. A stored false overrides the saving on a short
    // machine but does not bring the widest button back: that follows the memory, not the switch.
    const Case cases[] = {
        {2648, {}, true, false},
        {2648, false, false, false},  // The 1920 button goes all the same.
        {2649, {}, false, true},
        {0, {}, false, true},  // A machine that does not say is not short.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megabytes);
        StartOn(c.megabytes, 2340, 1080, c.stored);
        EXPECT_EQ(holder->MemorySave, c.saving);
        EXPECT_EQ(memory->IsOn(), c.saving);
        EXPECT_EQ(HighShown(), c.highShown);
        EXPECT_EQ(Graphics::RenderSize().width, 1024) << "every launch starts 1024 wide";
        EXPECT_EQ(Graphics::HalfSizeTextures(), c.saving);
    }
}

TEST_F(Settings, TheWidthIsTheWorldsAndTheWindowKeepsItsShape) {
    StartOn(8192);
    EXPECT_EQ(holder->mResolutionQuality, SettingManager::ResolutionQualityType::Middle);
    EXPECT_EQ(resolutions->bMiddle->tint, ResolutionManager::kHighlight);
    EXPECT_EQ(resolutions->bLow->tint, kWhite);

    // 1080 × 1280 / 2340 is 590.77, so a height of 590 shows that the fraction is dropped and not
    // rounded.
    resolutions->SetResolution(1280);
    EXPECT_EQ(Graphics::RenderSize(), (Graphics::Size{1280, 590})) << "1080 × 1280 / 2340, cut";
    EXPECT_EQ(Screen::Size(), Vec2(2340, 1080)) << "the window is the player's";
    EXPECT_EQ(holder->mResolutionQuality, SettingManager::ResolutionQualityType::High);
    EXPECT_EQ(resolutions->bHigh->tint, ResolutionManager::kHighlight);
    EXPECT_EQ(resolutions->bMiddle->tint, kWhite);
    EXPECT_FALSE(Graphics::HalfSizeTextures());
    // The quality is stored as the number of its enum value, so reordering the enum would change
    // what existing saves mean.
    EXPECT_EQ(SaveStore::Load<int>("mResolutionQuality"), 2);

    resolutions->SetResolution(800);
    EXPECT_TRUE(Graphics::HalfSizeTextures()) << "small pictures take small textures, memory saving or not";
    // A width that belongs to no quality is still rendered as asked; the quality reads Low after
    // the 800 set just before.
    resolutions->SetResolution(1000);
    EXPECT_EQ(Graphics::RenderSize().width, 1000);
    EXPECT_EQ(holder->mResolutionQuality, SettingManager::ResolutionQualityType::Low) << "no quality of its own";
}

TEST_F(Settings, TheWindowsSizeDecidesWhetherTheWidestPictureIsOffered) {
    // With 8192 MB the machine is not short of memory, so the hidden button can come only from the
    // window's size.
    StartOn(8192, 1280, 720);
    EXPECT_FALSE(HighShown());
}

TEST_F(Settings, MemorySavingIsStoredOnlyWhenItChanges) {
    StartOn(8192);
    ASSERT_FALSE(holder->MemorySave);
    // Setting the value it already has must leave no key behind. A stored false counts as the
    // player's choice and would override the default for a machine short of memory.
    memory->SetOn(false);
    EXPECT_FALSE(SaveStore::Has("MemorySave"));
    memory->SetOn(true);
    EXPECT_EQ(SaveStore::Load<bool>("MemorySave"), true);
    EXPECT_TRUE(Graphics::HalfSizeTextures());
    resolutions->SetResolution(1280);
    EXPECT_TRUE(Graphics::HalfSizeTextures()) << "while memory is saved";
}

}  // namespace
}  // namespace kiramo
