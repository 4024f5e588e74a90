// The way into and out of play: a region, the tutorial and a bonus level started with the marker
// and the profile as the rules give them, a new game, the tutorial question, the way back from the
// map and the ending, the exit question, and a stage that does not load.
#include "framework/application.h"
#include "framework/language.h"
#include "framework/music_player.h"
#include "framework/save_folder.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/menu_handlers.h"
#include "platform/audio_device.h"
#include "platform/key_codes.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "support/file_bytes.h"
#include "support/instant_fades.h"
#include "support/menu_world.h"
#include "support/music_probe.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The scriptPage the tests expect when a stage starts with no script page open: a region replayed
// after it was completed, or a bonus level.
constexpr uint8_t kNoPage = 255;

// The members are built in the order they are declared and destroyed in reverse. The folder
// therefore exists before the world and outlasts it, and `menu` can bind to a world that is
// already there. Moving `menu` above `world` would bind it to an object not yet built.
class MenuFlow : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test's body from running, so the tests may use the menu
        // and the game without checking them again. TearDown still runs.
        ASSERT_TRUE(world.IsReady());
        // Saves made during a test go to the temporary folder, where Saved() looks for them. The
        // world is already built at this point, so only what is saved from here on lands there.
        std::strcpy(g_SaveFolder, saveFolder.Path().c_str());
        g_CurrentApp = g_Menu;
        menu.ShowMainMenu();
    }
    // Runs before the members are destroyed. The save folder, the message queue and the current
    // application are globals that outlive the fixture, so what one test leaves in them would
    // reach the next: a quit still queued, for example, would be found by a later QuitWaiting.
    void TearDown() override
    {
        g_SaveFolder[0] = '\0';
        platform::ResetMessageQueue();
        if (g_CurrentApp == g_Menu)
            g_CurrentApp = nullptr;
    }

    // The store as the save file holds it now.
    cProfileStore Saved() const
    {
        cProfileStore saved;
        const auto bytes = ReadFileBytes((saveFolder.Path() / cProfileStore::kFileName).string());
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void. After a failure the store is still returned, so callers reach the
        // profile through `at(0)`, which throws when there is none.
        EXPECT_TRUE(saved.ReadStore(bytes));
        return saved;
    }

    cWindowButton* Button(eMenuScreen screen, size_t index) const { return menu.ScreenButton(screen, index); }
    cWindowButton* BoxButton(eMenuBox box, int slot) const { return menu.Box(box).buttons[slot]; }
    // Looked up through g_Game at each call, and returned as a modifiable reference so that a test
    // can put stale values in the marker before a start.
    cPlayer& Marker() const { return *g_Game->player; }

    cTempFolder saveFolder{"dorvek_menu_flow"};
    cMenuWorld world;
    cMenu& menu = world.Menu();
    cInstantFades fades;
};

