/*
 * Writes two constant tones as WAV files, loads them into its own sound manager and makes that the
 * global one. Heard takes one captured frame and reads both counts from its level, as digits of
 * one number.
 */
#include "support/menu_sounds.h"

#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/wav_bytes.h"

namespace
{

constexpr int16_t kMoveLevel = 100;
constexpr int16_t kSelectLevel = 1000;
constexpr size_t kFrames = 44100; // far longer than any test listens

} // namespace

cMenuSounds::cMenuSounds()
    : folder("dorvek_menu_sounds"), device(cAudioDevice::OpenCapturing()),
      sounds(std::make_unique<cSoundManager>(device)), previous(g_SoundManager)
{
    const struct
    {
        const char* name;
        int16_t level;
    } tones[] = {{"menu_move", kMoveLevel}, {"menu_select", kSelectLevel}};
    for (const auto& tone : tones)
    {
        const std::string path = (folder.Path() / (std::string(tone.name) + ".wav")).string();
        WriteFileBytes(path, CanonicalWav(PcmFormat(1, 44100, 16),
                                          Samples16(std::vector<int16_t>(kFrames, tone.level))));
        sounds->LoadSound(tone.name, path, 1.0f);
    }
    g_SoundManager = sounds.get();
}

cMenuSounds::~cMenuSounds()
{
    // The global goes back first, so it never points at a destroyed manager.
    g_SoundManager = previous;
    sounds.reset();
}

sMenuSoundCount cMenuSounds::Heard()
{
    const std::vector<int16_t> frame = device->Capture(1);
    const int level = frame.empty() ? 0 : frame[0];
    // Two moves and three selects give 3200: 200 / 100 = 2 and 3200 / 1000 = 3. Ten moves would
    // read as one select.
    return {(level % kSelectLevel) / kMoveLevel, level / kSelectLevel};
}
