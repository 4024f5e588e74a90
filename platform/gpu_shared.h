// What the GPU device and the objects it makes share: the OpenGL context's objects and the device's
// current state. Private to platform/gpu*.cpp.
#pragma once

#include "platform/gpu.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

// How the fragment colour is formed; values match the shader's uMode.
enum class eShade : int
{
    VertexColour = 0,
    TextureTimesFactor = 1,
    TextureTimesVertexColour = 2, // the sprite batch: also skips fragments of alpha 0
    ConstantTimesFactor = 3,      // colour from the constant, alpha from the texture, both × factor
};

struct sGpuState
{
    sMatrix transforms[3] = {MatrixIdentity(), MatrixIdentity(), MatrixIdentity()};
    bool depthTest = true;
    bool alphaBlend = false;
    eBlend sourceBlend = eBlend::One;
    eBlend destinationBlend = eBlend::Zero;
    uint32_t textureFactor = 0xFFFFFFFF;
    uint32_t constantColour = 0xFFFFFFFF;
    eColourSource colourSource = eColourSource::Texture;
    const cGpuTexture* texture = nullptr;
    const cGpuVertexBuffer* stream = nullptr;
    // Set by a sprite batch's Begin while its own screen projection is in force (no half-pixel move).
    bool screenProjection = false;
};

struct sGpuShared
{
    SDL_GLContext context = nullptr;
    bool contextAlive = false; // objects outliving the device give nothing back to a dead context
    sGpuFaults faults;
    sPresentParams params;
    uint32_t defaultPoolObjects = 0;
    bool inScene = false;

    sViewport viewport;
    sGpuState state;
    // The state a begun sprite batch gives back at End (one batch is begun at a time).
    sGpuState batchSaved;

    GLuint program = 0;
    GLint uMatrix = -1;
    GLint uPixelShift = -1;
    GLint uMode = -1;
    GLint uFactor = -1;
    GLint uConstant = -1;
    GLuint framebuffer = 0;
    GLuint colourBuffer = 0;
    GLuint depthBuffer = 0;
    GLuint batchBuffer = 0;
    GLuint batchVertexArray = 0;

    // Draws `count` vertices from `first` of the bound vertex array with the current state.
    void Draw(GLenum mode, GLint first, GLsizei count, eShade shade, const cGpuTexture* texture);
};

GLuint ToGlBlend(eBlend blend);
// Makes the vertex buffer every sprite batch draws from, with its vertex layout (once per device).
void MakeBatchBuffer(sGpuShared& s);
