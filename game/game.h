#pragma once
// The play-field screen: the application that is current while a stage is played. One object,
// g_Game, made at start-up after the menu and kept for the whole run; it holds every piece of state
// of the stage being played and the fixed sprites, textures and sounds of play. StartLevel loads a
// stage and makes the game current.
//
// Its operations live in the files named for their theme: game.cpp (the object, the entity list,
// accessors), stage_start, capture, game_input, game_update, game_draw, scoring, power_ups,
// stage_end, game_screens and tutorial.

#include "framework/application.h"
#include "framework/geometry.h"
#include "game/achievements.h"
#include "game/entity.h"
#include "game/player.h"
#include "game/popup.h"
#include "game/power_up.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

class cCatapult;
class cEnemyTower;
class cGpuTexture;
class cLevelLoader;
class cSprite;
class cWindowButton;
class cWindowContainer;
struct sCaptureSummary;
struct sLevelDesc;

enum eGameScreen : uint8_t
{
    eGameScreen_Pause = 0,
    eGameScreen_Won = 1,
    eGameScreen_NoLives = 2,
    eGameScreen_TimeUp = 3,
    eGameScreen_Tutorial = 4,
    eGameScreen_ControlChoice = 5,
    eGameScreen_MonsterInfo = 6,
};
constexpr int kGameScreenCount = 7;

// Rows of the win screen.
enum eResultRow : uint8_t
{
    eResultRow_LevelScore = 0,
    eResultRow_Perfect = 1,
    eResultRow_Time = 2,
    eResultRow_Combo = 3,
    eResultRow_LargestCapture = 4,
    eResultRow_Dragons = 5,
    eResultRow_PowerUps = 6,
    eResultRow_Triggers = 7,
    eResultRow_Towers = 8,
};
constexpr int kResultRowCount = 9;
extern const char* const g_ResultLabels[kResultRowCount];

// The field at every stage start, closed: the rectangle (41, 35)-(980, 624).
constexpr sVector2 kFieldCorners[5] = {{41, 35}, {980, 35}, {980, 624}, {41, 624}, {41, 35}};
// Its pixels: x 41-979, y 35-623.
constexpr uint32_t kFieldPixelCount = 939 * 589;

constexpr int kPopupCapacity = 100;
constexpr int kSparkleCount = 100;

class cGame final : public IApplication, public IMarkerField
{
  public:
    cGame();
    ~cGame() override;
    cGame(const cGame&) = delete;
    cGame& operator=(const cGame&) = delete;

    // IApplication
    void Update() override;      // game_update.cpp
    void Draw() override;        // game_draw.cpp
    void HandleInput() override; // game_input.cpp
    void OnChar(uint8_t) override {}

    // IMarkerField
    const std::vector<sVector2>& FieldPoints() const override { return fieldPoints; }
    const std::vector<sPointList>* Zones(int list) const override;
    uint8_t HeldDirectionKey() const override { return heldDirectionKey; }
    void ClearHeldDirectionKey() override { heldDirectionKey = 0; }
    uint8_t IsMouseCaptured() const override { return mouseSteering; }
    void SetMouseCaptured(uint8_t mode) override;                    // game_input.cpp
    void CaptureArea(uint32_t startEdge, uint32_t endEdge) override; // capture.cpp

    // The entity list (game.cpp). AddEntity takes the entity; with addSprite the level's object
    // list takes its sprite too. RemoveEntity only hides a visible tower or black dragon (false);
    // any other entity in the list is deleted, its sprite too when asked, and the last entry takes
    // its place (true).
    void AddEntity(cEntity* entity, bool addSprite);
    bool RemoveEntity(cEntity* entity, bool deleteSprite);
    uint8_t GetTowerCount() const { return towerCount; }
    const std::vector<sPowerUp>& GetPowerUps() const { return powerUps; }
    cSprite* GetParticle(uint32_t index) const;
    void ResetParticles();
    bool IsPlayerDrawing() const;
    sVector2 GetPlayerPosition() const;
    void CountBossEgg();

    // stage_start.cpp
    bool StartLevel(uint8_t level, uint8_t stage);
    void PrepareTargetMask();

    // capture.cpp
    void MarkCapturedPixels(const sVector2* points, uint32_t count);
    uint32_t NearestBorderHit(const sVector2& from, const sVector2& to, sVector2* out) const;
    // Every target pixel captured, or more than 97 % of the field's pixels.
    bool IsStageWon() const;

    // game_draw.cpp
    void DrawParticles();
    void DrawProjectile(const sProjectile& projectile, cGpuTexture* texture);

    // scoring.cpp
    int32_t AddScore(uint32_t points);
    void CheckExtraLife(uint32_t points);
    void AddPopup(ePopupKind kind, float x, float y, const char* text);
    void UpdatePopups();
    void DestroyTower(cEnemyTower* tower, bool byCatapult);

    // power_ups.cpp
    void CollectPowerUp(sPowerUp& record);
    void SpawnPowerUp(const sVector2& position);

    // stage_end.cpp
    void CompleteStage();
    void LoseStage(uint8_t screen);

    // achievements.cpp
    void OnAchievementUnlocked(uint8_t index);

    // game_screens.cpp. OpenScreen makes the game modal with the screen shown and its first button
    // focused, in the hovered look.
    void BuildScreens();
    void OpenScreen(eGameScreen screen);
    void OpenPauseMenu();
    void ClosePauseMenu();
    void CloseMonsterInfo();
    void ShowMonsterInfo(uint8_t page);

