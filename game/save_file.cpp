// The save file's bytes and what a record keeps: the layout of the whole file and of one
// profile, and the ranges the values read from it are held to. The file is outside input, so
// nothing here trusts a count, a size, a name or an index it reads.

#include "game/difficulty.h"
#include "game/profile_store.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <type_traits>

namespace
{

// Numbers appended low byte first.
class cRecordWriter
{
  public:
    explicit cRecordWriter(std::vector<uint8_t>& bytes) : bytes(bytes) {}

    template <typename T> void Field(const T& value)
    {
        if constexpr (std::is_array_v<T>)
        {
            for (const auto& item : value)
                Field(item);
        }
        else
        {
            for (size_t i = 0; i < sizeof(T); ++i)
                bytes.push_back(uint8_t(uint64_t(value) >> (8 * i)));
        }
    }

  private:
    std::vector<uint8_t>& bytes;
};

// Numbers read low byte first; the caller checks that enough bytes are left.
class cRecordReader
{
  public:
    explicit cRecordReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    size_t Left() const { return bytes.size() - at; }

    template <typename T> void Field(T& value)
    {
        if constexpr (std::is_array_v<T>)
        {
            for (auto& item : value)
                Field(item);
        }
        else
        {
            uint64_t number = 0;
            for (size_t i = 0; i < sizeof(T); ++i)
                number |= uint64_t(bytes[at + i]) << (8 * i);
            at += sizeof(T);
            value = T(number);
        }
    }

  private:
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

// Counts the bytes a record takes, to hold the layout to its size at compile time.
struct sRecordSizer
{
    template <typename T> constexpr void Field(const T&) { size += sizeof(T); }
    size_t size = 0;
};

// The record's layout, once for reading and for writing: every field in file order.
template <typename tTransfer, typename tProfile>
constexpr void TransferRecord(tTransfer& io, tProfile& profile)
{
    io.Field(profile.accountId);
    io.Field(profile.name);
    io.Field(profile.title);
    io.Field(profile.completedMask);
    io.Field(profile.perfectStages);
    io.Field(profile.bestScore);
    io.Field(profile.totalScore);
    io.Field(profile.carriedLives);
    io.Field(profile.finalSeen);
    io.Field(profile.flags);
    io.Field(profile.difficulty);
    io.Field(profile.achievements);
    io.Field(profile.padding);
}

constexpr size_t RecordSize()
{
    sRecordSizer sizer;
    const sProfile profile;
    TransferRecord(sizer, profile);
    return sizer.size;
}
static_assert(RecordSize() == cProfileStore::kRecordSize);

// The header (version, record size, count), the records and the four option bytes.
constexpr size_t StoreSize(size_t count)
{
    return 13 + cProfileStore::kRecordSize * count;
}
static_assert(StoreSize(cProfileStore::kMaxProfiles) == cProfileStore::kMaxFileSize);

// The options screen moves the volumes in steps of 10 between 0 and 100.
uint8_t VolumeStep(uint8_t percent)
{
    return uint8_t((std::min<int>(percent, 100) + 5) / 10 * 10);
}

// What the game indexes or counts with is brought into its range; the name ends within its bytes.
void CheckRanges(sProfile& profile)
{
    char name[sizeof profile.name + 1] = {};
    std::memcpy(name, profile.name, sizeof profile.name);
    CopyProfileName(profile.name, name);
    if (profile.title > 1)
        profile.title = 0;
    if (profile.difficulty >= kDifficultyCount)
        profile.difficulty = eDifficulty_Easy;
    // The marker's lives are signed: more would read as none left.
    for (uint32_t& lives : profile.carriedLives)
        lives = std::clamp<uint32_t>(lives, 1, INT32_MAX);
    // A start takes the level's best off the total; a total below it would wrap.
    for (int d = 0; d < kDifficultyCount; ++d)
    {
        const uint32_t* best = profile.bestScore[d];
        if (profile.totalScore[d] < *std::max_element(best, best + kRegionCount))
            profile.totalScore[d] = SumOfBestScores(profile.bestScore[d]);
    }
}

} // namespace

void CopyProfileName(char (&to)[11], const char* name)
{
    constexpr size_t kMaxBytes = sizeof to - 1;
    std::memset(to, 0, sizeof to);
    if (!name)
        return;
    size_t length = strnlen(name, kMaxBytes + 1);
    if (length > kMaxBytes)
    {
        length = kMaxBytes;
        // A character of several bytes that does not fit whole is left out whole.
        while (length > 0 && (uint8_t(name[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(to, name, length);
}

uint32_t SumOfBestScores(const uint32_t (&bestScores)[kRegionCount])
{
    uint64_t sum = 0;
    for (uint32_t best : bestScores)
        sum += best;
    return uint32_t(std::min<uint64_t>(sum, UINT32_MAX));
}

bool cProfileStore::ReadStore(std::span<const uint8_t> bytes)
{
    // No store of this version is longer.
    if (bytes.size() > kMaxFileSize)
        return false;
    cRecordReader in(bytes);
    uint32_t version = 0;
    uint32_t recordSize = 0;
    if (in.Left() >= sizeof version + sizeof recordSize)
    {
        in.Field(version);
        in.Field(recordSize);
    }
    if (version != kVersion || recordSize != kRecordSize)
        return false;
    uint8_t count = 0;
    if (in.Left() > 0)
        in.Field(count);
    // A file cut short keeps its whole records; what follows a cut record is not the options.
    const size_t whole = std::min<size_t>(count, in.Left() / kRecordSize);
    profiles.assign(whole, sProfile{});
    for (sProfile& profile : profiles)
    {
        TransferRecord(in, profile);
        CheckRanges(profile);
    }
    if (whole == count)
    {
        // Option bytes missing at the end keep their defaults.
        for (uint8_t* option : {&selected, &effectsVolume, &musicVolume, &fullScreen})
        {
            if (in.Left() > 0)
                in.Field(*option);
        }
    }
    effectsVolume = VolumeStep(effectsVolume);
    musicVolume = VolumeStep(musicVolume);
    return true;
}

bool cProfileStore::IsCutShort(std::span<const uint8_t> bytes)
{
    constexpr size_t kCountAt = 8;
    return bytes.size() <= kCountAt || bytes.size() < StoreSize(bytes[kCountAt]);
}

std::vector<uint8_t> cProfileStore::WriteStore() const
{
    const size_t count = std::min(profiles.size(), kMaxProfiles);
    std::vector<uint8_t> bytes;
    bytes.reserve(StoreSize(count));
    cRecordWriter out(bytes);
    out.Field(kVersion);
    out.Field(kRecordSize);
    out.Field(uint8_t(count));
    for (size_t i = 0; i < count; ++i)
        TransferRecord(out, profiles[i]);
    out.Field(selected);
    out.Field(effectsVolume);
    out.Field(musicVolume);
    out.Field(fullScreen);
    return bytes;
}
