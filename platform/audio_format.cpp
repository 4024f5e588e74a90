/*
 * Guards the mixer against layouts its sample reader cannot handle.
 */
#include "platform/audio_format.h"

bool IsPlayableFormat(const sAudioFormat& format)
{
    if (format.formatTag != kAudioFormatPcm)
        return false;
    if (format.channels != 1 && format.channels != 2)
        return false;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return false;
    if (format.samplesPerSec < kAudioMinRate || format.samplesPerSec > kAudioMaxRate)
        return false;
    // The mixer steps by blockAlign but reads by channels and bits, so they must agree: 2 channels
    // of 16 bits need 4.
    return format.blockAlign == format.channels * format.bitsPerSample / 8;
}

sAudioFormat StereoPcm16(uint32_t rate)
{
    return sAudioFormat{kAudioFormatPcm, 2, rate, rate * 4, 4, 16};
}
