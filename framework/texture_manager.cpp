#include "framework/texture_manager.h"

#include "framework/renderer.h"
#include "platform/gpu.h"
#include "platform/image.h"

#include <algorithm>
#include <cstring>

cTextureManager* g_TextureManager = nullptr;

namespace
{

// Names come from level files as well as from the code: nothing may reach outside the folder.
bool IsPlainFileName(const char* name)
{
    return !std::strchr(name, '/') && !std::strchr(name, '\\') && !std::strstr(name, "..");
}

// Copies the picture into a new managed texture; null when the device refuses.
std::shared_ptr<cGpuTexture> CreateTexture(cGpuDevice& device, const uint32_t* texels, uint32_t width,
                                           uint32_t height, bool mipmaps)
{
    std::shared_ptr<cGpuTexture> texture = device.CreateTexture(width, height, ePool::Managed, mipmaps);
    sLockedRect locked;
    if (!texture || texture->Lock(nullptr, &locked) != eGpuResult::Ok)
        return nullptr;
    for (uint32_t row = 0; row < height; ++row)
    {
        uint8_t* destination = reinterpret_cast<uint8_t*>(locked.bits) + size_t(row) * locked.pitch;
        std::memcpy(destination, texels + size_t(row) * width, size_t(width) * 4);
    }
    texture->Unlock();
    return texture;
}

// 13-texel stripes of orange and black, counted through the texels row by row; 128 is not a multiple
// of 26, so they run diagonally.
std::shared_ptr<cGpuTexture> CreateErrorTexture(cGpuDevice& device)
{
    constexpr uint32_t size = cTextureManager::kErrorTextureSize;
    std::vector<uint32_t> texels(size * size);
    for (uint32_t i = 0; i < texels.size(); ++i)
        texels[i] = i % 26 >= 14 ? 0xFF000000 : 0xFFFF8000;
    return CreateTexture(device, texels.data(), size, size, true);
}

} // namespace

std::string FormTexturePath(const std::string& folder, const char* name)
{
    if (!IsPlainFileName(name))
        return {};
    std::string path = folder + "\\" + name;
    // Only the file name's extension is replaced, never a '.' in the folder's part.
    const size_t nameStart = folder.size() + 1;
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot >= nameStart)
        path.erase(dot);
    path += ".dds";
    // The ".tga" tried next is as long as ".dds".
    if (path.size() >= cTextureManager::kPathBufferSize)
        return {};
    return path;
}

cTextureManager::cTextureManager() : device(g_Renderer->GetDevice())
{
    entries.push_back({kErrorTextureName, CreateErrorTexture(*device)});
}

cTextureManager::~cTextureManager() = default;

std::shared_ptr<cGpuTexture> cTextureManager::Load(const char* name)
{
    std::string path = FormTexturePath(folder, name);
    if (path.empty())
        return entries[0].texture;
    sImage image;
    eImageResult result = LoadImageFile(path.c_str(), image);
    if (result != eImageResult::Ok)
    {
        // A missing file and a malformed one alike send the search on to the TGA.
        path.replace(path.size() - 4, 4, ".tga");
        result = LoadImageFile(path.c_str(), image);
    }
    std::shared_ptr<cGpuTexture> texture;
    if (result == eImageResult::Ok)
        texture = CreateTexture(*device, image.texels.data(), image.width, image.height, false);
    return texture ? texture : entries[0].texture;
}

cGpuTexture* cTextureManager::GetTexture(const char* name, bool reload)
{
    auto found = std::find_if(entries.begin(), entries.end(), [name](const sTextureEntry& e) { return e.name == name; });
    if (found != entries.end() && !reload)
        return found->texture.get();
    std::shared_ptr<cGpuTexture> texture = Load(name);
    if (found != entries.end())
    {
        // The entry is reused; its old texture goes, and with it the pointer callers had.
        found->texture = std::move(texture);
        return found->texture.get();
    }
    entries.push_back({name, std::move(texture)});
    return entries.back().texture.get();
}

void cTextureManager::Unload(const char* name)
{
    auto found = std::find_if(entries.begin() + 1, entries.end(), [name](const sTextureEntry& e) { return e.name == name; });
    if (found != entries.end())
        entries.erase(found);
}