// One call to StartLevelFromMap per row, on a profile built from the row. A region not yet
// completed takes the carried lives and loses its perfect stages. A completed one gives the
// difficulty's own number of lives, whatever is carried, and keeps them.
TEST_F(MenuFlow, ARegionStartsWithTheRunningTotalAndTheLivesTheRulesGive)
{
    // `base` is the difficulty's total less the region's own best, so that a replay does not count
    // the region twice: 5000 - 1200 = 3800. The subtraction is unsigned: 100 - 200 gives 2^32 -
    // 100, which is 0xFFFFFF9C.
    const struct
    {
        const char* name;
        uint8_t difficulty;
        bool completed;
        uint32_t carried, total, best;
        int32_t lives;
        uint32_t base;
        uint8_t perfectAfter;
    } cases[] = {
        {"not completed, lives carried", 1, false, 6, 0, 0, 6, 0, 0},
        {"replayed on Normal", 1, true, 6, 0, 0, 4, 0, 0b1},
        {"replayed on Impossible", 3, true, 7, 0, 0, 2, 0, 0b1},
        {"total without the region's best", 0, false, 5, 5000, 1200, 5, 3800, 0},
        {"a best above the total wraps as the score does", 0, false, 5, 100, 200, 5, 0xFFFFFF9C, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The same profile serves every row, so it is emptied first; otherwise the masks and
        // scores of one row would leak into the next.
        world.Profile() = sProfile{};
        sProfile& profile = world.Profile();
        profile.difficulty = c.difficulty;
        profile.completedMask[c.difficulty] = c.completed ? 0b1 : 0;
        profile.carriedLives[c.difficulty] = c.carried;
        profile.totalScore[c.difficulty] = c.total;
        profile.bestScore[c.difficulty][0] = c.best;
        // Set in every row, so that a first attempt has something to clear and a replay something
        // to keep.
        profile.perfectStages[c.difficulty][0] = 0b1;
        // The row before left the game current. Without this the check after the start would pass
        // even if the start switched nothing.
        g_CurrentApp = g_Menu;
        StartLevelFromMap(0);
        EXPECT_EQ(g_CurrentApp, g_Game);
        // The map counts regions from 0 and the game counts levels from 1: region 0 is level 1.
        EXPECT_EQ(g_Game->levelNumber, 1);
        EXPECT_EQ(g_Game->stageNumber, 1);
        EXPECT_EQ(Marker().lives, c.lives);
        EXPECT_EQ(Marker().baseScore, c.base);
        EXPECT_EQ(profile.perfectStages[c.difficulty][0], c.perfectAfter);
        // The region's first monster page, the first time only.
        EXPECT_EQ(g_Game->scriptPage, c.completed ? kNoPage : 0);
        // The inner `!` turns the masked flag into a bool, so that two bools are compared and not
        // a bit's value with true.
        EXPECT_EQ(!(g_Game->screens[eGameScreen_MonsterInfo]->flags & kWindowHidden), !c.completed);
    }
}

// Profile and marker get values that differ from the expected ones: 7 carried lives, 5 on the
// marker, a base of 1234. Lives of 1 and a base of 0 can then come only from the tutorial's start,
// not from the profile or from the play before.
TEST_F(MenuFlow, TheTutorialStartsWithOneLifeAndNoScoreAndLeavesTheProfileAlone)
{
    sProfile& profile = world.Profile();
    profile.difficulty = 2;
    profile.carriedLives[2] = 7;
    profile.totalScore[2] = 900;
    profile.completedMask[2] = 0b11;
    Marker().lives = 5;
    Marker().baseScore = 1234;
    // The store in its saved form, so one comparison covers every field that is written, not just
    // those set above.
    const std::vector<uint8_t> before = g_ProfileStore.WriteStore();
    StartTutorial();
    EXPECT_EQ(g_CurrentApp, g_Game);
    EXPECT_EQ(g_Game->levelNumber, kTutorialLevel);
    // At the control choice, the script's first step.
    EXPECT_EQ(g_Game->scriptPage, 7);
    EXPECT_FALSE(g_Game->screens[eGameScreen_ControlChoice]->flags & kWindowHidden);
    EXPECT_EQ(Marker().lives, 1);
    EXPECT_EQ(Marker().baseScore, 0u);
    EXPECT_EQ(g_ProfileStore.WriteStore(), before);
    // The store in memory is unchanged, and nothing was saved either: the folder was empty and
    // still has no save file.
    EXPECT_FALSE(std::filesystem::exists(saveFolder.Path() / cProfileStore::kFileName));
}

// The profile gets a value in each kind of progress, and the expected store differs from it in one
// number. Comparing the two in written form shows that a new game leaves the completed regions,
// the scores, the perfect stages and the other difficulties as they were.
TEST_F(MenuFlow, ANewGameAfterAFinishedGameOnlyGivesTheLivesBack)
{
    sProfile& profile = world.Profile();
    profile.difficulty = 2;
    // One bit per region, bits 0 to 11: all twelve completed.
    profile.completedMask[2] = 0xFFF;
    profile.carriedLives[2] = 9;
    profile.carriedLives[1] = 8;
    profile.totalScore[2] = 54321;
    profile.bestScore[2][4] = 4321;
    profile.perfectStages[2][4] = 0b11;
    profile.finalSeen[2] = 1;
    profile.flags = 1;
    cProfileStore expected = g_ProfileStore;
    // Only the current difficulty gets its lives back: 9 becomes 3 on difficulty 2, while the 8 on
    // difficulty 1 must stay.
    expected.profiles[0].carriedLives[2] = 3;

    // From the tutorial's play button the game is current.
    g_CurrentApp = g_Game;
    StartNewGame();
    EXPECT_EQ(g_CurrentApp, g_Menu);
    EXPECT_EQ(g_ProfileStore.WriteStore(), expected.WriteStore());
    // Read back from the file, which shows that StartNewGame saves the store and does not just
    // change it in memory.
    EXPECT_EQ(Saved().profiles.at(0).carriedLives[2], 3u);
    EXPECT_EQ(menu.animatedRegion, kNoRegion);
    // The story opens over the map, which waits under it.
    EXPECT_EQ(world.Shown(), "world map (disabled), story");
    // Fatal, because the next check dereferences the story.
    ASSERT_TRUE(menu.story);
    EXPECT_EQ(*menu.story,
              std::wstring(g_Language->Get("storyText0")) + L"\n\n" + g_Language->Get("storyText1"));
}

// The answer is kept in bit 0 of the profile's flags. It is clear at first, so the question opens.
// No sets it, saves it and goes on to the new game at once; with the bit set, the next New game
// skips the question.
TEST_F(MenuFlow, NewGameAsksAboutTheTutorialUntilTheAnswerIsNo)
{
    cWindowButton* newGame = Button(eMenuScreen_MainMenu, eMainMenuButton_NewGame);
    cWindowMessageBox& question = menu.Box(eMenuBox_Tutorial);
    // Put in another state first, so that the handler's return to normal can be seen.
    newGame->SetState(kButtonHovered);
    OnMainNewGame(newGame);
    EXPECT_EQ(newGame->GetState(), kButtonNormal);
    EXPECT_FALSE(question.flags & kWindowHidden);
    EXPECT_FALSE(menu.IsVisibleAndEnabled(eMenuScreen_MainMenu));
    EXPECT_EQ(menu.focus, question.buttons[cWindowMessageBox::kYes]);
    EXPECT_EQ(g_CurrentApp, g_Menu);

    OnTutorialQuestion(BoxButton(eMenuBox_Tutorial, cWindowMessageBox::kNo));
    EXPECT_TRUE(question.flags & kWindowHidden);
    EXPECT_EQ(world.Profile().flags & 1, 1);
    EXPECT_EQ(Saved().profiles.at(0).flags & 1, 1);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_WorldMap));
    // The lives a new game gives on difficulty 0, which shows that No started one and did not
    // merely open the map.
    EXPECT_EQ(world.Profile().carriedLives[0], 5u);

    // Asked no more: New game goes straight to the map.
    menu.ShowMainMenu();
    // The question had disabled the main menu; showing the screen again must also enable it, or
    // its buttons would stay dead.
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_MainMenu));
    OnMainNewGame(newGame);
    EXPECT_TRUE(question.flags & kWindowHidden);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_WorldMap));
}

