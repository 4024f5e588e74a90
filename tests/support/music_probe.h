// Reaches into the music player for the track it has open.
#pragma once

#include "framework/music_player.h"

#include <cstdint>
#include <mutex>
#include <vector>

class cMusicPlayerProbe
{
  public:
    // The bytes of the file the player read for its track; empty before any.
    static std::vector<uint8_t> Track(cMusicPlayer& player)
    {
        std::lock_guard guard(player.decoderLock);
        return {player.stream.data, player.stream.data + player.stream.size};
    }
};
