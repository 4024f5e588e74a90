// The GPU device: the stand-in for the Direct3D 9 device and sprite batch the framework was designed
// around, over OpenGL 3.3 core.
//
// What callers may rely on, as with the original device:
// - Result codes keep their values. A device can report itself lost or not reset (only tests make it
//   do so here: see sGpuFaults); Reset is refused while any default-pool object (vertex buffer,
//   texture or sprite batch made with ePool::Default) is alive, so owners release theirs first.
// - Managed objects keep a CPU copy and survive resets. Locks hand out that memory; what is written is
//   visible at the next draw. Texture memory is 32-bit words 0xAARRGGBB, top row first.
// - Transforms act on row vectors (platform/math). Projected depth runs 0..1 as the original maps it,
//   the depth test passes equal depths and clears go to 1.0.
// - Rasterisation follows the original's pixel centres: pixel i is sampled at coordinate i. OpenGL
//   samples at i + 0.5, so every draw is moved by half a back-buffer pixel right and down. The sprite
//   batch's own screen projection already lands texel edges on pixel edges and is not moved.
// - Untextured draws show their vertex colour; a textured draw shows texture × texture factor, or, with
//   the constant colour as its colour source, constant × texture factor with the texture's alpha.
// - Drawing goes to a back buffer of the size given in sPresentParams; Present shows it on the window,
//   scaled to fit and centred when the window is larger (full screen). ReadBackBuffer reads it back.
#pragma once

#include "platform/math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class cWindow;
struct sGpuShared;

enum class eGpuResult : uint32_t
{
    Ok = 0,
    DeviceLost = 0x88760868,
    DeviceNotReset = 0x88760869,
    DriverInternalError = 0x88760827,
    InvalidCall = 0x8876086C,
    OutOfVideoMemory = 0x8876017C,
    // Device creation failed: no OpenGL 3.3 core context could be made on the window.
    NotAvailable = 0x8876086A,
};

enum class ePool
{
    Managed, // CPU copy kept; survives Reset
    Default, // must be released before Reset
};

enum class eVertexFormat
{
    XyzColour, // x, y, z floats, then a 32-bit ARGB colour: 16 bytes
    XyzUv,     // x, y, z, u, v floats: 20 bytes
};

enum class ePrimitive
{
    TriangleStrip,
    LineList,
    LineStrip,
};

enum class eBlend
{
    Zero,
    One,
    SrcAlpha,
    InvSrcAlpha,
};

// Where a textured draw takes its colour (red, green, blue) from. Its alpha is texture alpha × factor
// alpha either way, so with the constant colour and additive blending a texture serves as a mask.
enum class eColourSource
{
    Texture,  // texture × texture factor
    Constant, // the constant colour × texture factor
};

enum class eTransform
{
    World,
    View,
    Projection,
};

struct sPresentParams
{
    uint32_t backBufferWidth = 0;
    uint32_t backBufferHeight = 0;
    bool vsync = true; // wait for the vertical blank in Present
};

// In back-buffer pixels; depths 0..1.
struct sViewport
{
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    float minZ = 0;
    float maxZ = 1;
};

// Texel or pixel rectangle; right and bottom are one past the last column and row.
struct sRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct sLockedRect
{
    uint32_t* bits = nullptr; // the rectangle's top-left texel
    uint32_t pitch = 0;       // bytes from one row to the next
};

// A picture read back from the back buffer: 0xFFRRGGBB words, top row first.
struct sGpuPixels
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(uint32_t x, uint32_t y) const { return pixels[size_t(y) * width + x]; }
};

// Faults tests make the device show. They stay until a test changes them, except as noted.
struct sGpuFaults
{
    // What TestCooperativeLevel reports (and Present, when DeviceLost). A successful Reset turns
    // DeviceNotReset back to Ok, as the original device does.
    eGpuResult cooperativeLevel = eGpuResult::Ok;
    // The next this many calls of Reset fail with DeviceLost (counted down by each failure).
    uint32_t failResets = 0;
    bool failBufferCreation = false;  // vertex buffers and sprite batches
    // When set, only this many more vertex buffers and sprite batches are made (counted down by
    // each); the ones after fail as with failBufferCreation.
    std::optional<uint32_t> buffersBeforeFailure;
    bool failTextureCreation = false;
    bool failLocks = false;           // vertex buffer and texture locks
};

