// The game over a copy of its run folder in which content is missing or damaged: a level picture
// shows as the striped error texture, a sound or the music is silent, the language file's texts
// are shown as their names, and the stage still starts, draws and takes a capture. Without an audio
// device the services and the game run silent.

#include "framework/language.h"
#include "framework/music_player.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "game/level_desc.h"
#include "platform/audio_device.h"
#include "support/environment_variable.h"
#include "support/frame_clock.h"
#include "support/game_world.h"
#include "support/run_folder_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

enum class eDamage
{
    Missing,
    Empty,
    Scrambled, // every byte changed, the file's length kept
    CutShort,  // half of it, ending inside a 16-bit unit
};

const char* DamageName(eDamage damage)
{
    switch (damage)
    {
    case eDamage::Missing:
        return "missing";
    case eDamage::Empty:
        return "empty";
    case eDamage::Scrambled:
        return "scrambled";
    case eDamage::CutShort:
        return "cut short";
    }
    return "";
}

constexpr eDamage kUnreadable[] = {eDamage::Missing, eDamage::Empty, eDamage::Scrambled};
constexpr eDamage kEveryDamage[] = {eDamage::Missing, eDamage::Empty, eDamage::Scrambled, eDamage::CutShort};

// The game world over a copy of the run folder, with an audio device the test listens to. Files
// the test damages before the world is made are read by the services as the shell makes them;
// pictures and music are read again at every stage start, so those may be damaged in between.
class DamagedContentTest : public ::testing::Test
{
  protected:
    void Damage(const std::string& file, eDamage damage)
    {
        std::vector<uint8_t> bytes = cRunFolderCopy::Original(file);
        switch (damage)
        {
        case eDamage::Missing:
            copy.Remove(file);
            return;
        case eDamage::Empty:
            bytes.clear();
            break;
        case eDamage::Scrambled:
            for (uint8_t& b : bytes)
                b ^= 0xA5;
            break;
        case eDamage::CutShort:
            bytes.resize(bytes.size() / 2 | 1);
            break;
        }
        copy.Rewrite(file, bytes);
    }

    cGame& Game()
    {
        if (!world)
            world.emplace(copy.Path(), audio);
        EXPECT_TRUE(world->IsReady());
        return world->Game();
    }

    // The first region's stage started and played for a second, a strip on its left captured
    // half-way, drawn at its start, at the capture and at the end.
    void PlayFirstStage()
    {
        cGame& game = Game();
        ASSERT_TRUE(game.StartLevel(1, 1));
        cFrameClock clock;
        const auto draw = [&] { world->Renderer().DrawFrame([&] { game.Draw(); }); };
        draw();
        for (int frame = 0; frame < 50; ++frame)
        {
            clock.Step(0.02);
            game.HandleInput();
            game.Update();
            if (frame == 25)
            {
                cPlayer& marker = *game.player;
                marker.line[0] = {100, 35};
                marker.line[1] = {100, 624};
                marker.lineCount = 1;
                marker.drawing = 1;
                game.CaptureArea(1, 3);
                marker.CancelLine();
                draw();
            }
        }
        draw();
    }

    // Whether anything at all is heard in the next second.
    bool Heard()
    {
        const std::vector<int16_t> heard = audio->Capture(44100);
        return std::any_of(heard.begin(), heard.end(), [](int16_t sample) { return sample != 0; });
    }

    cRunFolderCopy copy;
    std::shared_ptr<cAudioDevice> audio = cAudioDevice::OpenCapturing();
    // Goes first: the world leaves the copy before the copy is removed.
    std::optional<cGameWorld> world;
};

bool AnyInstancePlaying()
{
    for (int slot = 0; slot < cSoundManager::kInstanceSlots; ++slot)
        if (!g_SoundManager->IsInstanceStopped(slot))
            return true;
    return false;
}

TEST_F(DamagedContentTest, ALevelPictureThatCannotBeReadShowsTheErrorTextureAndTheStagePlays)
{
    struct sCase
    {
        const char* file;
        bool isCompanion;
    };
    for (const sCase c : {sCase{"textures/level01_1.tga", false}, sCase{"textures/level01_1_b.tga", true}})
        for (eDamage damage : kEveryDamage)
        {
            SCOPED_TRACE(testing::Message() << c.file << " " << DamageName(damage));
            Damage(c.file, damage);
            PlayFirstStage();

            const cGame& game = Game();
            ASSERT_NE(game.levelDesc, nullptr);
            cGpuTexture* errorTexture = g_TextureManager->GetTexture(cTextureManager::kErrorTextureName);
            EXPECT_EQ(game.levelDesc->imageB->texture == errorTexture, c.isCompanion);
            EXPECT_EQ(game.levelDesc->image->texture == errorTexture, !c.isCompanion);
            // The error texture is no picture of the field: nothing of it is counted.
            EXPECT_EQ(game.targetPixels > 0 && game.freePixels > 0, c.isCompanion);
            copy.Restore(c.file);
        }
}

