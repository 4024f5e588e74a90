/*
 * Keeps vertices in a CPU copy beside an OpenGL buffer, with a vertex array that fixes their
 * layout. Lock checks the range and returns a pointer into the copy; Unlock sends the locked range
 * to OpenGL at once. Each successful Lock needs an Unlock before the next one.
 */
#include "platform/gpu.h"
#include "platform/gpu_shared.h"

cGpuVertexBuffer::cGpuVertexBuffer(std::shared_ptr<sGpuShared> shared, uint32_t bytes, eVertexFormat format,
                                   ePool pool)
    : m_Shared(std::move(shared)), m_Data(bytes, 0), m_Format(format), m_Pool(pool)
{
    if (pool == ePool::Default)
        ++m_Shared->defaultPoolObjects;
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_Buffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), m_Data.data(), GL_DYNAMIC_DRAW);
    if (format == eVertexFormat::XyzColour)
    {
        // 16 bytes a vertex: three position floats, then the colour word at 12.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 16, nullptr);
        // ARGB words are the bytes B, G, R, A in memory.
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 16, reinterpret_cast<void*>(12));
    }
    else
    {
        // Any other format is laid out as 20 bytes: three position floats, then two texture
        // coordinates at 12.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<void*>(12));
    }
    glBindVertexArray(0);
}

cGpuVertexBuffer::~cGpuVertexBuffer()
{
    if (m_Pool == ePool::Default)
        --m_Shared->defaultPoolObjects;
    if (m_Shared->state.stream == this)
        m_Shared->state.stream = nullptr;
    if (m_Shared->contextAlive)
    {
        glDeleteBuffers(1, &m_Buffer);
        glDeleteVertexArrays(1, &m_VertexArray);
    }
}

eGpuResult cGpuVertexBuffer::Lock(uint32_t offset, uint32_t bytes, bool discard, void** data)
{
    *data = nullptr;
    const uint32_t size = GetSize();
    // Zero bytes means everything from the offset on: offset 80 in a buffer of 320 locks 240.
    if (bytes == 0 && offset <= size)
        bytes = size - offset;
    // Comparing with size - offset avoids overflow. With size 100, offset 80 and bytes 0xFFFFFFF0,
    // offset + bytes would wrap to 64 and pass. Testing the offset first keeps the subtraction
    // from wrapping.
    if (m_Locked || offset > size || bytes > size - offset)
        return eGpuResult::InvalidCall;
    if (m_Shared->faults.failLocks)
        return eGpuResult::InvalidCall;
    m_Locked = true;
    *data = m_Data.data() + offset;
    m_LockOffset = offset;
    m_LockBytes = bytes;
    if (discard)
    {
        // Orphaning the storage lets a draw still reading the old contents finish on its own; the whole
        // CPU copy then goes up at Unlock.
        glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(size), nullptr, GL_DYNAMIC_DRAW);
        // The new storage has undefined contents, so bytes outside the caller's range must be sent
        // again too.
        m_LockOffset = 0;
        m_LockBytes = size;
    }
    return eGpuResult::Ok;
}

eGpuResult cGpuVertexBuffer::Unlock()
{
    if (!m_Locked)
        return eGpuResult::InvalidCall;
    m_Locked = false;
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(m_LockOffset), GLsizeiptr(m_LockBytes), m_Data.data() + m_LockOffset);
    return eGpuResult::Ok;
}
