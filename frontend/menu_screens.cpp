/*
 * Builds the menu's screens and message boxes from tables of positions, texture corners and
 * handlers, and ties the buttons together for keyboard focus. BuildScreens makes the containers
 * first, fills them through the Build helpers, calls LinkButtons once the buttons exist, and makes
 * the boxes last. BuildBonusButtons adds to the main menu, so it must run after BuildScreens.
 * LinkButtons fetches buttons by their index within a screen, so the order of the AddButton calls
 * is part of the contract between the helpers and the links.
 */
#include "frontend/menu.h"

#include "framework/language.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/menu_handlers.h"

#include <cstdio>

// Keys for the language lookup, indexed by difficulty. The chooser's captions and the difficulty
// screen's rows both use them, and the latter pairs index d with completedMask[d], so the order
// must not change.
const char* const g_DifficultyNames[4] = {"Easy", "Normal", "Hard", "Impossible"};
// Language keys as well; index 0 belongs to data/bonus1.lvl, index 1 to data/bonus2.lvl.
const char* const g_BonusLevelNames[kBonusLevelCount] = {"The Pentagram", "The Spiral Maze"};

namespace
{

// One state's picture: a texture and the top-left texel of the button's rectangle in it.
struct sPicture
{
    const char* texture = nullptr; // none: the state shows only its caption
    float u = 0, v = 0;
};

struct sButtonSpec
{
    int x, y, width, height;
    sPicture normal, hover;
    tButtonCallback handler;
};

// A null name gives a null texture without asking the texture manager. Screens without a picture
// and button states without one rely on this.
cGpuTexture* Texture(const char* name)
{
    return name ? g_TextureManager->GetTexture(name) : nullptr;
}

// The disabled look takes the normal texture at the corner (0, 0).
cWindowButton* AddButton(cWindowContainer& screen, const sButtonSpec& spec, const sPicture& pressed = {})
{
    // Only the toggling buttons (the full screen check box and the difficulty rows) give a pressed
    // picture; for the others the pressed texture is null.
    auto* button =
        new cWindowButton(spec.x, spec.y, spec.width, spec.height, nullptr, Texture(spec.normal.texture),
                          Texture(spec.hover.texture), Texture(pressed.texture), spec.normal.u, spec.normal.v,
                          spec.hover.u, spec.hover.v, pressed.u, pressed.v, 0, 0);
    button->callback = spec.handler;
    // The order of these calls gives a button its index in the screen, which LinkButtons uses. A
    // new button belongs after the existing ones, or the indexes there must be changed too.
    screen.AddChild(button);
    return button;
}

// A frame of a picture (from its texel corner), centred on a point.
cSprite* AddSprite(cWindowContainer& screen, const char* texture, int width, int height, float sourceX,
                   float sourceY, float centreX, float centreY)
{
    auto* sprite = new cSprite();
    sprite->texture = g_TextureManager->GetTexture(texture);
    sprite->frameWidth = width;
    sprite->frameHeight = height;
    sprite->sourceX = sourceX;
    sprite->sourceY = sourceY;
    // The position is the centre, not the corner: the options' heading, 340 by 50 at (770, 276),
    // covers x 600 to 940 and y 251 to 301.
    sprite->position = {centreX, centreY};
    // Comes after the texture, sizes and source corner are set, as with the other sprites built in
    // this file.
    sprite->CreateDeviceObjects();
    screen.AddSprite(sprite);
    return sprite;
}

void SetCaption(cWindowButton& button, const char* languageKey, uint8_t fontSlot)
{
    button.SetTextW(g_Language->Get(languageKey));
    button.SetFont(fontSlot, cWindowButton::kAllStates);
    button.SetTextColour(kMenuRed, cWindowButton::kAllStates);
}

// Buttons cut from the atlases.
constexpr const char* kButtons = "buttons.tga";
constexpr const char* kOptions = "buttons_options.tga";
// These pairs hold corners only; the size comes from the button that uses them. The hover picture
// lies one button height below the normal one (48 for OK, 40 for Back), except for the round OK,
// where it lies one width of 64 to the right.
constexpr sPicture OkNormal{kButtons, 359, 0}, OkHover{kButtons, 359, 48};
constexpr sPicture RoundOkNormal{kButtons, 359, 224}, RoundOkHover{kButtons, 423, 224};
constexpr sPicture BackNormal{kButtons, 359, 829}, BackHover{kButtons, 359, 869};
constexpr sPicture MinusNormal{kOptions, 40, 0}, MinusHover{kOptions, 40, 48};
constexpr sPicture PlusNormal{kOptions, 0, 0}, PlusHover{kOptions, 0, 48};

// The main menu's rows are 42 high, 3 texels into the atlas's 48-texel strips.
void BuildMainMenu(cWindowContainer& screen)
{
    struct
    {
        // Continue and New game share y 335 because they take the same place in the column. The
        // hover strip lies 288 texels below the normal one, as 51 and 339 for Options, but only 48
        // below for New game. The order of the rows must match the eMainMenuButton_ indexes.
        int y;
        float normalV, hoverV;
        tButtonCallback handler;
    } const rows[] = {
        {335, 3, 291, OnMainContinue},       {335, 928, 976, OnMainNewGame},
        {377, 51, 339, OnMainOptions},       {419, 99, 387, OnMainHighScores},
        {461, 243, 531, OnMainAchievements}, {503, 147, 435, OnMainDifficulty},
        {545, 195, 483, OnMainExit},
    };
    for (const auto& row : rows)
        AddButton(screen,
                  {604, row.y, 340, 42, {kButtons, 0, row.normalV}, {kButtons, 0, row.hoverV}, row.handler});
}

// LinkButtons counts on this order: OK is 0, then music - and +, then effects - and +. The check
// box is returned instead, so that it can be kept as fullScreenBox.
cWindowButton* BuildOptions(cWindowContainer& screen)
{
    AddButton(screen, {834, 522, 117, 48, OkNormal, OkHover, OnOptionsOk});
    AddButton(screen, {794, 364, 40, 48, MinusNormal, MinusHover, OnMusicVolumeDown});
    AddButton(screen, {887, 364, 40, 48, PlusNormal, PlusHover, OnMusicVolumeUp});
    AddButton(screen, {794, 412, 40, 48, MinusNormal, MinusHover, OnEffectsVolumeDown});
    AddButton(screen, {887, 412, 40, 48, PlusNormal, PlusHover, OnEffectsVolumeUp});
    // The pressed picture is the hover picture, so a ticked box looks the same as a hovered one.
    cWindowButton* fullScreen =
        AddButton(screen, {794, 460, 40, 48, {kOptions, 80, 0}, {kOptions, 80, 48}, OnFullscreenCheckbox},
                  {kOptions, 80, 48});
    fullScreen->toggle = 1;
    AddSprite(screen, kButtons, 340, 50, 0, 576, 770, 276);
    AddSprite(screen, kButtons, 340, 150, 0, 775, 692, 437);
    return fullScreen;
}

void BuildHighScores(cWindowContainer& screen)
{
    AddButton(screen, {834, 522, 117, 48, OkNormal, OkHover, OnHighScoresOk});
    AddButton(screen, {604, 532, 180, 32, {kButtons, 557, 840}, {kButtons, 557, 872}, OnHallOfFameOpen});
    AddSprite(screen, kButtons, 340, 46, 0, 627, 770, 276);
    AddSprite(screen, "high_scores.tga", 286, 170, 0, 0, 776, 437);
}

cSprite* BuildOnlineHall(cWindowContainer& screen)
{
    AddButton(screen, {643, 513, 117, 48, OkNormal, OkHover, OnHallOfFameBack});
    AddButton(screen, {265, 521, 180, 32, {kButtons, 557, 776}, {kButtons, 557, 808}, OnHallOfFameNext});
    return AddSprite(screen, kButtons, 340, 50, 557, 192, 512, 238);
}

// Two columns of six icons.
void BuildAchievements(cWindowContainer& screen, std::array<cSprite*, 12>& icons)
{
    AddButton(screen, {822, 656, 117, 48, OkNormal, OkHover, OnBackToMainMenu});
    // Icon 7, for example, is the second of the right column: centre (575, 328), source x 448. The
    // icons are cut from row 768 of the texture, just below the 768 rows that the screen's own
    // picture takes.
    for (int i = 0; i < 12; ++i)
        icons[i] = AddSprite(screen, "achievements.tga", 64, 64, float(64 * i), 768,
                             float(161 + 414 * (i / 6)), float(254 + 74 * (i % 6)));
}

// The difficulty rows only show which difficulty is chosen: they stay disabled.
void BuildDifficulty(cWindowContainer& screen, std::array<cWindowButton*, 4>& rows)
{
    AddButton(screen, {830, 513, 64, 64, RoundOkNormal, RoundOkHover, OnDifficultyOk});
    AddButton(screen, {717, 469, 110, 46, {kButtons, 359, 288}, {kButtons, 359, 335}, OnChangeDifficulty});
    for (int d = 0; d < 4; ++d)
    {
        // The rows get neither handler nor caption. DrawDifficultyTexts writes the name and
        // percentage at offsets from the row's position, so moving a row moves its texts: row 2
        // lies at y 418 and its texts are placed at y 428.
        cWindowButton* row = AddButton(
            screen, {677, 376 + 21 * d, 191, 19, {"profile_field_1.tga"}, {"profile_field_2.tga"}, nullptr},
            {"profile_field_3.tga"});
        row->toggle = 1;
        row->SetFont(1, cWindowButton::kAllStates);
        row->SetTextColour(kMenuRed, cWindowButton::kAllStates);
        // Added to the flags rather than assigned, so that those the button already has are kept.
        row->flags |= kWindowDisabled;
        rows[d] = row;
    }
}

void BuildChooser(cWindowContainer& screen, std::array<cWindowButton*, 4>& buttons)
{
    for (int i = 0; i < 4; ++i)
    {
        // Without a normal picture only the caption shows until the mouse or focus reaches the
        // button. All four share one handler, and their place in the array is the difficulty's
        // index.
        buttons[i] =
            AddButton(screen, {416, 346 + 30 * i, 200, 28, {}, {"button_white2.tga"}, OnDifficultyButton});
        SetCaption(*buttons[i], g_DifficultyNames[i], 0);
    }
}

// Sets a's neighbour only. Calls that pass 1 instead also set the way back, from b to a in the
// opposite direction.
void Link(cWindowButton* a, cWindowButton* b, int direction)
{
    cWindowButton::Link(a, b, direction, 0);
}

// Each other's left and right neighbour.
void LinkSideways(cWindowButton* a, cWindowButton* b)
{
    // Both calls are needed: the first sets a's left and b's right, the second a's right and b's
    // left. Either key then moves between the two buttons.
    cWindowButton::Link(a, b, kLeft, 1);
    cWindowButton::Link(a, b, kRight, 1);
}

} // namespace