// Yes leaves bit 0 of the flags clear, and that is what makes the question come again.
TEST_F(MenuFlow, YesToTheTutorialQuestionStartsItAndAsksAgainNextTime)
{
    OnMainNewGame(Button(eMenuScreen_MainMenu, eMainMenuButton_NewGame));
    OnTutorialQuestion(BoxButton(eMenuBox_Tutorial, cWindowMessageBox::kYes));
    EXPECT_TRUE(menu.Box(eMenuBox_Tutorial).flags & kWindowHidden);
    // Checked although the game is now current: the menu under the question must be enabled again,
    // ready for when play comes back to it.
    EXPECT_FALSE(menu.Screen(eMenuScreen_MainMenu).flags & kWindowDisabled);
    EXPECT_EQ(g_CurrentApp, g_Game);
    EXPECT_EQ(g_Game->levelNumber, kTutorialLevel);
    EXPECT_EQ(world.Profile().flags, 0);
}

TEST_F(MenuFlow, ContinueShowsTheMapAndBackLeadsToTheMainMenu)
{
    world.Profile().completedMask[0] = 0b1;
    // Shown again after the progress is set, since the screen chooses its focus when it is shown.
    // SetUp showed it before there was a completed region.
    menu.ShowMainMenu();
    cWindowButton* continueButton = Button(eMenuScreen_MainMenu, eMainMenuButton_Continue);
    ASSERT_EQ(menu.focus, continueButton);
    OnMainContinue(continueButton);
    EXPECT_EQ(continueButton->GetState(), kButtonNormal);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_WorldMap));
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_MainMenu));
    EXPECT_EQ(menu.animatedRegion, kNoRegion);
    EXPECT_EQ(g_CurrentApp, g_Menu);

    // Once with the button and once with null, as OnMapBack must also work without a sender. The
    // cast gives both elements of the list the same type, which the loop needs to deduce it.
    for (cWindowButton* back : {Button(eMenuScreen_WorldMap, 0), (cWindowButton*)nullptr})
    {
        menu.ShowMap(kNoRegion);
        if (back)
            back->SetState(kButtonHovered);
        OnMapBack(back);
        if (back)
        {
            EXPECT_EQ(back->GetState(), kButtonNormal);
        }
        EXPECT_TRUE(menu.IsVisible(eMenuScreen_MainMenu));
        EXPECT_FALSE(menu.IsVisible(eMenuScreen_WorldMap));
        EXPECT_EQ(menu.focus, continueButton);
        // The fade in brings the music back up to its option.
        EXPECT_FLOAT_EQ(g_MusicPlayer->GetVolume(), g_ProfileStore.musicVolume / 100.0f);
    }
}