TEST_F(DamagedContentTest, SoundsThatCannotBeReadAreSilentAndTheOthersPlay)
{
    const std::pair<const char*, eDamage> damaged[] = {
        {"player_capture", eDamage::Missing}, {"player_die", eDamage::Empty}, {"tower_destroy", eDamage::Scrambled}};
    for (const auto& [sound, damage] : damaged)
        Damage(std::string("sound/") + sound + ".wav", damage);
    PlayFirstStage();
    for (const auto& [sound, damage] : damaged)
    {
        SCOPED_TRACE(testing::Message() << sound << " " << DamageName(damage));
        EXPECT_EQ(g_SoundManager->CreateInstance(sound), -1);
        g_SoundManager->PlaySound(sound, false);
        EXPECT_FALSE(AnyInstancePlaying());
    }
    g_SoundManager->PlaySound("dragon_fireball", false);
    EXPECT_TRUE(AnyInstancePlaying());
}

TEST_F(DamagedContentTest, GameTracksThatCannotBeReadLeaveTheStageSilent)
{
    ASSERT_TRUE(Game().StartLevel(1, 1));
    ASSERT_TRUE(Heard()) << "the stage's music plays from the copy";
    // A stage plays any one of the three.
    const char* tracks[] = {"sound/music/game1.ogg", "sound/music/game2.ogg", "sound/music/game3.ogg"};
    for (eDamage damage : kUnreadable)
    {
        SCOPED_TRACE(DamageName(damage));
        for (const char* track : tracks)
            Damage(track, damage);
        PlayFirstStage();
        // The music only, not the capture's sound.
        g_SoundManager->StopInstance(-1);
        EXPECT_FALSE(Heard());
        for (const char* track : tracks)
            copy.Restore(track);
    }
    ASSERT_TRUE(Game().StartLevel(1, 1));
    EXPECT_TRUE(Heard()) << "the next stage with its music back plays it";
}

TEST_F(DamagedContentTest, ALanguageFileThatCannotBeReadShowsEveryTextAsItsName)
{
    // "Anonymus" is translated near the file's start, the credits at its end.
    for (eDamage damage : kEveryDamage)
    {
        SCOPED_TRACE(DamageName(damage));
        Damage("data/language.lang", damage);
        cLanguage language;
        language.Load((copy.Path() / "data/language.lang").c_str());
        const bool startKept = damage == eDamage::CutShort;
        EXPECT_EQ(std::wstring(language.Get("Anonymus")), startKept ? L"Anonymous" : L"Anonymus");
        EXPECT_EQ(std::wstring(language.Get("creditsLine11")), L"creditsLine11");
        copy.Restore("data/language.lang");
    }
    // The game made and played without the file.
    Damage("data/language.lang", eDamage::Missing);
    PlayFirstStage();
    EXPECT_EQ(std::wstring(g_Language->Get("Anonymus")), L"Anonymus");
}

TEST(NoAudioDeviceTest, TheServicesAndTheGameRunSilent)
{
    struct sCase
    {
        const char* what;
        const char* driver;
    };
    // SDL's audio does not start; it starts but its device does not open (the disk writer's file
    // cannot be made).
    cEnvironmentVariable diskFile("SDL_DISKAUDIOFILE", "/nonexistent-folder/dorvek-audio.raw");
    for (const sCase c : {sCase{"no audio driver", "dorvek-no-such-driver"}, sCase{"no device opens", "disk"}})
    {
        SCOPED_TRACE(c.what);
        cEnvironmentVariable driver("SDL_AUDIODRIVER", c.driver);
        ASSERT_EQ(cAudioDevice::OpenOutput(), nullptr);
        {
            // The services as the shell makes them, on the machine's output.
            cSoundManager sounds;
            EXPECT_EQ(sounds.GetDevice(), nullptr);
            sounds.LoadSound("player_die", std::string(DORVEK_RUN_DIR) + "/sound/player_die.wav", 1.0f);
            EXPECT_EQ(sounds.CreateInstance("player_die"), -1);
            sounds.PlaySound("player_die", false);
            cSoundManager* shellSounds = g_SoundManager;
            g_SoundManager = &sounds;
            cMusicPlayer music;
            g_SoundManager = shellSounds;
            music.Play(DORVEK_RUN_DIR "/sound/music/menu.ogg", 2);
            music.SetVolume(0.4f);
            EXPECT_FLOAT_EQ(music.GetVolume(), 0.4f);
        }
        cGameWorld world(DORVEK_RUN_DIR, cAudioDevice::OpenOutput());
        ASSERT_TRUE(world.IsReady());
        ASSERT_TRUE(world.Game().StartLevel(1, 1));
        EXPECT_FALSE(AnyInstancePlaying());
    }
}

} // namespace
