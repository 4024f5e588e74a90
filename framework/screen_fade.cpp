/*
 * Drives a blocking loop in which each turn measures the time since the last, moves the colour and
 * the music volume by that share, and then draws one frame. The loop ends on elapsed time and not
 * on frames drawn, so a device that cannot draw does not hold it up. The last turn sets the end
 * values outright.
 */
#include "framework/screen_fade.h"

#include <cstdint>

#include "framework/application.h"
#include "framework/device_reset.h"
#include "framework/music_player.h"
#include "framework/renderer.h"
#include "framework/rounding.h"
#include "framework/timer.h"

int (*g_ReadMusicVolumeOption)() = nullptr;

namespace
{

// Each channel × 255, truncated, low 8 bits, as ARGB.
uint32_t PackArgb(const sColour& c)
{
    // Truncation makes 0.5 (127.5) into 127, or 0x7F, and 1.0 into 255.
    const auto channel = [](float v) { return static_cast<uint32_t>(static_cast<int>(v * 255.0f)) & 0xFF; };
    return channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

float MusicOptionLevel()
{
    return static_cast<float>(g_ReadMusicVolumeOption ? g_ReadMusicVolumeOption() : 100) / 100.0f;
}

// One frame of the fade; nothing is drawn while the device cannot draw.
void DrawTurn(uint32_t colour)
{
    cRenderer* renderer = cRenderer::Get();
    if (BeginFrameResettingDevice() != eGpuResult::Ok)
        return;
    if (g_CurrentApp)
        g_CurrentApp->Draw();
    const float scale = renderer->GetScale();
    // The viewport is measured in back-buffer pixels but rectangles are drawn in design units,
    // hence the division: 800 pixels at scale 0.78125 are 1024 units.
    renderer->DrawFilledRect(0, 0, RoundHalfAway(static_cast<float>(renderer->GetViewportWidth()) / scale),
                             RoundHalfAway(static_cast<float>(renderer->GetViewportHeight()) / scale),
                             colour);
    renderer->EndFrame();
}

} // namespace

void FadeScreen(const sColour& from, const sColour& to, float seconds, float music)
{
    g_Timer->Reset();
    const sColour difference{to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    sColour current = from;
    float volume = g_MusicPlayer ? g_MusicPlayer->GetVolume() : 0.0f;
    float step = 0.0f;
    const float ceiling = MusicOptionLevel();
    if (music < 0.0f)
    {
        // Volume change per second: fading out from 0.8 over 2 seconds gives -0.4. A fade-out
        // starts at the player's present volume, a fade-in at 0.
        step = -volume / seconds;
    }
    else if (music > 0.0f)
    {
        volume = 0.0f;
        step = ceiling / seconds;
    }
    float elapsed = 0.0f;
    // With a time of zero or less the body never runs, so nothing is drawn and the volume is not
    // set.
    while (elapsed < seconds)
    {
        g_Timer->Update();
        const float dt = g_Timer->GetDelta();
        elapsed += dt;
        if (elapsed >= seconds)
        {
            current = to;
        }
        else
        {
            // Stepping by time keeps the pace independent of the frame rate: 0.05 seconds of a 0.5
            // second fade moves each channel a tenth of its whole difference.
            const float share = dt / seconds;
            current.r += share * difference.r;
            current.g += share * difference.g;
            current.b += share * difference.b;
            current.a += share * difference.a;
        }
        if (music != 0.0f && g_MusicPlayer)
        {
            volume += step * dt;
            if (volume < 0.0f)
                volume = 0.0f;
            if (music > 0.0f && volume > ceiling)
                volume = ceiling;
            // Float sums of the deltas may stop a hair short of the end value.
            if (elapsed >= seconds)
                volume = music < 0.0f ? 0.0f : ceiling;
            g_MusicPlayer->SetVolume(volume);
        }
        DrawTurn(PackArgb(current));
    }
}
