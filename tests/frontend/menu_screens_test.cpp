// The menu's screens as they are built: the font slots by language, the buttons the other screens
// reach by their order, the keyboard links, the bonus-level buttons, and the texts formed for them.
#include "framework/font_manager.h"
#include "framework/language.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/game_fonts.h"
#include "platform/key_codes.h"
#include "support/file_bytes.h"
#include "support/instant_fades.h"
#include "support/menu_world.h"
#include "support/picture_match.h"
#include "support/sprite_cut.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Each test in this group gets a freshly built menu and holds it against a table of expected
// values: counts, positions, links, flags or drawn pixels. Most of the tables address a button by
// its index among its screen's children, so the order in which a screen adds its buttons is part
// of what is tested. Some tests only read what was built, while others show a screen first and
// then press keys or draw a frame. The text tests at the end need no menu and call the forming
// functions directly. Where a test swaps the global language for a local table, it puts the
// shipped one back before that table goes out of scope.
class MenuScreens : public ::testing::Test
{
  protected:
    // A fatal failure here keeps the test body from running, so the tests use the menu without
    // checking the world again.
    void SetUp() override { ASSERT_TRUE(world.IsReady()); }

    // Declared before the reference below, because members are initialised in this order and the
    // reference is taken from the finished world.
    cMenuWorld world;
    cMenu& menu = world.Menu();
};

struct sSlot
{
    std::string face;
    int height, weight;
};

// Registers the game's fonts once per language and reads the slots back from the font manager.
// Slots 0, 1, 3 and 5 must come out the same for every language; slot 2 may change its height, and
// slots 4 and 6 their face.
TEST_F(MenuScreens, FontSlotsFollowTheLanguage)
{
    const sSlot script{"XmasTerpieceRegular", 30, 0}, scriptLarge{"XmasTerpieceRegular", 56, 700};
    const sSlot tahoma{"Tahoma", 25, 400}, tahomaLarge{"Tahoma", 50, 400};
    const struct
    {
        const wchar_t* language; // null: the file has no "__LANG__"
        sSlot slot2, slot4, slot6;
    } cases[] = {
        {L"eng", {"Baskerville Old Face", 25, 400}, script, scriptLarge},
        {nullptr, {"Baskerville Old Face", 25, 400}, script, scriptLarge},
        {L"rus", {"Baskerville Old Face", 23, 400}, tahoma, tahomaLarge},
        {L"hun", {"Baskerville Old Face", 25, 400}, tahoma, tahomaLarge},
        {L"Rus", {"Baskerville Old Face", 25, 400}, script, scriptLarge},
    };
    // Kept because the global is pointed at a table local to the loop, which dies at the end of
    // each round.
    cLanguage* shipped = g_Language;
    // Russian alone gets the lower slot 2, 23 instead of 25, while Hungarian shares only its
    // Tahoma slots. The last row, with a capital R, expects the same slots as English, so the
    // language code is compared with its case.
    for (const auto& c : cases)
    {
        cLanguage language;
        if (c.language)
            language.Add("__LANG__", c.language);
        g_Language = &language;
        RegisterGameFonts();
        // Put back right after the registration and before any check, so no expectation below runs
        // with the global on the local table.
        g_Language = shipped;
        const auto expect = [&](uint8_t slot, const sSlot& wanted)
        {
            const sFontSlot* got = g_FontManager->GetSlot(slot);
            // Inside a lambda this leaves only the lambda: a missing slot is reported, its fields
            // are not read, and the other slots are still checked.
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->faceName, wanted.face) << "slot " << int(slot);
            EXPECT_EQ(got->height, wanted.height) << "slot " << int(slot);
            EXPECT_EQ(got->weight, wanted.weight) << "slot " << int(slot);
        };
        expect(0, {"Baskerville Old Face", 24, 0});
        expect(1, {"Baskerville Old Face", 19, 0});
        expect(2, c.slot2);
        expect(3, {"Tahoma", 13, 600});
        expect(4, c.slot4);
        expect(5, {"CharlemagneStd-Bold", 30, 700});
        expect(6, c.slot6);
    }
}

