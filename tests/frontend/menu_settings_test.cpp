// The menu's own screens and their handlers: the options with the volumes and the full-screen
// switch, the achievements view, the difficulty screen with its chooser and hint, and the exit
// question's opening.
#include "framework/music_player.h"
#include "framework/renderer.h"
#include "framework/save_folder.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/menu_handlers.h"
#include "support/file_bytes.h"
#include "support/menu_world.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

// Calls the menu's handlers and screen openers directly, without an event loop, and checks what
// they leave behind: button states, visible and enabled screens, focus, the global profile store,
// the music player, the renderer and the save file. Most tests set a value in the store or the
// profile, open a screen, call its handler and compare. The handlers work on globals, so the
// fixture points the save folder at a temporary one for the length of a test and clears it
// afterwards. Changes stay in memory until an OK handler writes them, which is why the saved store
// is read back only after OK.
class MenuSettings : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test's body but
        // still runs TearDown.
        ASSERT_TRUE(world.IsReady());
        std::strcpy(g_SaveFolder, saveFolder.Path().c_str());
    }
    void TearDown() override
    {
        // The global outlives the fixture, so the next test must not inherit this one's path.
        g_SaveFolder[0] = '\0';
        // TearDown runs before the fixture's members are destroyed, so the world is taken down
        // with no fault still set.
        world.Renderer().Device().Faults() = {};
    }

    // The store as the save file holds it now.
    cProfileStore Saved() const
    {
        cProfileStore saved;
        const auto bytes = ReadFileBytes((saveFolder.Path() / cProfileStore::kFileName).string());
        // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
        // form. After a failed read the caller still gets a store, and its own checks may then
        // fail as well.
        EXPECT_TRUE(saved.ReadStore(bytes));
        return saved;
    }

    cWindowButton* Button(eMenuScreen screen, size_t index) const { return menu.ScreenButton(screen, index); }

    // The order of these members matters: the reference to the menu is bound from the world, so
    // the world must come first, and the world is destroyed before the folder.
    cTempFolder saveFolder{"dorvek_menu_settings"};
    cMenuWorld world;
    cMenu& menu = world.Menu();
};

TEST_F(MenuSettings, VolumesStepByTenWithinTheirRangeAndTakeEffectAtOnce)
{
    // The rows cover both ends of the range and the steps that just reach them: 90 goes up to 100
    // and 10 down to 0, while 100 and 0 stay put.
    const struct
    {
        uint8_t before;
        tButtonCallback handler;
        uint8_t after;
    } cases[] = {
        {100, OnMusicVolumeUp, 100}, {90, OnMusicVolumeUp, 100}, {0, OnMusicVolumeDown, 0},
        {50, OnMusicVolumeDown, 40}, {10, OnMusicVolumeDown, 0}, {0, OnMusicVolumeUp, 10},
    };
    for (const auto& c : cases)
    {
        g_ProfileStore.musicVolume = c.before;
        // A volume that no step of ten can give, so the check below can tell a handler that set
        // the player's volume from one that left it alone.
        g_MusicPlayer->SetVolume(0.33f);
        c.handler(Button(eMenuScreen_Options, 2));
        EXPECT_EQ(g_ProfileStore.musicVolume, c.after) << int(c.before);
        // A step that cannot be taken leaves the volume as it was.
        const float expected = c.before == 0 && c.handler == OnMusicVolumeDown ? 0.33f : c.after / 100.0f;
        // The two ends differ. Down from 0 leaves the player at 0.33, but up from 100 still hands
        // it 100 / 100 = 1.0, although the stored number does not change.
        EXPECT_FLOAT_EQ(g_MusicPlayer->GetVolume(), expected) << int(c.before);
    }
    const struct
    {
        uint8_t before;
        tButtonCallback handler;
        uint8_t after;
    } effects[] = {
        {100, OnEffectsVolumeUp, 100}, {0, OnEffectsVolumeDown, 0}, {50, OnEffectsVolumeDown, 40},
        {40, OnEffectsVolumeUp, 50},
    };
    // For the effects only the stored number is checked.
    for (const auto& c : effects)
    {
        g_ProfileStore.effectsVolume = c.before;
        c.handler(Button(eMenuScreen_Options, 3));
        EXPECT_EQ(g_ProfileStore.effectsVolume, c.after) << int(c.before);
    }
}

