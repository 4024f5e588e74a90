/*
 * Collects textured quads between Begin and End and draws them in the order they were queued.
 * Begin saves the device state in the shared slot and sets a pixel projection, Draw stores four
 * transformed corners on the CPU, and End uploads them, draws and puts the saved state back. A
 * queued sprite holds just a pointer to its texture, so the texture must live until End.
 */
#include "platform/gpu.h"
#include "platform/gpu_shared.h"

#include <cstddef>

namespace
{

// 24 bytes a vertex: position at 0, colour at 12, texture coordinates at 16. MakeBatchBuffer
// describes this layout to OpenGL, so change both together.
struct sBatchVertex
{
    float x, y, z;
    uint32_t colour;
    float u, v;
};

} // namespace

void MakeBatchBuffer(sGpuShared& s)
{
    glGenBuffers(1, &s.batchBuffer);
    glGenVertexArrays(1, &s.batchVertexArray);
    glBindVertexArray(s.batchVertexArray);
    // glVertexAttribPointer records the buffer bound when it is called, so this bind has to come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, s.batchBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(sBatchVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(sBatchVertex),
                          reinterpret_cast<void*>(offsetof(sBatchVertex, colour)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(sBatchVertex),
                          reinterpret_cast<void*>(offsetof(sBatchVertex, u)));
    glBindVertexArray(0);
}

struct cGpuSpriteBatch::sQueued
{
    const cGpuTexture* texture;
    sBatchVertex corners[4]; // top-left, top-right, bottom-left, bottom-right
};

cGpuSpriteBatch::cGpuSpriteBatch(std::shared_ptr<sGpuShared> shared)
    : m_Shared(std::move(shared)), m_Transform(MatrixIdentity())
{
    ++m_Shared->defaultPoolObjects;
}

cGpuSpriteBatch::~cGpuSpriteBatch()
{
    // A batch destroyed before End still hands the saved state back; otherwise its pixel
    // projection would stay in force for later draws.
    if (m_Begun)
        m_Shared->state = m_Shared->batchSaved;
    --m_Shared->defaultPoolObjects;
}

eGpuResult cGpuSpriteBatch::Begin()
{
    if (m_Begun)
        return eGpuResult::InvalidCall;
    sGpuShared& s = *m_Shared;
    s.batchSaved = s.state;
    m_Begun = true;
    m_Queue.clear();
    m_Transform = MatrixIdentity();
    s.state.transforms[int(eTransform::World)] = MatrixIdentity();
    s.state.transforms[int(eTransform::View)] = MatrixIdentity();
    // Back-buffer pixels, of which the viewport shows its own area.
    const sViewport& v = s.viewport;
    // Top is the smaller y, so y grows downwards. A viewport at x 100 of width 200 puts pixel 100
    // on its left edge and pixel 300 on its right.
    s.state.transforms[int(eTransform::Projection)] =
        MatrixOrthoOffCenterLH(float(v.x), float(v.x + v.width), float(v.y + v.height), float(v.y), 0, 1);
    s.state.screenProjection = true;
    return eGpuResult::Ok;
}

void cGpuSpriteBatch::SetTransform(const sMatrix& transform)
{
    m_Transform = transform;
}

eGpuResult cGpuSpriteBatch::Draw(const cGpuTexture& texture, const sRect* source, const sVector3* centre,
                                 const sVector3* position, uint32_t colour)
{
    if (!m_Begun)
        return eGpuResult::InvalidCall;
    const sRect r = source ? *source : sRect{0, 0, int32_t(texture.GetWidth()), int32_t(texture.GetHeight())};
    const sVector3 c = centre ? *centre : sVector3{};
    const sVector3 p = position ? *position : sVector3{};
    // Position (100, 50) with centre (8, 8) puts the top-left corner at (92, 42). m_Transform is
    // applied after this, so a rotation in it turns about the coordinate origin, not the centre.
    const float x0 = p.x - c.x;
    const float y0 = p.y - c.y;
    const float z = p.z - c.z;
    const float w = float(r.right - r.left);
    const float h = float(r.bottom - r.top);
    const float tw = float(texture.GetWidth());
    const float th = float(texture.GetHeight());
    const float u0 = float(r.left) / tw;
    const float u1 = float(r.right) / tw;
    const float v0 = float(r.top) / th;
    const float v1 = float(r.bottom) / th;
    const sVector3 corners[4] = {{x0, y0, z}, {x0 + w, y0, z}, {x0, y0 + h, z}, {x0 + w, y0 + h, z}};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    sQueued q;
    q.texture = &texture;
    for (int i = 0; i < 4; ++i)
    {
        const sVector3 t = TransformPoint(corners[i], m_Transform);
        q.corners[i] = {t.x, t.y, t.z, colour, uv[i][0], uv[i][1]};
    }
    m_Queue.push_back(q);
    return eGpuResult::Ok;
}

eGpuResult cGpuSpriteBatch::End()
{
    if (!m_Begun)
        return eGpuResult::InvalidCall;
    sGpuShared& s = *m_Shared;
    // Outside a scene the queue is dropped undrawn and End still returns Ok.
    if (!m_Queue.empty() && s.inScene)
    {
        std::vector<sBatchVertex> vertices;
        vertices.reserve(m_Queue.size() * 6);
        for (const sQueued& q : m_Queue)
        {
            const sBatchVertex* c = q.corners;
            // Two triangles sharing the edge between corners 1 and 2, both wound the same way.
            for (int i : {0, 1, 2, 2, 1, 3})
                vertices.push_back(c[i]);
        }
        glBindVertexArray(s.batchVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, s.batchBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(sBatchVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        s.state.alphaBlend = true;
        s.state.sourceBlend = eBlend::SrcAlpha;
        s.state.destinationBlend = eBlend::InvSrcAlpha;
        // Runs of the same texture go in one draw.
        size_t first = 0;
        // Merging only neighbours keeps the queue's order: textures A, A, B, A make three draws,
        // of 12, 6 and 6 vertices.
        while (first < m_Queue.size())
        {
            size_t last = first + 1;
            while (last < m_Queue.size() && m_Queue[last].texture == m_Queue[first].texture)
                ++last;
            s.Draw(GL_TRIANGLES, GLint(first * 6), GLsizei((last - first) * 6), eShade::TextureTimesVertexColour,
                   m_Queue[first].texture);
            first = last;
        }
    }
    m_Queue.clear();
    m_Begun = false;
    s.state = s.batchSaved;
    return eGpuResult::Ok;
}