// OnBonusLevel finds the level by comparing its sender with the bonus buttons. Another button of
// the same screen must change neither the application nor the marker. The second button, index 1,
// starts stage 2 of the bonus level.
TEST_F(MenuFlow, ABonusButtonStartsItsLevelAndNothingElseDoes)
{
    ASSERT_NE(menu.bonusButtons[1], nullptr);
    Marker().lives = 9;
    const std::vector<uint8_t> before = g_ProfileStore.WriteStore();
    OnMainExit(nullptr); // leaves the main menu's Exit out of the question
    OnBonusLevel(Button(eMenuScreen_MainMenu, eMainMenuButton_Exit));
    EXPECT_EQ(g_CurrentApp, g_Menu);
    EXPECT_EQ(Marker().lives, 9);

    menu.bonusButtons[1]->SetState(kButtonHovered);
    OnBonusLevel(menu.bonusButtons[1]);
    EXPECT_EQ(g_CurrentApp, g_Game);
    EXPECT_EQ(g_Game->levelNumber, kBonusLevel);
    EXPECT_EQ(g_Game->stageNumber, 2);
    // The 9 set above is replaced by a fixed 3; the unchanged store below shows that this costs
    // the profile nothing.
    EXPECT_EQ(Marker().lives, 3);
    EXPECT_EQ(g_Game->scriptPage, kNoPage);
    // Unlike the handlers that return their button to normal, this one leaves the state as it
    // found it.
    EXPECT_EQ(menu.bonusButtons[1]->GetState(), kButtonHovered);
    EXPECT_EQ(g_ProfileStore.WriteStore(), before);
}