TEST_F(MenuSettings, OkSavesTheThreeOptionsAndTheVolumeButtonsKeepTheirLook)
{
    menu.ShowOptions();
    g_ProfileStore.musicVolume = 60;
    g_ProfileStore.effectsVolume = 100;
    cWindowButton* musicDown = Button(eMenuScreen_Options, 1);
    musicDown->SetState(kButtonHovered);
    // The percentage between the music's arrows changes in the next frame drawn.
    const auto musicPercent = [&]
    {
        // Draws a new frame at each call and copies out a block 51 pixels wide and 48 high, so two
        // calls compare the text before and after a step.
        const sGpuPixels frame = world.Renderer().DrawFrame([&] { menu.Draw(); });
        std::vector<uint32_t> text;
        for (uint32_t y = 364; y < 412; ++y)
            for (uint32_t x = 835; x < 886; ++x)
                text.push_back(frame.At(x, y));
        return text;
    };
    // Must be taken before the first step, while the text still stands for 60.
    const std::vector<uint32_t> shownBefore = musicPercent();
    OnMusicVolumeDown(musicDown);
    EXPECT_NE(musicPercent(), shownBefore);
    OnMusicVolumeDown(musicDown);
    OnEffectsVolumeDown(Button(eMenuScreen_Options, 3));
    // The volume handlers leave the button hovered, so it can be pressed again; OK, below, puts
    // its own button back to normal.
    EXPECT_EQ(musicDown->GetState(), kButtonHovered);
    // Nothing reaches the file before OK.
    EXPECT_FALSE(std::filesystem::exists(saveFolder.Path() / cProfileStore::kFileName));

    cWindowButton* ok = Button(eMenuScreen_Options, 0);
    ok->SetState(kButtonHovered);
    OnOptionsOk(ok);
    EXPECT_EQ(ok->GetState(), kButtonNormal);
    const cProfileStore saved = Saved();
    // Two steps down from 60 give 40, and one step down from 100 gives the 90 below.
    EXPECT_EQ(saved.musicVolume, 40);
    EXPECT_EQ(saved.effectsVolume, 90);
    EXPECT_EQ(saved.fullScreen, 0);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_MainMenu));
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_Options));
}

TEST_F(MenuSettings, TheOptionsShowTheFullScreenOptionAndFocusOk)
{
    // 1 comes before 0 so that the second pass must also clear the pressed look left by the first.
    for (uint8_t option : {1, 0})
    {
        g_ProfileStore.fullScreen = option;
        // Brings the main menu back, so that each pass sees ShowOptions hide it.
        menu.ShowMainMenu();
        menu.ShowOptions();
        EXPECT_TRUE(menu.IsVisible(eMenuScreen_Options));
        EXPECT_FALSE(menu.IsVisible(eMenuScreen_MainMenu));
        EXPECT_EQ(menu.focus, Button(eMenuScreen_Options, 0));
        EXPECT_EQ(menu.focus->GetState(), kButtonHovered);
        EXPECT_EQ(menu.fullScreenBox->GetState(), option ? kButtonPressed : kButtonNormal);
    }
}

// The box flips its own state as it is clicked; OK applies what it says, and releases and restores
// the device objects whether the mode changes or not.
TEST_F(MenuSettings, TheCheckBoxToggledTwiceKeepsTheWindowButOkStillReleasesAndRestores)
{
    g_ProfileStore.fullScreen = 0;
    menu.ShowOptions();
    cWindowButton& box = *menu.fullScreenBox;
    // Hits the box one pixel inside its top left corner; the last argument is 1 for a click, where
    // 0 is the mouse merely being over it.
    const auto click = [&] { box.HitTest(int(box.GetX()) + 1, int(box.GetY()) + 1, 1); };
    click();
    EXPECT_EQ(g_ProfileStore.fullScreen, 1);
    EXPECT_TRUE(g_Renderer->IsWindowed()); // nothing is applied before OK
    click();
    EXPECT_EQ(g_ProfileStore.fullScreen, 0);
    EXPECT_EQ(box.GetState(), kButtonNormal);

    // This sprite is never handed to the menu, yet the OK handler has to reach it when it releases
    // and restores.
    cSprite made;
    made.texture = g_TextureManager->GetTexture("cursor.tga");
    made.CreateDeviceObjects();
    ASSERT_TRUE(made.flags & SPRITE_MADE);
    // With no room for new device objects, what was released cannot come back: it was released.
    world.Renderer().Device().Faults().buffersBeforeFailure = 0;
    OnOptionsOk(Button(eMenuScreen_Options, 0));
    EXPECT_FALSE(made.flags & SPRITE_MADE);
    EXPECT_TRUE(g_Renderer->IsWindowed());

    // With room again, the next OK makes them, also one that never had any.
    world.Renderer().Device().Faults().buffersBeforeFailure.reset();
    cSprite never;
    never.texture = made.texture;
    // The previous OK went back to the main menu, so the options are opened again.
    menu.ShowOptions();
    OnOptionsOk(Button(eMenuScreen_Options, 0));
    EXPECT_TRUE(made.flags & SPRITE_MADE);
    EXPECT_TRUE(never.flags & SPRITE_MADE);
    EXPECT_TRUE(g_Renderer->IsWindowed());
    EXPECT_EQ(Saved().fullScreen, 0);
}

