#include "support/menu_sounds.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "support/wav_bytes.h"

namespace
{

constexpr int16_t kMoveLevel = 100;
constexpr int16_t kSelectLevel = 1000;
constexpr size_t kFrames = 44100; // far longer than any test listens

} // namespace

cMenuSounds::cMenuSounds()
    : folder(std::filesystem::temp_directory_path() / ("dorvek_menu_sounds_" + std::to_string(::getpid()))),
      device(cAudioDevice::OpenCapturing()), sounds(std::make_unique<cSoundManager>(device))
{
    std::filesystem::create_directories(folder);
    const struct
    {
        const char* name;
        int16_t level;
    } tones[] = {{"menu_move", kMoveLevel}, {"menu_select", kSelectLevel}};
    for (const auto& tone : tones)
    {
        const std::string path = (folder / (std::string(tone.name) + ".wav")).string();
        WriteFileBytes(path, CanonicalWav(PcmFormat(1, 44100, 16),
                                          Samples16(std::vector<int16_t>(kFrames, tone.level))));
        sounds->LoadSound(tone.name, path, 1.0f);
    }
    g_SoundManager = sounds.get();
}

cMenuSounds::~cMenuSounds()
{
    g_SoundManager = nullptr;
    sounds.reset();
    std::filesystem::remove_all(folder);
}

sMenuSoundCount cMenuSounds::Heard()
{
    const std::vector<int16_t> frame = device->Capture(1);
    const int level = frame.empty() ? 0 : frame[0];
    return {(level % kSelectLevel) / kMoveLevel, level / kSelectLevel};
}