// Other code finds these buttons by number, so a button added in front of the first one, or one
// moved, shows up here as a wrong count or a wrong position.
TEST_F(MenuScreens, FirstButtonsAreTheOnesTheScreensFocus)
{
    const struct
    {
        eMenuScreen screen;
        size_t buttons;
        int x, y; // of the first button
    } screens[] = {
        {eMenuScreen_MainMenu, 9, 604, 335},
        {eMenuScreen_Options, 6, 834, 522},
        {eMenuScreen_HighScores, 2, 834, 522},
        {eMenuScreen_OnlineHall, 2, 643, 513},
        {eMenuScreen_Achievements, 1, 822, 656},
        {eMenuScreen_Difficulty, 6, 830, 513},
        {eMenuScreen_WorldMap, 1, 851, 0},
        {eMenuScreen_FinalWin, 1, 851, 0},
        {eMenuScreen_DifficultyChooser, 4, 416, 346},
        {eMenuScreen_Story, 1, 647, 507},
    };
    for (const auto& s : screens)
    {
        EXPECT_EQ(menu.Screen(s.screen).GetChildCount(), s.buttons) << "screen " << int(s.screen);
        const cWindowButton* first = menu.ScreenButton(s.screen, 0);
        // Fatal, since the pointer is used on the next lines.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetX(), float(s.x)) << "screen " << int(s.screen);
        EXPECT_EQ(first->GetY(), float(s.y)) << "screen " << int(s.screen);
        // Nothing answers before the start-up sequence shows the first screen.
        EXPECT_TRUE(menu.Screen(s.screen).flags & kWindowHidden);
    }
    for (const auto& box : menu.boxes)
    {
        EXPECT_TRUE(box->flags & kWindowHidden);
        EXPECT_EQ(box->style.colour, kMenuRed);
    }
    // The map's sprites are counted apart from its children: the table above gives this screen one
    // button only.
    EXPECT_EQ(menu.Screen(eMenuScreen_WorldMap).GetSpriteCount(), 12u);
    // The menu keeps its own pointer to the box, which must be the sixth and last child of the
    // options screen and not a second object.
    EXPECT_EQ(menu.fullScreenBox, menu.ScreenButton(eMenuScreen_Options, 5));
    EXPECT_TRUE(menu.fullScreenBox->toggle);
    for (cWindowButton* row : menu.difficultyRows)
        EXPECT_TRUE(row->flags & kWindowDisabled);
}

// A button of a screen by its place among the screen's children, and its four neighbours as
// built (up, down, left, right); -1 is none.
struct sButtonLinks
{
    eMenuScreen screen;
    int button;
    // Indexes within the same screen. The position in this array is also the direction number
    // given to GetNeighbour and the index into the arrow keys below, so all three must keep one
    // order.
    int neighbours[4];
};

