/*
 * Runs the device on one OpenGL context and one shader program, drawing into an off-screen
 * framebuffer that Present copies to the window. Most setters only record values in the state
 * shared with buffers, textures and sprite batches; sGpuShared::Draw turns that record into OpenGL
 * calls for each draw, so a change costs nothing until then. The viewport is the exception and is
 * applied at once. Create must succeed first, and DrawPrimitive works only between BeginScene and
 * EndScene. Reset resizes the framebuffer and returns the recorded state to its defaults.
 */
#include "platform/gpu.h"
#include "platform/gpu_shared.h"
#include "platform/window.h"

#include <cstdio>

namespace
{

// Positions are projected as the original device does (row vectors, depth 0..1 of w), then turned
// into OpenGL's clip space: y flipped so that back-buffer row 0 is the top one, depth stretched to
// -w..w, and the original's pixel centres kept by moving everything half a pixel right and down.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aUv;
uniform mat4 uMatrix;
uniform vec2 uPixelShift;
out vec4 vColour;
out vec2 vUv;
void main()
{
    vec4 p = uMatrix * vec4(aPosition, 1.0);
    p.y = -p.y;
    p.xy += uPixelShift * p.w;
    p.z = 2.0 * p.z - p.w;
    gl_Position = p;
    vColour = aColour;
    vUv = aUv;
}
)";

// The mode numbers must match the integer values of eShade, which Draw passes in unchanged. Modes
// 1 and 3 both multiply by the factor and differ only in where red, green and blue come from. The
// last branch tints by the vertex colour, and its discard keeps fully transparent pixels out of
// the depth buffer as well as the colour buffer.
const char* const kFragmentShader = R"(#version 330 core
in vec4 vColour;
in vec2 vUv;
uniform int uMode;
uniform vec4 uFactor;
uniform vec3 uConstant;
uniform sampler2D uTexture;
out vec4 fragColour;
void main()
{
    vec4 c;
    if (uMode == 0)
        c = vColour;
    else if (uMode == 1)
        c = texture(uTexture, vUv) * uFactor;
    else if (uMode == 3)
        c = vec4(uConstant, texture(uTexture, vUv).a) * uFactor;
    else
    {
        c = texture(uTexture, vUv) * vColour;
        if (c.a <= 0.0)
            discard;
    }
    fragColour = c;
}
)";