void cMenu::BuildScreens()
{
    background = std::make_unique<cSprite>();
    background->frameWidth = 1024;
    background->frameHeight = 768;
    background->position = {512, 384};
    background->texture = g_TextureManager->GetTexture("menu.tga");
    background->CreateDeviceObjects();

    // Screen pictures; the screens without one lie straight on the background.
    struct
    {
        // The rows follow the order of eMenuScreen, as one index picks both the row and the
        // screen. A row missing at the end would still compile and give a screen of zero size
        // without a picture.
        int x, y, width, height;
        const char* texture;
    } const panels[kMenuScreenCount] = {
        {0, 0, 0, 0, nullptr},
        {0, 0, 0, 0, nullptr},
        {0, 0, 0, 0, nullptr},
        {0, kStoryScreenY, 820, 512, "story.tga"},
        {0, 0, 1024, 768, "achievements.tga"},
        {0, 0, 0, 0, nullptr},
        {0, 0, 1024, 768, "map.tga"},
        {0, 0, 1024, 768, "final_win.tga"},
        {322, 256, 380, 256, "messageBox.tga"},
        {0, kStoryScreenY, 820, 512, "story.tga"},
    };
    for (int s = 0; s < kMenuScreenCount; ++s)
    {
        const auto& panel = panels[s];
        screens[s] = std::make_unique<cWindowContainer>(panel.x, panel.y, panel.width, panel.height,
                                                        Texture(panel.texture));
        // Hidden until the start-up sequence shows the first screen, so nothing answers before.
        screens[s]->flags = kWindowHidden;
    }

    BuildMainMenu(*screens[eMenuScreen_MainMenu]);
    fullScreenBox = BuildOptions(*screens[eMenuScreen_Options]);
    BuildHighScores(*screens[eMenuScreen_HighScores]);
    hallTitle = BuildOnlineHall(*screens[eMenuScreen_OnlineHall]);
    BuildAchievements(*screens[eMenuScreen_Achievements], achievementIcons);
    BuildDifficulty(*screens[eMenuScreen_Difficulty], difficultyRows);
    AddButton(*screens[eMenuScreen_WorldMap], {851, 0, 172, 40, BackNormal, BackHover, OnMapBack});
    BuildRegionOverlays();
    AddButton(*screens[eMenuScreen_FinalWin], {851, 0, 172, 40, BackNormal, BackHover, OnFinalScreenOk});
    BuildChooser(*screens[eMenuScreen_DifficultyChooser], chooserButtons);
    AddButton(*screens[eMenuScreen_Story], {647, 507, 64, 64, RoundOkNormal, RoundOkHover, OnStoryClose});

    // Must come after the helpers above, because it reads fullScreenBox, chooserButtons and the
    // buttons of the filled screens.
    LinkButtons();

    struct
    {
        uint8_t twoButtons;
        const char* text;
        tButtonCallback handler;
    } const boxSpecs[kMenuBoxCount] = {
        {1, "Are you sure you want to exit?", OnExitConfirm},
        {1, "Do you want to start the tutorial first?", OnTutorialQuestion},
        {0, "Try to complete the levels on other difficulties for more challenge!", OnDifficultyHintOk},
    };
    for (int b = 0; b < kMenuBoxCount; ++b)
    {
        boxes[b] = std::make_unique<cWindowMessageBox>(boxSpecs[b].twoButtons);
        boxes[b]->SetText(g_Language->Get(boxSpecs[b].text));
        boxes[b]->SetCallback(boxSpecs[b].handler);
    }
    for (auto& box : boxes)
    {
        box->style.fontSlot = 0;
        box->style.colour = kMenuRed;
        // Draw and HitTestWidgets go through all boxes without asking which is open, so a box has
        // to start hidden. Unlike the screens' flags above, the box's existing ones are kept.
        box->flags |= kWindowHidden;
    }
}