class cGpuVertexBuffer
{
public:
    ~cGpuVertexBuffer();
    cGpuVertexBuffer(const cGpuVertexBuffer&) = delete;
    cGpuVertexBuffer& operator=(const cGpuVertexBuffer&) = delete;

    // Locks `bytes` from `offset` (0 bytes: to the end). With discard the earlier contents are given
    // up, so a buffer the GPU still draws from is not waited for.
    eGpuResult Lock(uint32_t offset, uint32_t bytes, bool discard, void** data);
    eGpuResult Unlock();

    uint32_t GetSize() const { return uint32_t(m_Data.size()); }
    eVertexFormat GetFormat() const { return m_Format; }
    ePool GetPool() const { return m_Pool; }

private:
    friend class cGpuDevice;
    cGpuVertexBuffer(std::shared_ptr<sGpuShared> shared, uint32_t bytes, eVertexFormat format, ePool pool);

    std::shared_ptr<sGpuShared> m_Shared;
    std::vector<uint8_t> m_Data; // CPU copy
    eVertexFormat m_Format;
    ePool m_Pool;
    uint32_t m_Buffer = 0;
    uint32_t m_VertexArray = 0;
    bool m_Locked = false;
    uint32_t m_LockOffset = 0;
    uint32_t m_LockBytes = 0;
};

enum class eTextureLock
{
    ReadWrite, // what is written shows at the next draw
    ReadOnly,  // for reading: nothing is sent to the GPU again, and what is written is never shown
};

// A8R8G8B8 texture.
class cGpuTexture
{
public:
    ~cGpuTexture();
    cGpuTexture(const cGpuTexture&) = delete;
    cGpuTexture& operator=(const cGpuTexture&) = delete;

    // Locks `rect` (null: the whole texture) of the top level. Rows are `pitch` bytes apart.
    eGpuResult Lock(const sRect* rect, sLockedRect* locked, eTextureLock access = eTextureLock::ReadWrite);
    eGpuResult Unlock();

    uint32_t GetWidth() const { return m_Width; }
    uint32_t GetHeight() const { return m_Height; }
    ePool GetPool() const { return m_Pool; }

private:
    friend class cGpuDevice;
    friend struct sGpuShared;
    cGpuTexture(std::shared_ptr<sGpuShared> shared, uint32_t width, uint32_t height, ePool pool, bool mipmaps);
    // Sends what was written under locks to the GPU, before a draw uses the texture.
    void Upload() const;

    std::shared_ptr<sGpuShared> m_Shared;
    uint32_t m_Width;
    uint32_t m_Height;
    ePool m_Pool;
    bool m_Mipmaps;
    std::vector<uint32_t> m_Texels; // CPU copy, top row first
    uint32_t m_Texture = 0;
    bool m_Locked = false;
    bool m_LockedReadOnly = false;
    uint32_t m_LockTop = 0;
    uint32_t m_LockBottom = 0;
    // Rows written since the last upload (none when top == bottom).
    mutable uint32_t m_DirtyTop = 0;
    mutable uint32_t m_DirtyBottom = 0;
};

// Draws textured rectangles in screen pixels: the stand-in for the original's sprite batch.
// Begin saves the device state it changes and sets the world and view transforms to identity and the
// projection to back-buffer pixels (of which the viewport shows its area; depth z as given, 0..1); a
// caller may set its own projection after Begin. Draw queues a picture; End draws the queue, alpha-blended (source alpha, inverse source
// alpha), tinted by each picture's colour, writing nothing where the result's alpha is 0, and restores
// the saved state. The depth test is left as the device has it.
class cGpuSpriteBatch
{
public:
    ~cGpuSpriteBatch();
    cGpuSpriteBatch(const cGpuSpriteBatch&) = delete;
    cGpuSpriteBatch& operator=(const cGpuSpriteBatch&) = delete;