// Every button of the menu pressed by Enter, as the player presses it: where it leads.
TEST_F(MenuFlow, EveryButtonLeadsWhereItsScreenSays)
{
    const auto showMainMenu = [&] { menu.ShowMainMenu(); };
    // The online hall lies over the high scores, so these are shown first; they are then the
    // disabled screen in the expected text.
    const auto showOnlineHall = [&]
    {
        menu.ShowHighScores();
        menu.ShowOnlineHallOfFame(false);
    };
    // The chooser opens over the difficulty screen in the same way.
    const auto showChooser = [&]
    {
        menu.ShowDifficultyScreen();
        menu.ShowDifficultyChooser();
    };
    // Gives a function that finds the button, not the button itself, so the lookup waits until the
    // case has shown its screen. The inner lambda outlives this call, so it copies `screen` and
    // `index`; `menu` belongs to the fixture and may be held by reference.
    const auto screenButton = [&](eMenuScreen screen, size_t index)
    { return [&menu = menu, screen, index] { return menu.ScreenButton(screen, index); }; };
    const auto boxButton = [&](eMenuBox box, int slot)
    { return [&menu = menu, box, slot] { return menu.Box(box).buttons[slot]; }; };
    // Builds the check for cases that end in play. Level and stage are copied, because the
    // parameters are gone by the time the check runs.
    const auto playing = [](uint8_t level, uint8_t stage)
    {
        return [=]
        {
            EXPECT_EQ(g_CurrentApp, g_Game);
            EXPECT_EQ(g_Game->levelNumber, level);
            EXPECT_EQ(g_Game->stageNumber, stage);
        };
    };
    // A case is run as show, pressed, Enter or a click, shown, check. `check` defaults to a
    // function that does nothing, because calling an empty std::function throws; a case that sets
    // `click` must therefore spell out a `check` before it.
    const struct
    {
        const char* button;
        std::function<void()> show;
        std::function<cWindowButton*()> pressed;
        const char* shown; // null: the game is current
        std::function<void()> check = [] {};
        // On the map Enter picks a region: its back button is for the mouse.
        bool click = false;
    } cases[] = {
        {"Continue",
         [&]
         {
             world.Profile().completedMask[0] = 1;
             menu.ShowMainMenu();
         },
         screenButton(eMenuScreen_MainMenu, eMainMenuButton_Continue), "world map"},
        {"New game", showMainMenu, screenButton(eMenuScreen_MainMenu, eMainMenuButton_NewGame),
         "main menu (disabled), tutorial question"},
        {"Options", showMainMenu, screenButton(eMenuScreen_MainMenu, eMainMenuButton_Options), "options"},
        {"High scores", showMainMenu, screenButton(eMenuScreen_MainMenu, eMainMenuButton_HighScores),
         "high scores"},
        {"Achievements", showMainMenu, screenButton(eMenuScreen_MainMenu, eMainMenuButton_Achievements),
         "achievements"},
        {"Difficulty", showMainMenu, screenButton(eMenuScreen_MainMenu, eMainMenuButton_Difficulty),
         "difficulty"},
        {"Exit", showMainMenu, screenButton(eMenuScreen_MainMenu, eMainMenuButton_Exit),
         "main menu (disabled), exit question"},
        {"the first bonus level", showMainMenu, [&] { return menu.bonusButtons[0]; }, nullptr,
         playing(kBonusLevel, 1)},
        {"the second bonus level", showMainMenu, [&] { return menu.bonusButtons[1]; }, nullptr,
         playing(kBonusLevel, 2)},
        {"the options' OK", [&] { menu.ShowOptions(); }, screenButton(eMenuScreen_Options, 0), "main menu"},
        {"the high scores' OK", [&] { menu.ShowHighScores(); }, screenButton(eMenuScreen_HighScores, 0),
         "main menu"},
        {"the online hall", [&] { menu.ShowHighScores(); }, screenButton(eMenuScreen_HighScores, 1),
         "high scores (disabled), online hall", [&] { EXPECT_EQ(menu.hofMode, eHallOfFameMode_Global); }},
        {"the online hall's back", showOnlineHall, screenButton(eMenuScreen_OnlineHall, 0), "high scores"},
        {"the online hall's next", showOnlineHall, screenButton(eMenuScreen_OnlineHall, 1),
         "high scores (disabled), online hall", [&] { EXPECT_EQ(menu.hofMode, eHallOfFameMode_AroundUser); }},
        {"the achievements' back", [&] { menu.ShowAchievements(); },
         screenButton(eMenuScreen_Achievements, 0), "main menu"},
        {"the difficulty's OK", [&] { menu.ShowDifficultyScreen(); }, screenButton(eMenuScreen_Difficulty, 0),
         "main menu"},
        {"the difficulty's change", [&] { menu.ShowDifficultyScreen(); },
         screenButton(eMenuScreen_Difficulty, 1), "difficulty (disabled), chooser"},
        {"Normal", showChooser, screenButton(eMenuScreen_DifficultyChooser, 1), "difficulty",
         [&] { EXPECT_EQ(world.Profile().difficulty, 1); }},
        {"Impossible", showChooser, screenButton(eMenuScreen_DifficultyChooser, 3), "difficulty",
         [&] { EXPECT_EQ(world.Profile().difficulty, 3); }},
        {"the map's back", [&] { menu.ShowMap(kNoRegion); }, screenButton(eMenuScreen_WorldMap, 0),
         "main menu", [] {}, true},
        {"the ending's", [&] { menu.ShowFinalWin(); }, screenButton(eMenuScreen_FinalWin, 0), "high scores"},
        {"the story's close", [&] { StartNewGame(); }, screenButton(eMenuScreen_Story, 0), "world map"},
        {"no to the exit", [&] { OnMainExit(nullptr); }, boxButton(eMenuBox_Exit, cWindowMessageBox::kNo),
         "main menu"},
        {"no to the tutorial", [&] { OnMainNewGame(nullptr); },
         boxButton(eMenuBox_Tutorial, cWindowMessageBox::kNo), "world map (disabled), story"},
        {"yes to the tutorial", [&] { OnMainNewGame(nullptr); },
         boxButton(eMenuBox_Tutorial, cWindowMessageBox::kYes), nullptr, playing(kTutorialLevel, 1)},
        {"the hint's OK",
         [&]
         {
             // Stands for an ending just seen. The profile is empty, so no difficulty is complete
             // and OK leads to the hint.
             menu.afterFinal = 1;
             OnHighScoresOk(nullptr);
         },
         boxButton(eMenuBox_DifficultyHint, cWindowMessageBox::kOk), "difficulty"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        // Each case starts from an empty profile and the main menu, since earlier ones complete a
        // region, change the difficulty or leave the game current. The case's own `show` comes
        // afterwards and may set progress of its own.
        world.Profile() = sProfile{};
        g_CurrentApp = g_Menu;
        world.BackToMainMenu();
        c.show();
        cWindowButton* button = c.pressed();
        ASSERT_NE(button, nullptr);
        if (c.click)
        {
            // Five pixels in from the top left corner, so that the click falls inside the button
            // and not on its edge.
            world.ClickAt(int(button->GetX()) + 5, int(button->GetY()) + 5);
        }
        else
        {
            // Enter presses the button that has the focus, so the focus is moved first; the screen
            // may have given it to another.
            menu.SetFocus(button);
            world.PressKey(KEY_RETURN);
        }
        if (c.shown)
        {
            EXPECT_EQ(g_CurrentApp, g_Menu);
            EXPECT_EQ(world.Shown(), c.shown);
        }
        c.check();
    }
}

// The ending leads through the high scores to the difficulty screen, by the keys as the player
// leaves it; the hint comes while a difficulty is not complete.
TEST_F(MenuFlow, TheEndingLeadsThroughTheHighScoresToTheDifficulties)
{
    // Nothing here sets afterFinal: showing the final win must itself make the high scores' OK
    // lead on to the difficulties. Only difficulty 0 is complete in the first round, so the hint
    // comes; in the second all are, and it does not.
    cWindowButton* difficultyOk = Button(eMenuScreen_Difficulty, 0);
    cWindowButton* hintOk = BoxButton(eMenuBox_DifficultyHint, cWindowMessageBox::kOk);
    world.Profile().completedMask[0] = 0xFFF;
    menu.ShowFinalWin();
    EXPECT_EQ(world.Shown(), "final win");
    world.PressKey(KEY_RETURN);
    EXPECT_EQ(world.Shown(), "high scores");
    EXPECT_EQ(menu.focus, Button(eMenuScreen_HighScores, 0));
    EXPECT_EQ(Button(eMenuScreen_FinalWin, 0)->GetState(), kButtonNormal);
    world.PressKey(KEY_RETURN);
    EXPECT_EQ(world.Shown(), "difficulty (disabled), hint");
    EXPECT_EQ(menu.focus, hintOk);
    world.PressKey(KEY_RETURN);
    EXPECT_EQ(world.Shown(), "difficulty");
    EXPECT_EQ(menu.focus, difficultyOk);
    world.PressKey(KEY_RETURN);
    EXPECT_EQ(world.Shown(), "main menu");

    // Every difficulty complete, the ending left by Escape: the difficulty screen without the hint.
    for (uint32_t& mask : world.Profile().completedMask)
        mask = 0xFFF;
    menu.ShowFinalWin();
    world.PressKey(KEY_ESCAPE);
    EXPECT_EQ(world.Shown(), "high scores");
    world.PressKey(KEY_RETURN);
    EXPECT_EQ(world.Shown(), "difficulty");
    EXPECT_EQ(menu.focus, difficultyOk);

    // Opened from the main menu, the table leads back to it.
    menu.ShowMainMenu();
    menu.SetFocus(Button(eMenuScreen_MainMenu, eMainMenuButton_HighScores));
    world.PressKey(KEY_RETURN);
    EXPECT_EQ(world.Shown(), "high scores");
    world.PressKey(KEY_RETURN);
    EXPECT_EQ(world.Shown(), "main menu");
}

// The game's buttons that leave a stage, pressed as the player presses them.
void PressGameButton(eGameScreen screen, size_t index)
{
    // The cast is unchecked, so `index` must be that of a child that really is a button. Children
    // count from 0 on each screen.
    static_cast<cWindowButton*>(g_Game->screens[screen]->GetChild(index))->Click();
}

// Play comes back to this menu: a won region to the map with its capture animation, the last region
// won the first time to the ending, a lost stage to the main menu.
TEST_F(MenuFlow, AStageWonOrLostLeadsBackIntoTheMenu)
{
    // Three ways back in one run, each on the progress of the one before: region 0 won, region 1
    // lost, region 11 won.
    StartLevelFromMap(0);
    ASSERT_EQ(g_CurrentApp, g_Game);
    g_Game->CompleteStage();
    PressGameButton(eGameScreen_Won, 0);
    EXPECT_EQ(g_CurrentApp, g_Menu);
    EXPECT_EQ(world.Shown(), "world map");
    EXPECT_EQ(menu.animatedRegion, 0);
    EXPECT_EQ(world.Profile().completedMask[0], 0b1u);

    StartLevelFromMap(1);
    ASSERT_EQ(g_CurrentApp, g_Game);
    g_Game->LoseStage(eGameScreen_NoLives);
    PressGameButton(eGameScreen_NoLives, 1);
    EXPECT_EQ(g_CurrentApp, g_Menu);
    EXPECT_EQ(world.Shown(), "main menu");
    EXPECT_EQ(menu.focus, Button(eMenuScreen_MainMenu, eMainMenuButton_Continue));
    // Still only bit 0: the lost stage in region 1 added nothing, and it took nothing away from
    // region 0.
    EXPECT_EQ(world.Profile().completedMask[0], 0b1u);

    // Bits 0 to 10, all regions but the last. Winning region 11 then completes the mask for the
    // first time, which leads to the ending and not to the map.
    world.Profile().completedMask[0] = 0x7FF;
    StartLevelFromMap(11);
    g_Game->CompleteStage();
    PressGameButton(eGameScreen_Won, 0);
    EXPECT_EQ(g_CurrentApp, g_Menu);
    EXPECT_EQ(world.Shown(), "final win");
    EXPECT_EQ(world.Profile().finalSeen[0], 1);
}

// The menu's tracks: its own from the start-up on and whenever play comes back from the map or the
// ending, the map's on the map and the ending's with the final win.
TEST_F(MenuFlow, EachScreenSwitchesToItsMusic)
{
    // A player with a device, so that it opens what it is asked to play; the world's is silent.
    cMusicPlayer audible(cAudioDevice::OpenCapturing());
    // A guard, not an owner: it holds the world's player, and its deleter puts that player back in
    // the global instead of deleting it. Declared after `audible`, it is destroyed first, so the
    // global does not point at a player that is gone, even if the test throws.
    const std::unique_ptr<cMusicPlayer, void (*)(cMusicPlayer*)> silent(
        std::exchange(g_MusicPlayer, &audible), [](cMusicPlayer* player) { g_MusicPlayer = player; });
    // The tracks are told apart by the bytes of their files, read relative to the working folder.
    const auto track = [](const char* name) { return ReadFileBytes(std::string("sound/music/") + name); };

    // Takes the menu back to before its splash, so that the next Update goes through the start-up
    // and begins the menu's track.
    menu.splashState = eSplashState_NotYet;
    menu.Update();
    EXPECT_EQ(cMusicPlayerProbe::Track(audible), track("menu.ogg")) << "start-up";
    OnMainContinue(nullptr);
    EXPECT_EQ(cMusicPlayerProbe::Track(audible), track("terkep.ogg")) << "continue";
    OnMapBack(nullptr);
    EXPECT_EQ(cMusicPlayerProbe::Track(audible), track("menu.ogg")) << "back from the map";
    menu.ShowFinalWin();
    EXPECT_EQ(cMusicPlayerProbe::Track(audible), track("finalwin.ogg")) << "final win";
    OnFinalScreenOk(nullptr);
    EXPECT_EQ(cMusicPlayerProbe::Track(audible), track("menu.ogg")) << "back from the ending";
}

// Messages waiting now; a quit among them is the answer's.
bool QuitWaiting(int* code)
{
    platform::sMessage message;
    bool quit = false;
    // Takes messages off the queue, so the same quit is not found twice. It stops at the first
    // quit and leaves later messages waiting; `code` is written only when there is one.
    while (platform::TakeMessage(message))
    {
        if (message.kind != platform::eMessageKind::Quit)
            continue;
        quit = true;
        *code = message.quitCode;
        break;
    }
    return quit;
}

// No is tried first, and the queue is checked for a quit before Yes is given, so the quit found at
// the end can only come from Yes.
TEST_F(MenuFlow, NoToTheExitQuestionGoesBackToExitAndYesFadesOutForTwoSecondsAndQuits)
{
    cWindowButton* exit = Button(eMenuScreen_MainMenu, eMainMenuButton_Exit);
    cWindowMessageBox& question = menu.Box(eMenuBox_Exit);
    OnMainExit(exit);
    OnExitConfirm(BoxButton(eMenuBox_Exit, cWindowMessageBox::kNo));
    EXPECT_TRUE(question.flags & kWindowHidden);
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_MainMenu));
    EXPECT_EQ(menu.focus, exit);
    // No gives Exit the hovered state as well as the focus, where other handlers leave their
    // button normal.
    EXPECT_EQ(exit->GetState(), kButtonHovered);
    int code = -1;
    EXPECT_FALSE(QuitWaiting(&code));

    // A clock of its own, a tenth of a second at every read, to tell how long the fade lasts.
    int64_t counter = 0;
    const int64_t perSecond = platform::GetCounterFrequency();
    const platform::sTestClock clock{&counter, perSecond, nullptr, perSecond / 10};
    // The clock and its counter are locals, so the pointer must be taken back before they go out
    // of scope. No fatal assertion stands between the two calls, as its early return would leave
    // it set.
    platform::SetTestClock(&clock);
    // Above zero at the start, so that silence at the end shows that the fade took the music down.
    g_MusicPlayer->SetVolume(0.6f);
    OnMainExit(exit);
    OnExitConfirm(BoxButton(eMenuBox_Exit, cWindowMessageBox::kYes));
    platform::SetTestClock(nullptr);
    // Each read adds a tenth of a second, so 2.0 seconds are twenty reads. The upper bound leaves
    // room for a few reads around the fade, but not for a noticeably longer one.
    const double seconds = double(counter) / double(perSecond);
    EXPECT_GE(seconds, 2.0);
    EXPECT_LT(seconds, 2.5);
    EXPECT_FLOAT_EQ(g_MusicPlayer->GetVolume(), 0.0f);
    // The last frame of the fade is black all over, and so is the one the main loop still draws
    // before it ends.
    const sGpuPixels last = world.Renderer().Device().ReadBackBuffer();
    EXPECT_EQ(last.At(700, 300), 0xFF000000u);
    EXPECT_EQ(last.At(10, 10), 0xFF000000u);
    const sGpuPixels after = world.Renderer().DrawFrame([&] { menu.Draw(); });
    for (const auto& [x, y] : {std::pair{700u, 300u}, std::pair{10u, 10u}, std::pair{770u, 360u}})
        EXPECT_EQ(after.At(x, y), 0xFF000000u) << x << ", " << y;
    // Fatal, since without a quit `code` would still be the -1 from above.
    ASSERT_TRUE(QuitWaiting(&code));
    EXPECT_EQ(code, 0);
}