void cMenu::LinkButtons()
{
    const auto button = [this](eMenuScreen screen, size_t index) { return ScreenButton(screen, index); };

    // Continue is linked when the main menu is shown, in place of New game.
    cWindowButton* newGame = button(eMenuScreen_MainMenu, eMainMenuButton_NewGame);
    cWindowButton* options = button(eMenuScreen_MainMenu, eMainMenuButton_Options);
    cWindowButton* highScores = button(eMenuScreen_MainMenu, eMainMenuButton_HighScores);
    cWindowButton* achievements = button(eMenuScreen_MainMenu, eMainMenuButton_Achievements);
    cWindowButton* difficulty = button(eMenuScreen_MainMenu, eMainMenuButton_Difficulty);
    cWindowButton* exit = button(eMenuScreen_MainMenu, eMainMenuButton_Exit);
    Link(newGame, options, kDown);
    cWindowButton::Link(options, highScores, kDown, 1);
    Link(options, newGame, kUp);
    cWindowButton::Link(highScores, achievements, kDown, 1);
    cWindowButton::Link(achievements, difficulty, kDown, 1);
    // No link leads down from Exit or up from New game here, so this column has two ends, unlike
    // the chooser's.
    cWindowButton::Link(difficulty, exit, kDown, 1);

    // The options' links are not all symmetric: Up from music - goes to OK, Down from OK to music +.
    cWindowButton* ok = button(eMenuScreen_Options, 0);
    cWindowButton* musicDown = button(eMenuScreen_Options, 1);
    cWindowButton* musicUp = button(eMenuScreen_Options, 2);
    cWindowButton* effectsDown = button(eMenuScreen_Options, 3);
    cWindowButton* effectsUp = button(eMenuScreen_Options, 4);
    // One way only: Down from OK belongs to music +, which is linked both ways below.
    Link(musicDown, ok, kUp);
    cWindowButton::Link(musicDown, effectsDown, kDown, 1);
    LinkSideways(musicDown, musicUp);
    cWindowButton::Link(musicUp, ok, kUp, 1);
    cWindowButton::Link(musicUp, effectsUp, kDown, 1);
    LinkSideways(effectsDown, effectsUp);
    cWindowButton::Link(effectsDown, fullScreenBox, kDown, 1);
    // Both ways, so Up from OK returns to effects +. The check box's Down link to OK is one way
    // for that reason; a way back would replace this one.
    cWindowButton::Link(effectsUp, ok, kDown, 1);
    Link(fullScreenBox, ok, kDown);
    cWindowButton::Link(fullScreenBox, ok, kRight, 1);

    LinkSideways(button(eMenuScreen_HighScores, 0), button(eMenuScreen_HighScores, 1));
    LinkSideways(button(eMenuScreen_OnlineHall, 0), button(eMenuScreen_OnlineHall, 1));

    cWindowButton* difficultyOk = button(eMenuScreen_Difficulty, 0);
    cWindowButton* change = button(eMenuScreen_Difficulty, 1);
    cWindowButton::Link(difficultyOk, change, kUp, 1);
    // One way: OK gets no link to the left, and Up is its way back to the change button.
    Link(change, difficultyOk, kRight);

    // The chooser's rows wrap round at both ends.
    for (int i = 0; i < 4; ++i)
        cWindowButton::Link(chooserButtons[i], chooserButtons[(i + 1) % 4], kDown, 1);
}

