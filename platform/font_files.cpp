/*
 * Resolves a face name and weight to a font path by trying the fixed table, then the registered
 * files, then the default face by the same route. RegisterFontFile fills the list that the second
 * step searches, so a font outside the table must be registered before it is asked for. Names are
 * compared without regard to case. FreeType opens files only briefly, to read names or a weight.
 * The data/ paths are relative, so results depend on the current directory.
 */
#include "platform/font_files.h"

#include <strings.h>

#include <filesystem>
#include <vector>

#include "platform/freetype_library.h"
#include "platform/system.h"

#include FT_TRUETYPE_TABLES_H

namespace
{

// A design face: its files in the order they are tried (the copy in data/
// first, then the Debian package it was copied from), and its bold files.
struct sFaceEntry
{
    const char* face;
    std::vector<const char*> regular;
    std::vector<const char*> bold;
};

const std::vector<sFaceEntry>& FaceTable()
{
    // Built on the first call and kept for the whole run, so pointers from FindEntry stay valid.
    static const std::vector<sFaceEntry> table = {
        {"Baskerville Old Face",
         {"data/BASKVILL.TTF", "/usr/share/fonts/truetype/adf/BaskervaldADFStd.otf"},
         {}},
        {"Tahoma",
         {"data/tahoma.ttf", "/usr/share/wine/fonts/tahoma.ttf"},
         {"data/tahomabd.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}},
        {"XmasTerpieceRegular",
         {"data/XmasTerpiece.ttf",
          "/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyrechorus-mediumitalic.otf"},
         {}},
        {"CharlemagneStd-Bold",
         {"data/Charlem0.otf", "/usr/share/fonts/truetype/adf/RomandeADFStd-DemiBold.otf"},
         {}},
    };
    return table;
}

// The face everything unknown falls back to: the body text's.
constexpr const char* kDefaultFace = "Baskerville Old Face";
constexpr int kBoldWeight = 600;
// A file is drawn bolder when the weight asked for lies this far above its own.
constexpr int kEmboldenStep = 200;
constexpr int kNormalWeight = 400;

struct sRegisteredFile
{
    std::string path;
    std::string family;
    std::string postscript;
};

std::vector<sRegisteredFile> g_Registered;

// The weight class a file declares (400 when it declares none).
int FileWeight(const std::string& path)
{
    FT_Face face = nullptr;
    // An unreadable file counts as normal weight instead of failing the choice.
    if (FT_New_Face(FreeTypeLibrary(), path.c_str(), 0, &face) != 0)
        return kNormalWeight;
    int weight = kNormalWeight;
    // The OS/2 table wins when it holds a weight; the style flag, which only tells bold from not
    // bold, is the fallback.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->usWeightClass != 0)
    {
        weight = os2->usWeightClass;
    }
    else if (face->style_flags & FT_STYLE_FLAG_BOLD)
    {
        weight = 700;
    }
    // The OS/2 table belongs to the face, so the weight has to be copied out before this.
    FT_Done_Face(face);
    return weight;
}

std::string FirstExisting(const std::vector<const char*>& paths)
{
    // Passing an error code keeps a path that cannot be examined from throwing; it is skipped like
    // a missing one.
    std::error_code error;
    for (const char* path : paths)
    {
        if (std::filesystem::is_regular_file(path, error))
            return path;
    }
    return {};
}

const sFaceEntry* FindEntry(const char* face)
{
    for (const sFaceEntry& entry : FaceTable())
    {
        if (strcasecmp(entry.face, face) == 0)
            return &entry;
    }
    return nullptr;
}

std::string FindRegistered(const char* face)
{
    for (const sRegisteredFile& file : g_Registered)
    {
        if (strcasecmp(file.family.c_str(), face) == 0 || strcasecmp(file.postscript.c_str(), face) == 0)
        {
            return file.path;
        }
    }
    return {};
}

sFontChoice WithWeight(std::string path, int weight)
{
    // Worked out before the path is moved away. A file of weight 400 is emboldened for 600 but not
    // for 500, and a 700 file is left alone at 800. Weight 0 never emboldens.
    const bool embolden = weight != 0 && !path.empty() && FileWeight(path) + kEmboldenStep <= weight;
    return {std::move(path), embolden};
}

} // namespace

bool RegisterFontFile(const char* path)
{
    const std::string local = platform::NativePath(path);
    FT_Face face = nullptr;
    if (FT_New_Face(FreeTypeLibrary(), local.c_str(), 0, &face) != 0)
        return false;
    // Names are copied into strings because FreeType frees its own with the face; a missing family
    // name becomes empty.
    sRegisteredFile file{local, face->family_name ? face->family_name : "", ""};
    if (const char* name = FT_Get_Postscript_Name(face))
        file.postscript = name;
    FT_Done_Face(face);
    // Compared by native path, so repeating a registration succeeds without adding a second entry.
    for (const sRegisteredFile& known : g_Registered)
    {
        if (known.path == file.path)
            return true;
    }
    g_Registered.push_back(std::move(file));
    return true;
}

sFontChoice ChooseFontFile(const char* face, int weight)
{
    if (const sFaceEntry* entry = FindEntry(face))
    {
        // A face without an existing bold file goes on to its regular one, where WithWeight may
        // ask for emboldening instead.
        if (weight >= kBoldWeight)
        {
            std::string bold = FirstExisting(entry->bold);
            if (!bold.empty())
                return WithWeight(std::move(bold), weight);
        }
        std::string regular = FirstExisting(entry->regular);
        if (!regular.empty())
            return WithWeight(std::move(regular), weight);
    }
    // Also reached by a face that is in the table but has none of its files on disk.
    std::string registered = FindRegistered(face);
    if (!registered.empty())
        return WithWeight(std::move(registered), weight);
    // The retry happens at most once, since the default face fails this test and ends with an
    // empty path.
    if (strcasecmp(face, kDefaultFace) != 0)
        return ChooseFontFile(kDefaultFace, weight);
    return {{}, false};
}