// Works in three passes over one table: it checks that the table covers the screens, compares the
// stored links, then follows each link with a real key press. The main menu's rows hold for a
// profile without a completed level, where New game and not Continue leads the column.
TEST_F(MenuScreens, EveryButtonHasTheKeyboardLinksOfItsScreen)
{
    // Main menu: 0 Continue, 1 New game, 2 Options, 3 High scores, 4 Achievements, 5 Difficulty,
    // 6 Exit, 7 and 8 the bonus levels. Options: 0 OK, 1 music -, 2 music +, 3 effects -,
    // 4 effects +, 5 full screen. Difficulty: 0 OK, 1 change, 2-5 the rows.
    const sButtonLinks kLinks[] = {
        {eMenuScreen_MainMenu, 0, {-1, -1, -1, -1}},
        {eMenuScreen_MainMenu, 1, {-1, 2, -1, -1}},
        {eMenuScreen_MainMenu, 2, {1, 3, -1, -1}},
        {eMenuScreen_MainMenu, 3, {2, 4, -1, -1}},
        {eMenuScreen_MainMenu, 4, {3, 5, -1, -1}},
        {eMenuScreen_MainMenu, 5, {4, 6, -1, -1}},
        {eMenuScreen_MainMenu, 6, {5, -1, -1, -1}},
        {eMenuScreen_MainMenu, 7, {-1, -1, -1, -1}},
        {eMenuScreen_MainMenu, 8, {-1, -1, -1, -1}},
        {eMenuScreen_Options, 0, {4, 2, 5, -1}},
        {eMenuScreen_Options, 1, {0, 3, 2, 2}},
        {eMenuScreen_Options, 2, {0, 4, 1, 1}},
        {eMenuScreen_Options, 3, {1, 5, 4, 4}},
        {eMenuScreen_Options, 4, {2, 0, 3, 3}},
        {eMenuScreen_Options, 5, {3, 0, -1, 0}},
        {eMenuScreen_HighScores, 0, {-1, -1, 1, 1}},
        {eMenuScreen_HighScores, 1, {-1, -1, 0, 0}},
        {eMenuScreen_OnlineHall, 0, {-1, -1, 1, 1}},
        {eMenuScreen_OnlineHall, 1, {-1, -1, 0, 0}},
        {eMenuScreen_Achievements, 0, {-1, -1, -1, -1}},
        {eMenuScreen_Difficulty, 0, {1, -1, -1, -1}},
        {eMenuScreen_Difficulty, 1, {-1, 0, -1, 0}},
        {eMenuScreen_Difficulty, 2, {-1, -1, -1, -1}},
        {eMenuScreen_Difficulty, 3, {-1, -1, -1, -1}},
        {eMenuScreen_Difficulty, 4, {-1, -1, -1, -1}},
        {eMenuScreen_Difficulty, 5, {-1, -1, -1, -1}},
        {eMenuScreen_WorldMap, 0, {-1, -1, -1, -1}},
        {eMenuScreen_FinalWin, 0, {-1, -1, -1, -1}},
        {eMenuScreen_DifficultyChooser, 0, {3, 1, -1, -1}},
        {eMenuScreen_DifficultyChooser, 1, {0, 2, -1, -1}},
        {eMenuScreen_DifficultyChooser, 2, {1, 3, -1, -1}},
        {eMenuScreen_DifficultyChooser, 3, {2, 0, -1, -1}},
        {eMenuScreen_Story, 0, {-1, -1, -1, -1}},
    };
    // Every button of every screen is in the table.
    size_t listed[kMenuScreenCount] = {};
    // Counts the rows of each screen, to be compared with the number of its children. A button
    // added to a screen without a row here makes the two differ, and a screen with no rows must
    // have no children.
    for (const sButtonLinks& links : kLinks)
        ++listed[links.screen];
    for (int s = 0; s < kMenuScreenCount; ++s)
        EXPECT_EQ(menu.Screen(eMenuScreen(s)).GetChildCount(), listed[s]) << "screen " << s;

    // Turns -1 into null, so a missing neighbour can be compared directly with what GetNeighbour
    // returns.
    const auto button = [&](eMenuScreen screen, int i)
    { return i < 0 ? nullptr : menu.ScreenButton(screen, i); };
    // Each direction is checked by itself because the links need not lead back. On the options
    // screen, up from button 1 goes to OK, but down from OK goes to button 2.
    for (const sButtonLinks& links : kLinks)
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(button(links.screen, links.button)->GetNeighbour(d),
                      button(links.screen, links.neighbours[d]))
                << "screen " << int(links.screen) << ", button " << links.button << ", direction " << d;

    // The same links through the keys, with each screen shown as its handlers show it.
    const auto show = [&](eMenuScreen screen)
    {
        // Only screens with at least one link need a case. The others have -1 in all four places,
        // so the loop below skips them before it would show them.
        switch (screen)
        {
        case eMenuScreen_MainMenu:
            menu.ShowMainMenu();
            break;
        case eMenuScreen_Options:
            menu.ShowOptions();
            break;
        case eMenuScreen_HighScores:
            menu.ShowHighScores();
            break;
        case eMenuScreen_OnlineHall:
            // The hall is opened from the high scores, so that screen is shown first; the chooser
            // below is likewise opened over the difficulty screen.
            menu.ShowHighScores();
            menu.ShowOnlineHallOfFame(false);
            break;
        case eMenuScreen_Difficulty:
            menu.ShowDifficultyScreen();
            break;
        case eMenuScreen_DifficultyChooser:
            menu.ShowDifficultyScreen();
            menu.ShowDifficultyChooser();
            break;
        default:
            break;
        }
    };
    const uint8_t arrows[4] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
    for (const sButtonLinks& links : kLinks)
    {
        for (int d = 0; d < 4; ++d)
        {
            // Without a neighbour there is no target to compare, so the key is not pressed.
            if (links.neighbours[d] < 0)
                continue;
            SCOPED_TRACE(testing::Message() << "screen " << int(links.screen) << ", button " << links.button
                                            << ", direction " << d);
            // Shown again for every key, so that each press starts from the same state and not
            // from where the last one left the focus.
            show(links.screen);
            // Comes after the showing, which sets a focus of its own. For example, options button
            // 3 is focused, the down key is pressed, and button 5 must then have the focus.
            menu.SetFocus(button(links.screen, links.button));
            world.PressKey(arrows[d]);
            EXPECT_EQ(menu.focus, button(links.screen, links.neighbours[d]));
            // The focus must also be visible: the button reached has to take the hovered look.
            EXPECT_EQ(menu.focus->GetState(), kButtonHovered);
        }
    }
}