// The main menu's own rows must be there already, so that the bonus buttons come after them and
// leave their indexes as they are.
void cMenu::BuildBonusButtons()
{
    cWindowContainer& mainMenu = *screens[eMenuScreen_MainMenu];
    for (int i = 0; i < kBonusLevelCount; ++i)
    {
        char path[32];
        std::snprintf(path, sizeof path, "data/bonus%d.lvl", i + 1);
        // Opened only to learn whether the level exists; nothing is read. A missing file leaves
        // its slot alone, and the other button keeps its place: with only the second file, its
        // button still stands at x 285.
        FILE* file = std::fopen(path, "r");
        if (!file)
            continue;
        std::fclose(file);
        bonusButtons[i] =
            AddButton(mainMenu, {105 + 180 * i, 440, 170, 64, {}, {"button_white.tga"}, OnBonusLevel});
        SetCaption(*bonusButtons[i], g_BonusLevelNames[i], 0);
    }
    // With neither level there is no panel, and DrawMainMenuTexts then leaves out the title too.
    // The test names both slots, so it has to follow kBonusLevelCount.
    if (!bonusButtons[0] && !bonusButtons[1])
        return;
    // Added after the buttons, but a container draws its sprites first: the panel lies under them.
    bonusPanel = new cSprite();
    bonusPanel->texture = g_TextureManager->GetTexture("messageBox.tga");
    // The title is placed from the frame size, which is the texture's whole size.
    bonusPanel->frameWidth = int32_t(bonusPanel->texture->GetWidth());
    bonusPanel->frameHeight = int32_t(bonusPanel->texture->GetHeight());
    // This is the panel's centre; DrawMainMenuTexts goes back half a frame to find the corner. A
    // frame 400 wide would start at x 150 and have its title at x 344.
    bonusPanel->position = {350, 410};
    bonusPanel->CreateDeviceObjects();
    mainMenu.AddSprite(bonusPanel);
}
