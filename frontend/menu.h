#pragma once
// The menu: the application that is current from start-up until a stage is played, and again
// whenever play leaves the game. One object, g_Menu, made by the shell before the game object and
// deleted at shutdown. It owns ten screens of which normally one is visible (the online hall of
// fame, the difficulty chooser and the story open over another), three message boxes, the
// background, the world map's pictures and the state of the splash, the map's capture animation
// and the ending.
//
// Its operations live in the files named for their theme: menu.cpp (the object and its update),
// menu_input, menu_draw, menu_screens (building the screens), world_map, menu_settings (switching
// screens), menu_flow (into and out of play), halls_of_fame and splash_story_ending.

#include "framework/application.h"
#include "framework/geometry.h"
#include "frontend/map_regions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cSprite;
class cWindowButton;
class cWindowContainer;
class cWindowMessageBox;
struct sLeaderboardRow;
struct sProfile;

enum eMenuScreen : uint8_t
{
    eMenuScreen_MainMenu = 0,
    eMenuScreen_Options = 1,
    eMenuScreen_HighScores = 2,
    eMenuScreen_OnlineHall = 3,
    eMenuScreen_Achievements = 4,
    eMenuScreen_Difficulty = 5,
    eMenuScreen_WorldMap = 6,
    eMenuScreen_FinalWin = 7,
    eMenuScreen_DifficultyChooser = 8,
    eMenuScreen_Story = 9,
};
constexpr int kMenuScreenCount = 10;

enum eMenuBox : uint8_t
{
    eMenuBox_Exit = 0,           // yes / no
    eMenuBox_Tutorial = 1,       // yes / no
    eMenuBox_DifficultyHint = 2, // ok
};
constexpr int kMenuBoxCount = 3;

// The main menu's buttons, in the order they are added: other screens reach them by it.
enum eMainMenuButton : uint8_t
{
    eMainMenuButton_Continue = 0,
    eMainMenuButton_NewGame = 1,
    eMainMenuButton_Options = 2,
    eMainMenuButton_HighScores = 3,
    eMainMenuButton_Achievements = 4,
    eMainMenuButton_Difficulty = 5,
    eMainMenuButton_Exit = 6,
};

enum eSplashState : uint8_t
{
    eSplashState_NotYet = 0,  // before the first splash, and while a splash fades in
    eSplashState_Holding = 1, // a typed character ends the hold
    eSplashState_Over = 2,
};

// The page of the online hall of fame.
enum eHallOfFameMode : uint8_t
{
    eHallOfFameMode_Global = 0,
    eHallOfFameMode_AroundUser = 1,
    eHallOfFameMode_Friends = 2,
};

// One row of the local high scores.
struct sHighScoreRow
{
    char name[12] = {}; // zero-terminated, at most 10 characters; empty in an empty row
    uint32_t score = 0;
};

// One row of the online hall of fame.
struct sOnlineScoreRow
{
    int32_t rank = 0;
    wchar_t name[64] = {}; // at most 63 characters, zero-terminated
    int32_t score = 0;
};

constexpr int kHighScoreRowCount = 8;
constexpr int kOnlineRowCount = 12;
constexpr int kBonusLevelCount = 2;
constexpr uint8_t kNoRegion = 255;

// Every menu text is drawn in this dark red unless said otherwise.
constexpr uint32_t kMenuRed = 0xFF930101;
// The top of the two panels that open over the map and the high scores (the story, the online hall).
constexpr int kStoryScreenY = 128;

// The language names of the four difficulties and of the two bonus levels.
extern const char* const g_DifficultyNames[4];
extern const char* const g_BonusLevelNames[kBonusLevelCount];

// One progress marker of a world-map region, as it is drawn.
struct sMapMarker
{
    cSprite* sprite;
    sVector2 position;
    float scale;
};

// "Sir Name", or "Name Sir" in a language that puts the name first.
std::wstring TitleAndName(const sProfile& profile, uint8_t nameBeforeTitle);
// A difficulty's completion in percent: 8.333333 for each level completed, rounded.
int DifficultyCompletion(uint32_t completedMask);
// Switches the renderer to the mode of the full-screen option (a device reset: the caller releases
// and restores the device objects around it where they exist). A switch the machine refuses leaves
// the program in its window, and the option is set to say so: false then.
bool ApplyFullScreenOption();

class cMenu final : public IApplication
{
  public:
    cMenu();
    ~cMenu() override;
    cMenu(const cMenu&) = delete;
    cMenu& operator=(const cMenu&) = delete;

    // IApplication
    void Update() override;      // menu.cpp
    void Draw() override;        // menu_draw.cpp
    void HandleInput() override; // menu_input.cpp
    void OnChar(uint8_t character) override; // menu_input.cpp