// One look of a button: its texture and the corner its rectangle is cut from.
struct sLook
{
    const char* picture;
    // The size is not given here, because the comparison takes it from the button itself.
    int u, v;
};

// Draws panels and buttons one at a time and compares the pixels with the picture files, so a
// wrong texture, corner or size shows as wrong pixels. The sprites and the achievement icons are
// checked by their fields instead.
TEST_F(MenuScreens, EveryScreenShowsItsPicturesFromTheirPlacesInTheirTextures)
{
    const struct
    {
        eMenuScreen screen;
        int x, y, width, height;
        const char* picture;
    } panels[] = {
        {eMenuScreen_OnlineHall, 0, 128, 820, 512, "story.tga"},
        {eMenuScreen_Achievements, 0, 0, 1024, 768, "achievements.tga"},
        {eMenuScreen_WorldMap, 0, 0, 1024, 768, "map.tga"},
        {eMenuScreen_FinalWin, 0, 0, 1024, 768, "final_win.tga"},
        {eMenuScreen_DifficultyChooser, 322, 256, 380, 256, "messageBox.tga"},
        {eMenuScreen_Story, 0, 128, 820, 512, "story.tga"},
    };
    for (const auto& p : panels)
    {
        SCOPED_TRACE(testing::Message() << "screen " << int(p.screen));
        cWindowContainer& screen = menu.Screen(p.screen);
        EXPECT_EQ(screen.GetX(), float(p.x));
        EXPECT_EQ(screen.GetY(), float(p.y));
        EXPECT_EQ(screen.GetWidth(), p.width);
        EXPECT_EQ(screen.GetHeight(), p.height);
        // The picture alone: what the screen holds is left out of the frame.
        std::vector<uint8_t> flags;
        // Hides each button and keeps its old flags in the same step. The buttons go into the list
        // first and the sprites after them, and the restoring loops rely on that order.
        for (size_t i = 0; i < screen.GetChildCount(); ++i)
            flags.push_back(std::exchange(menu.ScreenButton(p.screen, i)->flags, kWindowHidden));
        for (size_t i = 0; i < screen.GetSpriteCount(); ++i)
            flags.push_back(std::exchange(screen.GetSprite(i)->flags, SPRITE_HIDDEN));
        // The screens are built hidden, so the flag has to be cleared before the panel can be
        // drawn.
        screen.flags = 0;
        const sGpuPixels frame = world.Renderer().DrawFrame([&] { screen.Draw(); });
        // One running index serves both restoring loops. On the achievements screen entry 0 is the
        // button and entries 1 to 12 are the icons.
        size_t restored = 0;
        for (size_t i = 0; i < screen.GetChildCount(); ++i)
            menu.ScreenButton(p.screen, i)->flags = flags[restored++];
        for (size_t i = 0; i < screen.GetSpriteCount(); ++i)
            screen.GetSprite(i)->flags = flags[restored++];
        const sPictureMatch match = MatchPicture(frame, p.x, p.y, p.picture, 0, 0, p.width, p.height);
        // Guards against a match that compared next to nothing and so found nothing wrong. For the
        // 380 x 256 chooser more than 24320 pixels must have been compared.
        EXPECT_GT(match.compared, p.width * p.height / 4);
        EXPECT_EQ(match.wrong, 0);
    }

    // Each button in each of its looks (normal, hovered, and pressed or checked where it has one).
    constexpr const char* kAtlas = "buttons.tga";
    constexpr const char* kOptions = "buttons_options.tga";
    // Looks shared by several screens are named once. The hovered look usually lies below the
    // normal one, as with OK at 0 and 48, but the seal's lies beside it, at 359 and 423 in the
    // same row.
    const sLook ok{kAtlas, 359, 0}, okHover{kAtlas, 359, 48}, seal{kAtlas, 359, 224},
        sealHover{kAtlas, 423, 224};
    const sLook back{kAtlas, 359, 829}, backHover{kAtlas, 359, 869};
    const sLook minus{kOptions, 40, 0}, minusHover{kOptions, 40, 48}, plus{kOptions, 0, 0},
        plusHover{kOptions, 0, 48};
    const struct
    {
        eMenuScreen screen;
        size_t index;
        std::vector<sLook> looks; // by state
    } buttons[] = {
        {eMenuScreen_MainMenu, 0, {{kAtlas, 0, 3}, {kAtlas, 0, 291}}},
        {eMenuScreen_MainMenu, 1, {{kAtlas, 0, 928}, {kAtlas, 0, 976}}},
        {eMenuScreen_MainMenu, 2, {{kAtlas, 0, 51}, {kAtlas, 0, 339}}},
        {eMenuScreen_MainMenu, 3, {{kAtlas, 0, 99}, {kAtlas, 0, 387}}},
        {eMenuScreen_MainMenu, 4, {{kAtlas, 0, 243}, {kAtlas, 0, 531}}},
        {eMenuScreen_MainMenu, 5, {{kAtlas, 0, 147}, {kAtlas, 0, 435}}},
        {eMenuScreen_MainMenu, 6, {{kAtlas, 0, 195}, {kAtlas, 0, 483}}},
        {eMenuScreen_Options, 0, {ok, okHover}},
        {eMenuScreen_Options, 1, {minus, minusHover}},
        {eMenuScreen_Options, 2, {plus, plusHover}},
        {eMenuScreen_Options, 3, {minus, minusHover}},
        {eMenuScreen_Options, 4, {plus, plusHover}},
        {eMenuScreen_Options, 5, {{kOptions, 80, 0}, {kOptions, 80, 48}, {kOptions, 80, 48}}},
        {eMenuScreen_HighScores, 0, {ok, okHover}},
        {eMenuScreen_HighScores, 1, {{kAtlas, 557, 840}, {kAtlas, 557, 872}}},
        {eMenuScreen_OnlineHall, 0, {ok, okHover}},
        {eMenuScreen_OnlineHall, 1, {{kAtlas, 557, 776}, {kAtlas, 557, 808}}},
        {eMenuScreen_Achievements, 0, {ok, okHover}},
        {eMenuScreen_Difficulty, 0, {seal, sealHover}},
        {eMenuScreen_Difficulty, 1, {{kAtlas, 359, 288}, {kAtlas, 359, 335}}},
        {eMenuScreen_Difficulty,
         2,
         {{"profile_field_1.tga", 0, 0}, {"profile_field_2.tga", 0, 0}, {"profile_field_3.tga", 0, 0}}},
        {eMenuScreen_Difficulty,
         5,
         {{"profile_field_1.tga", 0, 0}, {"profile_field_2.tga", 0, 0}, {"profile_field_3.tga", 0, 0}}},
        {eMenuScreen_WorldMap, 0, {back, backHover}},
        {eMenuScreen_FinalWin, 0, {back, backHover}},
        {eMenuScreen_Story, 0, {seal, sealHover}},
    };
    for (const auto& b : buttons)
    {
        cWindowButton* button = menu.ScreenButton(b.screen, b.index);
        // Saved because the flags are cleared for drawing: a button that is hidden or disabled as
        // built could not show all its looks.
        const uint8_t flags = button->flags;
        button->flags = 0; // the rows change their look only while enabled
        for (size_t state = 0; state < b.looks.size(); ++state)
        {
            SCOPED_TRACE(testing::Message()
                         << "screen " << int(b.screen) << ", button " << b.index << ", state " << state);
            // The place in the list of looks is the state number itself, so the looks must be
            // listed in the order of the button's states.
            button->SetState(int(state));
            const sGpuPixels frame = world.Renderer().DrawFrame([&] { button->Draw(); });
            const sLook& look = b.looks[state];
            const sPictureMatch match =
                MatchPicture(frame, int(button->GetX()), int(button->GetY()), look.picture, look.u, look.v,
                             button->GetWidth(), button->GetHeight(), true);
            EXPECT_EQ(match.wrong, 0);
        }
        // Must come before the flags are put back: a row that is disabled again would no longer
        // change its look and would stay in the last state tried.
        button->SetState(kButtonNormal);
        button->flags = flags;
    }

    // The sprites, in the order they were added to their screens.
    const struct
    {
        eMenuScreen screen;
        size_t index;
        // The rows fill this without braces of its own, so their values after the index go to its
        // members in the order of declaration.
        sSpriteCut cut;
    } sprites[] = {
        {eMenuScreen_Options, 0, 770, 276, 340, 50, kAtlas, 0, 576},
        {eMenuScreen_Options, 1, 692, 437, 340, 150, kAtlas, 0, 775},
        {eMenuScreen_HighScores, 0, 770, 276, 340, 46, kAtlas, 0, 627},
        {eMenuScreen_HighScores, 1, 776, 437, 286, 170, "high_scores.tga", 0, 0},
        {eMenuScreen_OnlineHall, 0, 512, 238, 340, 50, kAtlas, 557, 192},
    };
    for (const auto& sp : sprites)
    {
        SCOPED_TRACE(testing::Message() << "screen " << int(sp.screen) << ", sprite " << sp.index);
        ExpectSpriteCut(menu.Screen(sp.screen).GetSprite(sp.index), sp.cut);
    }
    // The menu changes the title through its own pointer, which must be the sprite the screen
    // draws.
    EXPECT_EQ(menu.Screen(eMenuScreen_OnlineHall).GetSprite(0), menu.hallTitle);
    // Two columns of six achievement icons.
    for (int i = 0; i < 12; ++i)
    {
        SCOPED_TRACE(testing::Message() << "icon " << i);
        const cSprite* icon = menu.achievementIcons[size_t(i)];
        EXPECT_EQ(menu.Screen(eMenuScreen_Achievements).GetSprite(size_t(i)), icon);
        EXPECT_EQ(icon->texture, g_TextureManager->GetTexture("achievements.tga"));
        // Whole division gives the column and the remainder the row. Icon 7 is in column 1, row 1:
        // x is 161 + 414 = 575 and y is 254 + 74 = 328.
        EXPECT_EQ(icon->position.x, float(161 + 414 * (i / 6)));
        EXPECT_EQ(icon->position.y, float(254 + 74 * (i % 6)));
        EXPECT_EQ(icon->frameWidth, 64);
        // The icons lie side by side in the panel's own texture, in a strip that starts at 768,
        // just under the 768 rows of the panel. Icon 7 starts at 448.
        EXPECT_EQ(icon->sourceX, float(64 * i));
        EXPECT_EQ(icon->sourceY, 768.0f);
    }
}