// Returns 0 on failure, after printing the driver's message cut to the size of the log array.
GLuint CompileShader(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "GPU shader: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Both stages are compiled before either is checked, so errors in both are printed in one run.
GLuint BuildProgram()
{
    GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs)
    {
        // Deleting name 0 is allowed and does nothing.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The shaders are still attached, so this only marks them; OpenGL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The back buffer (and its depth buffer) is a framebuffer object of the asked size, whatever the
// window's size; Present scales it onto the window.
bool MakeBackBuffer(sGpuShared& s)
{
    // The names are made once, by Create. A later Reset finds them and only gives the
    // renderbuffers new storage.
    if (!s.framebuffer)
    {
        glGenFramebuffers(1, &s.framebuffer);
        glGenRenderbuffers(1, &s.colourBuffer);
        glGenRenderbuffers(1, &s.depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, s.colourBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, GLsizei(s.params.backBufferWidth),
                          GLsizei(s.params.backBufferHeight));
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, GLsizei(s.params.backBufferWidth),
                          GLsizei(s.params.backBufferHeight));
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colourBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.depthBuffer);
    // The framebuffer stays bound on return.
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// The y offset needs no flip, because the vertex shader already puts the top row at framebuffer
// row 0. The depth range undoes the shader's stretch: with 0..1, a projected depth of 0.25 becomes
// -0.5 in OpenGL's clip space and is stored as 0.25 again.
void ApplyViewport(const sViewport& v)
{
    glViewport(GLint(v.x), GLint(v.y), GLsizei(v.width), GLsizei(v.height));
    glDepthRange(v.minZ, v.maxZ);
}

// Everything a Reset (or creation) starts from, as the original device has it.
void ResetState(sGpuShared& s)
{
    // Only the record is replaced here. Draw sends blending, depth test and factors each time, but
    // not the viewport, which is why that is applied straight away.
    s.state = sGpuState();
    s.viewport = {0, 0, s.params.backBufferWidth, s.params.backBufferHeight, 0, 1};
    ApplyViewport(s.viewport);
    // A scene left open across a Reset is over; BeginScene has to be called again.
    s.inScene = false;
}

// Asks the driver for its limit, so a context must be current. A zero side is refused as well as
// one that is too large.
bool ValidParams(const sPresentParams& p)
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    return p.backBufferWidth > 0 && p.backBufferHeight > 0 && p.backBufferWidth <= uint32_t(maxSize) &&
           p.backBufferHeight <= uint32_t(maxSize);
}

// A 0xAARRGGBB word as the four 0..1 floats OpenGL takes.
sColour ColourFromArgb(uint32_t argb)
{
    // For example 0x80FF4000 gives red 1, green 0.25, blue 0 and alpha 0.5, with alpha moved from
    // first to last.
    return {float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f, float(argb & 0xFF) / 255.0f,
            float(argb >> 24) / 255.0f};
}

// Lets callers that do not want the reason pass null.
void SetResult(eGpuResult* out, eGpuResult value)
{
    if (out)
        *out = value;
}

// Kept outside the device because it must act before one exists. It applies to each Create in the
// process until it is set back to Ok.
eGpuResult g_CreationFault = eGpuResult::Ok;

// Whether the faults let one more vertex buffer or sprite batch be made.
bool MayMakeBuffer(sGpuFaults& faults)
{
    if (faults.failBufferCreation)
        return false;
    if (!faults.buffersBeforeFailure)
        return true;
    // With a count of 2, two calls pass and leave 1 and then 0; the third fails and the count
    // stays at 0. An unset count means no limit.
    if (*faults.buffersBeforeFailure == 0)
        return false;
    --*faults.buffersBeforeFailure;
    return true;
}

} // namespace