TEST_F(MenuSettings, FullScreenRefusedLeavesTheWindowAndTheOptionSaysSo)
{
    menu.ShowOptions();
    // Written straight to the store while the box still shows the old value: OK goes by the store,
    // not by the look of the box.
    g_ProfileStore.fullScreen = 1;
    world.Renderer().Device().Faults().failResets = 1;
    OnOptionsOk(Button(eMenuScreen_Options, 0));
    EXPECT_TRUE(g_Renderer->IsWindowed());
    EXPECT_EQ(g_ProfileStore.fullScreen, 0);
    // The refused option is put back to 0 before the store is written, so the file never says full
    // screen here.
    EXPECT_EQ(Saved().fullScreen, 0);
    menu.ShowOptions();
    EXPECT_EQ(menu.fullScreenBox->GetState(), kButtonNormal);
}

TEST_F(MenuSettings, FullScreenTakenAndLeftAgain)
{
    menu.ShowOptions();
    g_ProfileStore.fullScreen = 1;
    OnOptionsOk(Button(eMenuScreen_Options, 0));
    EXPECT_FALSE(g_Renderer->IsWindowed());
    EXPECT_EQ(Saved().fullScreen, 1);
    g_ProfileStore.fullScreen = 0;
    // Works without opening the options again, since the handler needs only the store's value.
    OnOptionsOk(Button(eMenuScreen_Options, 0));
    EXPECT_TRUE(g_Renderer->IsWindowed());
    EXPECT_EQ(Saved().fullScreen, 0);
}

TEST_F(MenuSettings, AchievementsShowTheUnlockedIconsOnly)
{
    world.Profile().achievements[0] = 255;
    world.Profile().achievements[5] = 254; // progress, not unlocked
    world.Profile().achievements[11] = 255;
    // Opening the view must hide locked icons as well as show unlocked ones; icon 3 has no
    // achievement set here, so it has to disappear again.
    menu.achievementIcons[3]->flags &= ~SPRITE_HIDDEN; // left from an earlier profile
    OnMainAchievements(Button(eMenuScreen_MainMenu, eMainMenuButton_Achievements));
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_Achievements));
    EXPECT_EQ(menu.focus, Button(eMenuScreen_Achievements, 0));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(!(menu.achievementIcons[i]->flags & SPRITE_HIDDEN), i == 0 || i == 11) << "icon " << i;
    // The handler is called with no button, so it must not rely on having one.
    OnBackToMainMenu(nullptr); // Escape
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_MainMenu));
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_Achievements));
}

TEST_F(MenuSettings, TheDifficultyRowsShowTheProfilesDifficultyAndNeverReact)
{
    world.Profile().difficulty = 2;
    OnMainDifficulty(Button(eMenuScreen_MainMenu, eMainMenuButton_Difficulty));
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_Difficulty));
    EXPECT_EQ(menu.focus, Button(eMenuScreen_Difficulty, 0));
    // Exactly one row, the one whose index is the difficulty, looks pressed, and all four stay
    // disabled; the pressed look is only a display.
    const auto expectRows = [&](int pressed)
    {
        for (int d = 0; d < 4; ++d)
        {
            EXPECT_EQ(menu.difficultyRows[d]->GetState(), d == pressed ? kButtonPressed : kButtonNormal) << d;
            EXPECT_TRUE(menu.difficultyRows[d]->flags & kWindowDisabled) << d;
        }
    };
    expectRows(2);
    // Neither the mouse over a row nor a click on it changes anything.
    cWindowButton* row = menu.difficultyRows[0];
    // Goes through the screen, as the mouse would, and aims at row 0 because row 2 is already
    // pressed and a reaction there could go unseen.
    menu.Screen(eMenuScreen_Difficulty).HitTest(int(row->GetX()) + 5, int(row->GetY()) + 5, 0);
    menu.Screen(eMenuScreen_Difficulty).HitTest(int(row->GetX()) + 5, int(row->GetY()) + 5, 1);
    expectRows(2);
}