// Continue and New game take turns at the head of the column. The choice is made whenever the main
// menu is shown, so the test shows it once before and once after the profile changes.
TEST_F(MenuScreens, TheMainMenuShowsContinueOnceALevelIsCompleted)
{
    cWindowButton* continueButton = menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_Continue);
    cWindowButton* newGame = menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_NewGame);
    cWindowButton* options = menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_Options);
    menu.ShowMainMenu();
    EXPECT_FALSE(newGame->flags & kWindowHidden);
    EXPECT_TRUE(continueButton->flags & kWindowHidden);
    EXPECT_EQ(menu.focus, newGame);
    // A single completed level is enough. Nothing changes on the screen until the menu is shown
    // again.
    world.Profile().completedMask[0] = 1;
    menu.ShowMainMenu();
    EXPECT_TRUE(newGame->flags & kWindowHidden);
    EXPECT_EQ(menu.focus, continueButton);
    // The links are made anew along with the swap. As built, up from Options leads to New game,
    // which is now hidden and must not get the focus.
    EXPECT_EQ(continueButton->GetNeighbour(kDown), options);
    EXPECT_EQ(options->GetNeighbour(kUp), continueButton);
}

TEST_F(MenuScreens, TheFirstUpdateEndsTheStartUpOnTheMainMenu)
{
    const cInstantFades fades;
    // Puts the menu back at the start of its sequence, so that the single Update below has to go
    // through all of it.
    menu.splashState = eSplashState_NotYet;
    menu.Update();
    EXPECT_EQ(menu.splashState, eSplashState_Over);
    // Checks the hidden screens too: exactly one screen may be visible when the start-up is over.
    for (int s = 0; s < kMenuScreenCount; ++s)
        EXPECT_EQ(menu.IsVisible(eMenuScreen(s)), s == eMenuScreen_MainMenu) << "screen " << s;
    EXPECT_EQ(menu.focus, menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_NewGame));
}

