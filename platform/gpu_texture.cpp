/*
 * Keeps a texture's texels in a CPU copy beside the OpenGL texture. Lock hands out a pointer into
 * the copy, Unlock notes which rows may have changed, and Upload later sends those rows to OpenGL.
 * Writes therefore don't reach the OpenGL texture until Upload runs.
 */
#include "platform/gpu.h"
#include "platform/gpu_shared.h"

#include <algorithm>

cGpuTexture::cGpuTexture(std::shared_ptr<sGpuShared> shared, uint32_t width, uint32_t height, ePool pool,
                         bool mipmaps)
    : m_Shared(std::move(shared)), m_Width(width), m_Height(height), m_Pool(pool), m_Mipmaps(mipmaps),
      m_Texels(size_t(width) * height, 0)
{
    if (pool == ePool::Default)
        ++m_Shared->defaultPoolObjects;
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    // This format pair reads each 32-bit word as 0xAARRGGBB, the same as in Upload.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(width), GLsizei(height), 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, m_Texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    else
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

cGpuTexture::~cGpuTexture()
{
    if (m_Pool == ePool::Default)
        --m_Shared->defaultPoolObjects;
    // Drops the device's pointer to this texture so that it is not left dangling.
    if (m_Shared->state.texture == this)
        m_Shared->state.texture = nullptr;
    if (m_Shared->contextAlive)
        glDeleteTextures(1, &m_Texture);
}

eGpuResult cGpuTexture::Lock(const sRect* rect, sLockedRect* locked, eTextureLock access)
{
    *locked = {};
    const sRect whole{0, 0, int32_t(m_Width), int32_t(m_Height)};
    const sRect r = rect ? *rect : whole;
    // One lock at a time, and an empty or out-of-range rectangle is refused rather than clipped.
    if (m_Locked || r.left < 0 || r.top < 0 || r.left >= r.right || r.top >= r.bottom ||
        r.right > whole.right || r.bottom > whole.bottom)
        return eGpuResult::InvalidCall;
    if (m_Shared->faults.failLocks)
        return eGpuResult::InvalidCall;
    m_Locked = true;
    m_LockedReadOnly = access == eTextureLock::ReadOnly;
    m_LockTop = uint32_t(r.top);
    m_LockBottom = uint32_t(r.bottom);
    // The pitch spans a full texture row, whatever the rectangle's width. In a texture 256 wide,
    // left 8 and top 4 start at texel 1032 and the pitch is 1024 bytes.
    locked->bits = m_Texels.data() + size_t(r.top) * m_Width + size_t(r.left);
    locked->pitch = m_Width * 4;
    return eGpuResult::Ok;
}

eGpuResult cGpuTexture::Unlock()
{
    if (!m_Locked)
        return eGpuResult::InvalidCall;
    m_Locked = false;
    if (m_LockedReadOnly)
        return eGpuResult::Ok;
    // Equal top and bottom mean no rows are waiting. Otherwise the range grows to cover both
    // locks: rows 2 to 4 and then 10 to 12 give 2 to 12.
    if (m_DirtyTop == m_DirtyBottom)
    {
        m_DirtyTop = m_LockTop;
        m_DirtyBottom = m_LockBottom;
    }
    else
    {
        m_DirtyTop = std::min(m_DirtyTop, m_LockTop);
        m_DirtyBottom = std::max(m_DirtyBottom, m_LockBottom);
    }
    return eGpuResult::Ok;
}

void cGpuTexture::Upload() const
{
    if (m_DirtyTop == m_DirtyBottom)
        return;
    // Only the rows written under locks go up (a glyph page changes a few rows at a time).
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(m_DirtyTop), GLsizei(m_Width), GLsizei(m_DirtyBottom - m_DirtyTop),
                    GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, m_Texels.data() + size_t(m_DirtyTop) * m_Width);
    m_DirtyTop = m_DirtyBottom = 0;
    // Only level 0 was written, so the smaller levels have to be rebuilt from it.
    if (m_Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}