    eGpuResult Begin();
    // Applied to every picture queued after it (row vectors, before view and projection).
    void SetTransform(const sMatrix& transform);
    // Queues `source` of `texture` (null: the whole texture) with its point `centre` (null: its top-left
    // corner) at `position` (null: the origin); z of the corners = position z − centre z. Texture
    // coordinates run from texel edge to texel edge.
    eGpuResult Draw(const cGpuTexture& texture, const sRect* source, const sVector3* centre,
                    const sVector3* position, uint32_t colour);
    eGpuResult End();

private:
    friend class cGpuDevice;
    explicit cGpuSpriteBatch(std::shared_ptr<sGpuShared> shared);

    struct sQueued;
    std::shared_ptr<sGpuShared> m_Shared;
    std::vector<sQueued> m_Queue;
    sMatrix m_Transform;
    bool m_Begun = false;
};

class cGpuDevice
{
public:
    // Makes the OpenGL context on `window` and a back buffer of the given size. Null on failure, with
    // the reason in `result`.
    static std::unique_ptr<cGpuDevice> Create(cWindow& window, const sPresentParams& params, eGpuResult* result);
    // Tests make Create fail with `result` (NotAvailable, as without OpenGL 3.3) until they pass Ok.
    static void FailCreationForTests(eGpuResult result);
    ~cGpuDevice();
    cGpuDevice(const cGpuDevice&) = delete;
    cGpuDevice& operator=(const cGpuDevice&) = delete;

    eGpuResult TestCooperativeLevel() const;
    // New back-buffer size and sync. Refused (InvalidCall) while a default-pool object is alive. The
    // viewport becomes the whole back buffer; render states and transforms go back to their defaults.
    eGpuResult Reset(const sPresentParams& params);
    // Default-pool objects alive now.
    uint32_t GetDefaultPoolObjectCount() const;

    void SetViewport(const sViewport& viewport);
    sViewport GetViewport() const;
    // Clears the viewport's area of the back buffer and/or the depth buffer.
    eGpuResult Clear(bool target, bool depth, uint32_t colour, float z);
    eGpuResult BeginScene();
    eGpuResult EndScene();
    // Shows the back buffer on the window, waiting for the vertical blank when asked to.
    eGpuResult Present();

    void SetTransform(eTransform which, const sMatrix& matrix);
    sMatrix GetTransform(eTransform which) const;
    // Off turns off both the test and the writes. Defaults: on, blending off (One, Zero), texture
    // factor and constant colour opaque white, colour from the texture.
    void SetDepthTest(bool on);
    bool GetDepthTest() const;
    void SetAlphaBlend(bool on);
    void SetBlendFactors(eBlend source, eBlend destination);
    void SetTextureFactor(uint32_t argb);
    // ARGB; only its red, green and blue are used (the alpha of a draw never comes from it).
    void SetConstantColour(uint32_t argb);
    // For textured draws other than the sprite batch's, which always takes the texture's colour.
    void SetColourSource(eColourSource source);
    // Null: untextured draws.
    void SetTexture(const cGpuTexture* texture);
    void SetStreamSource(const cGpuVertexBuffer* buffer);
    // Draws `primitives` primitives from `startVertex` of the stream source. A textured draw needs an
    // XyzUv buffer, an untextured one an XyzColour buffer.
    eGpuResult DrawPrimitive(ePrimitive type, uint32_t startVertex, uint32_t primitives);

    std::unique_ptr<cGpuVertexBuffer> CreateVertexBuffer(uint32_t bytes, eVertexFormat format, ePool pool,
                                                         eGpuResult* result = nullptr);
    // `mipmaps`: smaller levels are made from the top one whenever it changes, and used when the
    // picture is drawn smaller.
    std::unique_ptr<cGpuTexture> CreateTexture(uint32_t width, uint32_t height, ePool pool, bool mipmaps = false,
                                               eGpuResult* result = nullptr);
    // Sprite batches count as default-pool objects.
    std::unique_ptr<cGpuSpriteBatch> CreateSpriteBatch(eGpuResult* result = nullptr);

    // The back buffer as drawn so far (also after Present).
    sGpuPixels ReadBackBuffer() const;

    sGpuFaults& Faults();

private:
    cGpuDevice(cWindow& window, std::shared_ptr<sGpuShared> shared);

    cWindow& m_Window;
    std::shared_ptr<sGpuShared> m_Shared;
};