// The menu from the fixture covers the case with both files present. The other three combinations
// are then built by hand, each in a folder of its own.
TEST_F(MenuScreens, BonusButtonsOnlyForTheBonusFilesThatExist)
{
    ASSERT_NE(menu.bonusButtons[0], nullptr);
    ASSERT_NE(menu.bonusButtons[1], nullptr);
    ASSERT_NE(menu.bonusPanel, nullptr);
    // The panel is the whole 512 x 256 picture, centred at (350, 410).
    EXPECT_EQ(menu.bonusPanel->frameWidth, 512);
    EXPECT_EQ(menu.bonusPanel->frameHeight, 256);

    // Built again on an empty main menu, in a folder that holds only some of the files.
    const struct
    {
        bool first, second;
    } cases[] = {{false, true}, {false, false}, {true, false}};
    for (const auto& c : cases)
    {
        cTempFolder folder("dorvek_bonus_buttons");
        std::filesystem::create_directory(folder.Path() / "data");
        // One byte will do, because only the presence of the file decides whether its button is
        // made.
        if (c.first)
            WriteFileBytes((folder.Path() / "data/bonus1.lvl").string(), {1});
        if (c.second)
            WriteFileBytes((folder.Path() / "data/bonus2.lvl").string(), {1});
        // Has to come before the building, which looks for the files relative to the current
        // folder.
        folder.MakeCurrent();
        // An empty container replaces the finished main menu, so the counts below include only
        // what BuildBonusButtons adds.
        menu.screens[eMenuScreen_MainMenu] = std::make_unique<cWindowContainer>();
        // The old pointers are cleared along with the old screen; any that is not null afterwards
        // was set by this call.
        menu.bonusButtons = {};
        menu.bonusPanel = nullptr;
        menu.BuildBonusButtons();
        const cWindowContainer& mainMenu = menu.Screen(eMenuScreen_MainMenu);
        EXPECT_EQ(mainMenu.GetChildCount(), size_t(c.first) + size_t(c.second));
        EXPECT_EQ(menu.bonusButtons[0] != nullptr, c.first);
        EXPECT_EQ(menu.bonusButtons[1] != nullptr, c.second);
        EXPECT_EQ(menu.bonusPanel != nullptr, c.first || c.second);
        // Both buttons share one panel, so either file alone brings it, and without files there is
        // none.
        EXPECT_EQ(mainMenu.GetSpriteCount(), size_t(c.first || c.second));
        if (c.second)
        {
            // The second button keeps its own place when it is alone and does not move up into
            // that of the first.
            EXPECT_EQ(menu.bonusButtons[1]->GetX(), 285.0f);
            EXPECT_EQ(menu.bonusButtons[1]->GetY(), 440.0f);
        }
    }
}