// There is nothing to play without the stage: the program ends, saying which it could not read.
TEST_F(MenuFlow, AStageThatDoesNotLoadEndsTheProgramWithOne)
{
    // In this style the child process runs the program again and comes through the test anew up to
    // its own EXPECT_EXIT, so it has a freshly built world and does not depend on threads a fork
    // would lose.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const cTempFolder empty("dorvek_no_levels");
    // Runs only in the child, so the change of folder does not touch the test's own process. The
    // level files are opened by relative path and cannot be found in an empty folder. The change
    // comes after SetUp, which still needs the real one.
    const auto startIn = [&](auto start)
    {
        std::filesystem::current_path(empty.Path());
        start();
    };
    // Region 2 on the map is level 3 in the message. The exit code and the text on stderr must
    // both match, so a crash would not pass for this ending.
    EXPECT_EXIT(startIn([] { StartLevelFromMap(2); }), ::testing::ExitedWithCode(1),
                "level 3, stage 1 could not be loaded from data/levels.dat");
    EXPECT_EXIT(startIn([] { StartTutorial(); }), ::testing::ExitedWithCode(1),
                "level 0, stage 1 could not be loaded from data/levels.dat");
    // The bonus levels come from files of their own and not from levels.dat, so they have their
    // own message: button 0 reads bonus1.lvl.
    EXPECT_EXIT(startIn([&] { OnBonusLevel(menu.bonusButtons[0]); }), ::testing::ExitedWithCode(1),
                "the bonus level data/bonus1.lvl could not be loaded");
}

} // namespace
