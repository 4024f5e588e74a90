// Writes pictures read back from the GPU as PNG files, to look at what a test or a tool drew.
#pragma once

#include "platform/gpu.h"

// 8-bit RGB, uncompressed. False when the file cannot be written.
bool WritePng(const char* path, const sGpuPixels& picture);
