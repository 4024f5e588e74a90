// Writes pictures read back from the GPU as PNG files, to look at what a test or a tool drew.
#pragma once

#include "platform/gpu.h"

// 8-bit RGB, uncompressed. False when the file cannot be written.
bool WritePng(const char* path, const sGpuPixels& picture);
// Writes a frame as build/frames/<name>.png (the build folder holds the run folder), for a person to
// look at what a test drew. False when the file cannot be written.
bool WriteFramePng(const char* name, const sGpuPixels& picture);