GLuint ToGlBlend(eBlend blend)
{
    switch (blend)
    {
    case eBlend::Zero:
        return GL_ZERO;
    case eBlend::One:
        return GL_ONE;
    case eBlend::SrcAlpha:
        return GL_SRC_ALPHA;
    case eBlend::InvSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a value outside the enum.
    return GL_ONE;
}

// Sends the whole recorded state and draws. The caller binds the vertex array first, and the back
// buffer must already be the bound framebuffer. The program is not bound here, since Create leaves
// it in use.
void sGpuShared::Draw(GLenum mode, GLint first, GLsizei count, eShade shade, const cGpuTexture* texture)
{
    // With row vectors the leftmost matrix acts first: world, then view, then projection.
    const sMatrix m = MatrixMultiply(
        MatrixMultiply(state.transforms[int(eTransform::World)], state.transforms[int(eTransform::View)]),
        state.transforms[int(eTransform::Projection)]);
    // The rows of m are uploaded as the columns of the shader's matrix, which is what makes a column
    // vector product there equal the row vector product here.
    glUniformMatrix4fv(uMatrix, 1, GL_FALSE, &m.m[0][0]);
    // Clip space is 2 wide, so on an 800-pixel viewport one pixel is 2/800 and half a pixel 1/800.
    // The shader multiplies the shift by w so that it survives the perspective divide, and adds it
    // after flipping y so that positive means down. An empty viewport gets no shift, which avoids
    // dividing by zero.
    if (state.screenProjection || viewport.width == 0 || viewport.height == 0)
        glUniform2f(uPixelShift, 0, 0);
    else
        glUniform2f(uPixelShift, 1.0f / float(viewport.width), 1.0f / float(viewport.height));
    glUniform1i(uMode, int(shade));
    const sColour factor = ColourFromArgb(state.textureFactor);
    glUniform4f(uFactor, factor.r, factor.g, factor.b, factor.a);
    const sColour constant = ColourFromArgb(state.constantColour);
    glUniform3f(uConstant, constant.r, constant.g, constant.b);
    if (texture)
    {
        // Texels written under locks reach the GPU only now. Binding afterwards makes the draw
        // independent of whatever Upload leaves bound.
        texture->Upload();
        glBindTexture(GL_TEXTURE_2D, texture->m_Texture);
    }
    if (state.depthTest)
    {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }
    else
    {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
    if (state.alphaBlend)
    {
        glEnable(GL_BLEND);
        glBlendFunc(ToGlBlend(state.sourceBlend), ToGlBlend(state.destinationBlend));
    }
    else
        glDisable(GL_BLEND);
    glDrawArrays(mode, first, count);
}

cGpuDevice::cGpuDevice(cWindow& window, std::shared_ptr<sGpuShared> shared)
    : m_Window(window), m_Shared(std::move(shared))
{
}

void cGpuDevice::FailCreationForTests(eGpuResult result)
{
    g_CreationFault = result;
}

std::unique_ptr<cGpuDevice> cGpuDevice::Create(cWindow& window, const sPresentParams& params, eGpuResult* result)
{
    if (g_CreationFault != eGpuResult::Ok)
    {
        SetResult(result, g_CreationFault);
        return nullptr;
    }
    // Set in advance, so that the plain failure returns below need not repeat it. A bad size
    // overrides it with InvalidCall, and Ok is written only at the very end.
    SetResult(result, eGpuResult::NotAvailable);
    // SDL reads these attributes when it creates the context, so they have to come first. Creating
    // it also makes it current, which the OpenGL calls below rely on.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GLContext context = SDL_GL_CreateContext(window.GetSdlWindow());
    if (!context)
    {
        std::fprintf(stderr, "GPU: no OpenGL 3.3 core context: %s\n", SDL_GetError());
        return nullptr;
    }
    auto shared = std::make_shared<sGpuShared>();
    shared->context = context;
    shared->contextAlive = true;
    shared->params = params;
    // From here the device owns the context: an early return destroys it, and its destructor
    // releases the context and what was made so far.
    std::unique_ptr<cGpuDevice> device(new cGpuDevice(window, shared));

    shared->program = BuildProgram();
    if (!shared->program)
        return nullptr;
    // Has to wait for the context, because the size limit comes from the driver.
    if (!ValidParams(params))
    {
        SetResult(result, eGpuResult::InvalidCall);
        return nullptr;
    }
    if (!MakeBackBuffer(*shared))
        return nullptr;
    // Must precede the glUniform1i call below, which acts on the program in use.
    glUseProgram(shared->program);
    shared->uMatrix = glGetUniformLocation(shared->program, "uMatrix");
    shared->uPixelShift = glGetUniformLocation(shared->program, "uPixelShift");
    shared->uMode = glGetUniformLocation(shared->program, "uMode");
    shared->uFactor = glGetUniformLocation(shared->program, "uFactor");
    shared->uConstant = glGetUniformLocation(shared->program, "uConstant");
    // The sampler reads texture unit 0, the unit active by default, so Draw binds textures without
    // choosing one.
    glUniform1i(glGetUniformLocation(shared->program, "uTexture"), 0);
    glDepthFunc(GL_LEQUAL);
    // Flipping y in the shader reverses the winding of triangles; with culling off that hides none
    // of them.
    glDisable(GL_CULL_FACE);
    // Texels are 32-bit words, so rows of any width are already aligned to 4 bytes and need no
    // padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);

    MakeBatchBuffer(*shared);
    SDL_GL_SetSwapInterval(params.vsync ? 1 : 0);
    // Reads the size from shared->params, which was filled in above.
    ResetState(*shared);
    SetResult(result, eGpuResult::Ok);
    return device;
}

// OpenGL objects are deleted while their context still exists, and the context goes last.
cGpuDevice::~cGpuDevice()
{
    sGpuShared& s = *m_Shared;
    glDeleteBuffers(1, &s.batchBuffer);
    glDeleteVertexArrays(1, &s.batchVertexArray);
    glDeleteFramebuffers(1, &s.framebuffer);
    glDeleteRenderbuffers(1, &s.colourBuffer);
    glDeleteRenderbuffers(1, &s.depthBuffer);
    glDeleteProgram(s.program);
    // Buffers, textures and sprite batches hold the same shared state and can outlive the device.
    // The flag tells that the context is gone.
    s.contextAlive = false;
    SDL_GL_DeleteContext(s.context);
}

eGpuResult cGpuDevice::TestCooperativeLevel() const
{
    return m_Shared->faults.cooperativeLevel;
}

eGpuResult cGpuDevice::Reset(const sPresentParams& params)
{
    sGpuShared& s = *m_Shared;
    // Checked before the faults, so a refused call does not use up one of failResets.
    if (s.defaultPoolObjects > 0 || !ValidParams(params))
        return eGpuResult::InvalidCall;
    // Reset cannot leave DeviceLost by itself: the level has to change, for instance to
    // DeviceNotReset, before a call can succeed.
    if (s.faults.cooperativeLevel == eGpuResult::DeviceLost)
        return eGpuResult::DeviceLost;
    if (s.faults.failResets > 0)
    {
        // A value of 2 makes two calls fail; the third goes through.
        --s.faults.failResets;
        return eGpuResult::DeviceLost;
    }
    // MakeBackBuffer and ResetState both take the size from here, so it is stored before they run.
    s.params = params;
    if (!MakeBackBuffer(s))
        return eGpuResult::OutOfVideoMemory;
    SDL_GL_SetSwapInterval(params.vsync ? 1 : 0);
    ResetState(s);
    if (s.faults.cooperativeLevel == eGpuResult::DeviceNotReset)
        s.faults.cooperativeLevel = eGpuResult::Ok;
    return eGpuResult::Ok;
}

uint32_t cGpuDevice::GetDefaultPoolObjectCount() const
{
    return m_Shared->defaultPoolObjects;
}

void cGpuDevice::SetViewport(const sViewport& viewport)
{
    m_Shared->viewport = viewport;
    // Applied now because Draw uses the recorded viewport only to work out the half-pixel shift.
    ApplyViewport(viewport);
}

sViewport cGpuDevice::GetViewport() const
{
    return m_Shared->viewport;
}

eGpuResult cGpuDevice::Clear(bool target, bool depth, uint32_t colour, float z)
{
    const sViewport& v = m_Shared->viewport;
    // Bound here too, so clearing also works outside a scene.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Shared->framebuffer);
    // glClear ignores the viewport but obeys the scissor rectangle, so the scissor confines the
    // clear to the viewport's area.
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(v.x), GLint(v.y), GLsizei(v.width), GLsizei(v.height));
    GLbitfield mask = 0;
    if (target)
    {
        const sColour c = ColourFromArgb(colour);
        glClearColor(c.r, c.g, c.b, c.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth)
    {
        glClearDepth(z);
        // glClear also obeys the depth mask, and a draw with the depth test off leaves it closed.
        // The next draw sets the mask again from the recorded state.
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
    return eGpuResult::Ok;
}

// Scenes do not nest: a second call before EndScene is refused and changes nothing.
eGpuResult cGpuDevice::BeginScene()
{
    if (m_Shared->inScene)
        return eGpuResult::InvalidCall;
    m_Shared->inScene = true;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Shared->framebuffer);
    return eGpuResult::Ok;
}

eGpuResult cGpuDevice::EndScene()
{
    if (!m_Shared->inScene)
        return eGpuResult::InvalidCall;
    // Nothing is flushed or shown here; the flag only makes DrawPrimitive refuse until the next
    // BeginScene.
    m_Shared->inScene = false;
    return eGpuResult::Ok;
}

eGpuResult cGpuDevice::Present()
{
    sGpuShared& s = *m_Shared;
    // Only DeviceLost stops Present. With DeviceNotReset the picture is still shown.
    if (s.faults.cooperativeLevel == eGpuResult::DeviceLost)
        return eGpuResult::DeviceLost;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window.GetSdlWindow(), &width, &height);
    const uint32_t bw = s.params.backBufferWidth;
    const uint32_t bh = s.params.backBufferHeight;
    const sWindowPlacement area = FitPictureInWindow({bw, bh}, {uint32_t(width), uint32_t(height)});
    // The window is told on each Present, since its drawable size may have changed since the last
    // one.
    m_Window.SetPresentedArea(bw, bh, area);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Clears the whole window, so whatever the picture does not cover is black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    // Back-buffer row 0 is the top; the window's row 0 is the bottom.
    const GLint top = height - area.y;
    // In a window 1000 pixels high, an area at y 100 with height 800 gives top 900 and bottom 100.
    // Passing the larger value first makes the blit turn the picture over.
    const GLint bottom = height - area.y - GLint(area.height);
    // At equal size each pixel is copied exactly; smoothing is used only when the picture is
    // scaled.
    const bool sameSize = area.width == bw && area.height == bh;
    glBlitFramebuffer(0, 0, GLint(bw), GLint(bh), area.x, top, area.x + GLint(area.width), bottom,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(m_Window.GetSdlWindow());
    // Drawing and reading both return to the back buffer, so later draws do not land on the
    // window.
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    return eGpuResult::Ok;
}

void cGpuDevice::SetTransform(eTransform which, const sMatrix& matrix)
{
    m_Shared->state.transforms[int(which)] = matrix;
    // A projection set by the caller needs the half-pixel shift again, even when it replaces the
    // sprite batch's own between Begin and End.
    if (which == eTransform::Projection)
        m_Shared->state.screenProjection = false;
}

sMatrix cGpuDevice::GetTransform(eTransform which) const
{
    return m_Shared->state.transforms[int(which)];
}

void cGpuDevice::SetDepthTest(bool on)
{
    m_Shared->state.depthTest = on;
}

bool cGpuDevice::GetDepthTest() const
{
    return m_Shared->state.depthTest;
}

void cGpuDevice::SetAlphaBlend(bool on)
{
    m_Shared->state.alphaBlend = on;
}

void cGpuDevice::SetBlendFactors(eBlend source, eBlend destination)
{
    m_Shared->state.sourceBlend = source;
    m_Shared->state.destinationBlend = destination;
}

void cGpuDevice::SetTextureFactor(uint32_t argb)
{
    m_Shared->state.textureFactor = argb;
}

void cGpuDevice::SetConstantColour(uint32_t argb)
{
    m_Shared->state.constantColour = argb;
}

void cGpuDevice::SetColourSource(eColourSource source)
{
    m_Shared->state.colourSource = source;
}

void cGpuDevice::SetTexture(const cGpuTexture* texture)
{
    // Only the pointer is recorded; the device does not own the texture.
    m_Shared->state.texture = texture;
}

void cGpuDevice::SetStreamSource(const cGpuVertexBuffer* buffer)
{
    m_Shared->state.stream = buffer;
}

eGpuResult cGpuDevice::DrawPrimitive(ePrimitive type, uint32_t startVertex, uint32_t primitives)
{
    sGpuShared& s = *m_Shared;
    const cGpuVertexBuffer* stream = s.state.stream;
    if (!s.inScene || !stream || primitives == 0)
        return eGpuResult::InvalidCall;
    // Counted in 64 bits, so that huge arguments cannot wrap round and pass the size check below.
    // Two primitives need 4 vertices as a triangle strip, 4 as a line list and 3 as a line strip.
    uint64_t vertices = 0;
    GLenum mode = GL_TRIANGLE_STRIP;
    switch (type)
    {
    case ePrimitive::TriangleStrip:
        vertices = uint64_t(primitives) + 2;
        break;
    case ePrimitive::LineList:
        vertices = uint64_t(primitives) * 2;
        mode = GL_LINES;
        break;
    case ePrimitive::LineStrip:
        vertices = uint64_t(primitives) + 1;
        mode = GL_LINE_STRIP;
        break;
    }
    const uint32_t stride = stream->GetFormat() == eVertexFormat::XyzColour ? 16 : 20;
    // The end of the last vertex must lie inside the buffer: 4 vertices of 20 bytes from vertex 4
    // need 160 bytes. A buffer that is still locked is refused too.
    if ((uint64_t(startVertex) + vertices) * stride > stream->GetSize() || stream->m_Locked)
        return eGpuResult::InvalidCall;
    // The buffer's format decides the shading. With XyzColour a texture that is set plays no part.
    eShade shade = eShade::VertexColour;
    const cGpuTexture* texture = nullptr;
    if (stream->GetFormat() == eVertexFormat::XyzUv)
    {
        const bool constant = s.state.colourSource == eColourSource::Constant;
        shade = constant ? eShade::ConstantTimesFactor : eShade::TextureTimesFactor;
        texture = s.state.texture;
        if (!texture)
        {
            // No picture: what a texture of opaque white would give.
            shade = eShade::VertexColour;
            const sColour factor = ColourFromArgb(s.state.textureFactor);
            const sColour colour = constant ? ColourFromArgb(s.state.constantColour) : sColour{1, 1, 1, 1};
            // Sets one value of attribute 1 for all vertices, which OpenGL uses while the vertex
            // array supplies no colours of its own. The constant colour's alpha is left out: red
            // with a factor of 0x80FFFFFF draws red at alpha 0.5.
            glVertexAttrib4f(1, colour.r * factor.r, colour.g * factor.g, colour.b * factor.b, factor.a);
        }
    }
    glBindVertexArray(stream->m_VertexArray);
    s.Draw(mode, GLint(startVertex), GLsizei(vertices), shade, texture);
    return eGpuResult::Ok;
}

std::unique_ptr<cGpuVertexBuffer> cGpuDevice::CreateVertexBuffer(uint32_t bytes, eVertexFormat format, ePool pool,
                                                                 eGpuResult* result)
{
    // The upper limit is 64 MiB. Sizes are checked before the faults, so a refused size does not
    // count against buffersBeforeFailure.
    if (bytes == 0 || bytes > (64u << 20))
    {
        SetResult(result, eGpuResult::InvalidCall);
        return nullptr;
    }
    if (!MayMakeBuffer(m_Shared->faults))
    {
        SetResult(result, eGpuResult::OutOfVideoMemory);
        return nullptr;
    }
    SetResult(result, eGpuResult::Ok);
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not.
    return std::unique_ptr<cGpuVertexBuffer>(new cGpuVertexBuffer(m_Shared, bytes, format, pool));
}

std::unique_ptr<cGpuTexture> cGpuDevice::CreateTexture(uint32_t width, uint32_t height, ePool pool, bool mipmaps,
                                                       eGpuResult* result)
{
    if (m_Shared->faults.failTextureCreation)
    {
        SetResult(result, eGpuResult::OutOfVideoMemory);
        return nullptr;
    }
    // The limit is the driver's own. Sides need not be powers of two here.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width == 0 || height == 0 || width > uint32_t(maxSize) || height > uint32_t(maxSize))
    {
        SetResult(result, eGpuResult::InvalidCall);
        return nullptr;
    }
    SetResult(result, eGpuResult::Ok);
    return std::unique_ptr<cGpuTexture>(new cGpuTexture(m_Shared, width, height, pool, mipmaps));
}

std::unique_ptr<cGpuSpriteBatch> cGpuDevice::CreateSpriteBatch(eGpuResult* result)
{
    // Draws on the same count as vertex buffers, so a test's limit covers both kinds together.
    if (!MayMakeBuffer(m_Shared->faults))
    {
        SetResult(result, eGpuResult::OutOfVideoMemory);
        return nullptr;
    }
    SetResult(result, eGpuResult::Ok);
    return std::unique_ptr<cGpuSpriteBatch>(new cGpuSpriteBatch(m_Shared));
}

sGpuPixels cGpuDevice::ReadBackBuffer() const
{
    sGpuPixels out;
    out.width = m_Shared->params.backBufferWidth;
    out.height = m_Shared->params.backBufferHeight;
    out.pixels.resize(size_t(out.width) * out.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Shared->framebuffer);
    // This format and type give 0xAARRGGBB words whatever the machine's byte order. OpenGL returns
    // row 0 first, which in this framebuffer is the top row, so nothing has to be turned over.
    glReadPixels(0, 0, GLsizei(out.width), GLsizei(out.height), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 out.pixels.data());
    // The back buffer has no alpha of its own (X8R8G8B8).
    for (uint32_t& p : out.pixels)
        p |= 0xFF000000u;
    return out;
}

sGpuFaults& cGpuDevice::Faults()
{
    // A reference, so a test's change takes effect at the next call that looks at it.
    return m_Shared->faults;
}