// Each screen that shows the player's title and name draws them in the order the language gives.
TEST_F(MenuScreens, EveryTextWithTitleAndNameTakesTheLanguagesOrder)
{
    std::strcpy(world.Profile().name, "Ann");
    const struct
    {
        const char* screen;
        std::function<void()> show;
    } screens[] = {
        {"main menu", [&] { menu.ShowMainMenu(); }},
        {"difficulty", [&] { menu.ShowDifficultyScreen(); }},
        {"ending",
         [&]
         {
             menu.ShowFinalWin();
             // Set after the screen is shown, so the frame is drawn at this time whatever the
             // showing did to the timer.
             menu.endingTimer = 5;
         }},
    };
    for (const auto& s : screens)
    {
        SCOPED_TRACE(s.screen);
        s.show();
        const auto frame = [&](uint8_t nameBeforeTitle)
        {
            // Changed between two drawings of a screen that is not shown again, so the order has
            // to be read when the text is drawn.
            menu.nameBeforeTitle = nameBeforeTitle;
            return world.Renderer().DrawFrame([&] { menu.Draw(); }).pixels;
        };
        // The two frames differ only in this setting, so equal pixels would mean that the screen
        // ignores it. The exact wording is left to the text test below.
        EXPECT_NE(frame(0), frame(1));
    }
}