TEST_F(MenuSettings, TheChooserSetsTheDifficultyAndOkSavesIt)
{
    world.Profile().difficulty = 0;
    menu.ShowDifficultyScreen();
    OnChangeDifficulty(Button(eMenuScreen_Difficulty, 1));
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_DifficultyChooser));
    // The difficulty screen stays under the chooser, without answering.
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_Difficulty));
    EXPECT_FALSE(menu.IsVisibleAndEnabled(eMenuScreen_Difficulty));
    EXPECT_EQ(menu.focus, menu.chooserButtons[0]);

    // The button's place in the chooser gives the difficulty: button 3 sets 3. The same call
    // closes the chooser, enables the screen below and moves the pressed row from 0 to 3, all
    // before anything is saved.
    OnDifficultyButton(menu.chooserButtons[3]);
    EXPECT_EQ(world.Profile().difficulty, 3);
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_DifficultyChooser));
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_Difficulty));
    EXPECT_EQ(menu.difficultyRows[3]->GetState(), kButtonPressed);
    EXPECT_EQ(menu.difficultyRows[0]->GetState(), kButtonNormal);
    EXPECT_EQ(menu.chooserButtons[3]->GetState(), kButtonNormal);

    OnDifficultyOk(Button(eMenuScreen_Difficulty, 0));
    EXPECT_EQ(Saved().profiles.at(0).difficulty, 3);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_MainMenu));
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_Difficulty));
}

TEST_F(MenuSettings, TheHintsOkGivesTheKeyboardBackToTheDifficultyScreen)
{
    menu.ShowDifficultyScreen();
    // Sets up by hand the state in which the hint is open: the screen disabled, the box shown and
    // its OK focused.
    menu.Screen(eMenuScreen_Difficulty).flags |= kWindowDisabled;
    cWindowMessageBox& hint = menu.Box(eMenuBox_DifficultyHint);
    hint.flags &= ~kWindowHidden;
    cWindowButton* ok = hint.buttons[cWindowMessageBox::kOk];
    menu.SetFocus(ok);
    OnDifficultyHintOk(ok);
    EXPECT_TRUE(hint.flags & kWindowHidden);
    EXPECT_EQ(ok->GetState(), kButtonNormal);
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_Difficulty));
    EXPECT_EQ(menu.focus, Button(eMenuScreen_Difficulty, 0));
    EXPECT_EQ(menu.focus->GetState(), kButtonHovered);
}

TEST_F(MenuSettings, ExitAsksOverTheMainMenuWithNoFocused)
{
    // The second pass has no button. The cast is needed because a braced list in a range for must
    // have elements of one type.
    for (cWindowButton* button : {Button(eMenuScreen_MainMenu, eMainMenuButton_Exit), (cWindowButton*)nullptr})
    {
        menu.ShowMainMenu();
        if (button)
            button->SetState(kButtonHovered);
        OnMainExit(button);
        if (button)
        {
            EXPECT_EQ(button->GetState(), kButtonNormal);
        }
        cWindowMessageBox& question = menu.Box(eMenuBox_Exit);
        EXPECT_FALSE(question.flags & kWindowHidden);
        EXPECT_TRUE(menu.IsVisible(eMenuScreen_MainMenu));
        EXPECT_FALSE(menu.IsVisibleAndEnabled(eMenuScreen_MainMenu));
        EXPECT_EQ(menu.focus, question.buttons[cWindowMessageBox::kNo]);
        // Undoes what the handler did, so the second pass cannot succeed on the question and the
        // disabled menu left by the first.
        question.flags |= kWindowHidden;
        menu.Screen(eMenuScreen_MainMenu).flags &= ~kWindowDisabled;
    }
}

} // namespace