    // menu.cpp
    // A button (or none) takes the keyboard focus and, unless disabled, the hovered look; every
    // other button loses a hovered look the pointer does not give it (DimOtherHovers).
    void SetFocus(cWindowButton* button);
    // Only the focus and a button under the pointer keep the hovered look: one left lit when its
    // screen was last left (a bonus level's button keeps its look into play) would shine beside
    // the focus of the screen shown now until the mouse moved.
    void DimOtherHovers();
    // Called once, after the first screen has been chosen.
    void OnFirstUpdate() {}
    cWindowContainer& Screen(eMenuScreen screen) const { return *screens[screen]; }
    cWindowMessageBox& Box(eMenuBox box) const { return *boxes[box]; }
    bool IsVisible(eMenuScreen screen) const;
    bool IsVisibleAndEnabled(eMenuScreen screen) const;
    // The hidden flag of all ten screens is set; the boxes are not touched.
    void HideAllScreens();
    // The button at a place among a screen's children (the first is the one a screen focuses).
    cWindowButton* ScreenButton(eMenuScreen screen, size_t index) const;

    // menu_screens.cpp
    void BuildScreens();
    void LinkButtons();
    void BuildBonusButtons();

    // world_map.cpp
    void BuildRegionOutlines();
    void BuildRegionOverlays();
    bool IsRegionAvailable(uint8_t region) const;
    void NavigateMap(uint8_t key);
    void ShowMap(uint8_t region);
    // The first open region whose outline holds the point, or kNoRegion.
    uint8_t RegionAt(int x, int y) const;
    void UpdateCaptureAnimation(float dt);
    // A completed region's stage markers, or the next-level marker of one not completed yet.
    std::vector<sMapMarker> MarkersOf(uint8_t region) const;
    void DrawMapMarkers();

    // menu_settings.cpp
    void ShowMainMenu();
    void ShowOptions();
    void ShowAchievements();
    void ShowDifficultyScreen();
    void ShowDifficultyChooser();

    // halls_of_fame.cpp
    // The local table, built anew from every profile's totals.
    void ShowHighScores();
    // Over the local table: the global page (next false) or the page after the one shown. The
    // current profile's best total is uploaded first and the page's rows asked for.
    void ShowOnlineHallOfFame(bool next);
    // One downloaded row of the page shown; the platform hands them in at any frame.
    void AddOnlineScoreRow(const sLeaderboardRow& row);
    void DrawHighScoreRows();
    void DrawOnlineRows();

    // splash_story_ending.cpp
    // The first update: the splashes, the menu music, the main menu and the fade into it.
    void RunStartUpSequence();
    // Blocks: a full-screen picture faded in, held (a typed character ends the hold) and faded out.
    void ShowSplash(const char* textureName, float fadeSeconds, float holdSeconds);
    // Opens the story panel over the map with a copy of the text; null does nothing.
    void ShowStory(const wchar_t* text);
    void CloseStory();
    void ShowFinalWin();
    void UpdateEnding(float dt);
    void DrawEnding();

    // The menu's state, public as its parts and its tests share it.
    std::array<std::unique_ptr<cWindowContainer>, kMenuScreenCount> screens;
    std::array<std::unique_ptr<cWindowMessageBox>, kMenuBoxCount> boxes;
    cWindowButton* fullScreenBox = nullptr; // the options screen's
    // The map screen's; null where the picture is missing.
    std::array<cSprite*, kMapRegionCount> regionOverlays{};
    // The main menu's; null where the bonus file is missing.
    std::array<cWindowButton*, kBonusLevelCount> bonusButtons{};
    std::array<cWindowButton*, 4> chooserButtons{}; // by difficulty
    uint8_t afterFinal = 0;
    std::array<sOnlineScoreRow, kOnlineRowCount> onlineRows{};
    uint8_t rowCount = 0;
    std::array<sHighScoreRow, kHighScoreRowCount> highScoreRows{};
    std::array<sPointList, kMapRegionCount> outlines{};
    std::array<cWindowButton*, 4> difficultyRows{}; // the difficulty screen's
    cWindowButton* focus = nullptr;
    std::unique_ptr<cSprite> splashSprite; // only while a splash runs
    std::unique_ptr<cSprite> background;
    cSprite* bonusPanel = nullptr; // the main menu's; null without bonus levels
    std::unique_ptr<cSprite> markerCaptured;
    std::unique_ptr<cSprite> markerPerfect;
    std::unique_ptr<cSprite> markerNext;
    cSprite* hallTitle = nullptr;                // the online hall's
    std::array<cSprite*, 12> achievementIcons{}; // the achievements screen's
    float endingTimer = 0;
    float scrollY = 0;
    std::optional<std::wstring> story;
    float captureTimer = 0;
    uint8_t animatedRegion = kNoRegion;
    sVector2 bboxMin;
    sVector2 bboxMax;
    uint8_t magicPowderPending = 0;
    uint8_t hofMode = eHallOfFameMode_Global;
    uint8_t splashState = eSplashState_NotYet;
    uint8_t selectedRegion = 0;
    uint8_t nameBeforeTitle = 0;
};

extern cMenu* g_Menu;