    // tutorial.cpp
    void SetTutorialStep(uint8_t step);
    void UpdateTutorial();

    // The state of the stage, public as the game's own parts and its tests share it.
    std::array<std::unique_ptr<cWindowContainer>, kGameScreenCount> screens;
    std::unique_ptr<sLevelDesc> levelDesc;
    std::unique_ptr<cPlayer> player;
    // Closed: the last point repeats the first; edge e (1 <= e < size) joins points e - 1 and e.
    std::vector<sVector2> fieldPoints;
    uint8_t levelNumber = 0; // 0 tutorial, 1-12 regions, 254 bonus
    uint8_t stageNumber = 0;
    uint8_t scriptPage = 255; // monster-info page 0-6 or tutorial step 7-27; 255 none
    uint8_t directionKey = 0;
    uint8_t heldDirectionKey = 0;
    uint8_t mouseReleaseLatch = 0;
    uint8_t modal = 1;
    std::array<sPopup, kPopupCapacity> popups{};
    uint16_t popupCount = 0;
    uint32_t resultCounts[kResultRowCount] = {};
    uint32_t resultPoints[kResultRowCount] = {};
    std::unique_ptr<cGpuTexture> flashTexture;
    std::unique_ptr<cGpuTexture> targetMaskTexture;
    cGpuTexture* bulletTexture = nullptr; // the texture manager's
    std::unique_ptr<cSprite> hudSprite;
    std::unique_ptr<cSprite> deathExplosion;
    std::unique_ptr<cSprite> projectileSprite;
    std::unique_ptr<cSprite> scoreFlashSprite;
    std::unique_ptr<cSprite> destinationCursor;
    cSprite* perfectPicture = nullptr; // screen 1's
    std::array<std::unique_ptr<cSprite>, 10> popupPictures;
    std::array<std::unique_ptr<cSprite>, 2> extraLifeSprites;
    std::unique_ptr<cSprite> markerSprite;
    std::unique_ptr<cSprite> flashSprite;
    std::array<std::unique_ptr<cSprite>, kSparkleCount> sparkles;
    uint32_t activeSparkles = 0;
    std::vector<std::unique_ptr<cEntity>> entities;
    std::vector<sPowerUp> powerUps;
    cWindowButton* tutorialNextButton = nullptr; // screen 4's
    cWindowButton* tutorialPlayButton = nullptr;
    cWindowButton* tutorialMenuButton = nullptr;
    cSprite* tutorialPicture = nullptr;
    std::unique_ptr<cSprite> tutorialHint;
    cSprite* monsterInfoPicture = nullptr; // screen 6's
    std::array<cSprite*, 7> monsterPortraits{};
    cSprite* monsterInfoFrame = nullptr;
    std::vector<std::unique_ptr<cSprite>> explosions;
    sVector2 captureMin{FLT_MAX, FLT_MAX};
    sVector2 captureMax{0, 0};
    sPointList capturedPolygon;
    sPointList tutorialHintPath;
    float tutorialHintFade = 0;
    std::unique_ptr<cLevelLoader> levelLoader;
    cWindowButton* focusedButton = nullptr;
    float timeLeft = 0;
    float countdownBlink = 0;
    float invulnerabilityBlink = 0;
    float invulnerableTime = 0;
    float stageStartGlow = 0;
    float scoreFlashTime = 0;
    float extraLifeTime = 0;
    float sparkleTime = 0;
    float lineBlink = 0;
    float powerUpSpawnTime = 10;
    uint32_t freePixels = 0;
    uint32_t capturedFreePixels = 0;
    uint32_t targetPixels = 0;
    uint32_t capturedTargetPixels = 0;
    uint8_t countdownBlinkRising = 0;
    uint8_t invulnerabilityBlinkRising = 0;
    uint8_t lineBlinkRising = 0;
    uint8_t diedThisStage = 0;
    uint8_t lastMusicTrack = 0;
    uint8_t mouseSteering = 0;
    uint8_t tutorialHintShown = 0;
    std::unique_ptr<cAchievements> achievementTracker;
    uint8_t towerCount = 0;

  private:
    // game.cpp: the constructor's sprites and textures after the marker's.
    void MakeFixedSprites();
    // stage_start.cpp
    void UnloadLevel();
    void CreateObjectEntities();
    void PairTriggerWithCatapult(cSprite* trigger);
    void PlayNewGameTrack();
    // capture.cpp: the steps of CaptureArea.
    void ScoreCapturedArea(float area, sCaptureSummary& summary);
    void CollectCapturedPowerUps(const std::vector<sVector2>& captured, sCaptureSummary& summary);
    void CatchCapturedEntities(const std::vector<sVector2>& captured, sCaptureSummary& summary);
    void ArmCapturedTriggers(const std::vector<sVector2>& captured, sCaptureSummary& summary);
    void CatchCutOffTroopers(sCaptureSummary& summary);
    void FlashCapturedArea(const std::vector<sVector2>& captured);
    void EndCapture();
    // The catapult paired with a trigger, or null.
    cCatapult* CatapultOf(const cSprite* trigger) const;
    bool IsTargeted(const cEnemyTower* tower) const;
};

extern cGame* g_Game;