TEST(MenuTexts, TitleAndNameInTheLanguagesOrder)
{
    cLanguage language;
    cLanguage* shipped = g_Language;
    // The table is empty, so the titles expected below are the ones used when the language has no
    // entry for them.
    g_Language = &language;
    sProfile profile;
    std::strcpy(profile.name, "Ottó");
    EXPECT_EQ(TitleAndName(profile, 0), L"Sir Ottó");
    EXPECT_EQ(TitleAndName(profile, 1), L"Ottó Sir");
    // A new profile has title 0, which gave Sir above; 1 gives Lady.
    profile.title = 1;
    EXPECT_EQ(TitleAndName(profile, 0), L"Lady Ottó");
    // Ten characters at most, and a name without its terminator stops at its eleven bytes.
    std::memcpy(profile.name, "ABCDEFGHIJK", 11);
    EXPECT_EQ(TitleAndName(profile, 1), L"ABCDEFGHIJ Lady");
    // A profile without a name: the title alone, with no space to either side.
    profile.name[0] = '\0';
    EXPECT_EQ(TitleAndName(profile, 0), L"Lady");
    EXPECT_EQ(TitleAndName(profile, 1), L"Lady");
    // Needed before the local table goes out of scope, or the global would point at a dead object
    // for later tests.
    g_Language = shipped;
}

// The result is the share of twelve levels, one bit each, rounded to the nearest whole percent.
// One bit is 8.33 and gives 8, two are 16.67 and give 17, and six give 50. Bits above the lowest
// twelve do not count, so the last mask gives 0.
TEST(MenuTexts, DifficultyCompletion)
{
    const struct
    {
        uint32_t mask;
        int percent;
    } cases[] = {{0, 0}, {1, 8}, {0b11, 17}, {0b111111, 50}, {0xFFF, 100}, {0xFFFFF000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DifficultyCompletion(c.mask), c.percent) << "mask " << c.mask;
}

} // namespace
