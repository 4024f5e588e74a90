// The one cache of pictures. Every screen asks for a texture by file name; each name is loaded once
// from the folder "textures" and the same texture is handed out on every later request. A picture that
// cannot be loaded is replaced by the built-in striped "errorTexture", so nobody ever gets a null
// texture.
//
// A name is looked for with its extension replaced by ".dds", then by ".tga". Names are compared
// exactly, so "map.tga" and "map.dds" are two entries of the same file. A name that failed once stays
// cached as the error texture until it is reloaded. Names come from level files too, so a name that
// would leave the folder (a path separator or "..") or that does not fit the path is never opened and
// gives the error texture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cGpuDevice;
class cGpuTexture;

struct sTextureEntry
{
    std::string name; // as it was asked for
    std::shared_ptr<cGpuTexture> texture; // failed names share the error texture
};

class cTextureManager
{
public:
    // Builds the error texture on the renderer's device.
    cTextureManager();
    ~cTextureManager();
    cTextureManager(const cTextureManager&) = delete;
    cTextureManager& operator=(const cTextureManager&) = delete;

    // Never null. The texture stays valid until the same name is unloaded or reloaded, or the manager
    // goes. `reload` goes back to the disk even for a cached name (the level pictures, which the game
    // changes while it plays).
    cGpuTexture* GetTexture(const char* name, bool reload = false);
    // The error texture cannot be unloaded.
    void Unload(const char* name);

    // Textures are managed and survive a device reset; the hooks keep every owner of device objects
    // alike in the reset sequence.
    void OnLostDevice() {}
    void OnResetDevice() {}

    uint32_t GetCount() const { return uint32_t(entries.size()); }

    static constexpr const char* kErrorTextureName = "errorTexture";
    static constexpr uint32_t kErrorTextureSize = 128;
    // The longest path formed for a name, terminator included.
    static constexpr size_t kPathBufferSize = 1024;

private:
    // The picture for a name, or the error texture.
    std::shared_ptr<cGpuTexture> Load(const char* name);

    cGpuDevice* device;
    std::vector<sTextureEntry> entries; // entry 0 is always the error texture
    std::string folder = "textures";
};

// The path the manager first looks for: folder '\' name, with everything from the file name's last
// '.' replaced by ".dds" (or ".dds" appended). Empty when the name may not be opened.
std::string FormTexturePath(const std::string& folder, const char* name);

extern cTextureManager* g_TextureManager;
