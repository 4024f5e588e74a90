// Fuzz target for the save-file reader: whatever the bytes, the store it reads holds only records
// the game can use (names that end, values in range), and what it writes is whole and reads back the
// same.

#include "game/profile_store.h"

#include <cstdlib>
#include <cstring>

namespace
{

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

void CheckUsable(const cProfileStore& store)
{
    Check(store.profiles.size() <= cProfileStore::kMaxProfiles);
    Check(store.effectsVolume <= 100 && store.effectsVolume % 10 == 0);
    Check(store.musicVolume <= 100 && store.musicVolume % 10 == 0);
    for (const sProfile& profile : store.profiles)
    {
        Check(strnlen(profile.name, sizeof profile.name) < sizeof profile.name);
        Check(profile.title <= 1 && profile.difficulty <= 3);
        for (int d = 0; d < 4; ++d)
        {
            Check(profile.carriedLives[d] >= 1 && profile.carriedLives[d] <= 0x7FFFFFFF);
            for (uint32_t best : profile.bestScore[d])
                Check(profile.totalScore[d] >= best);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cProfileStore store;
    if (!store.ReadStore({data, size}))
        return 0;
    CheckUsable(store);
    const std::vector<uint8_t> written = store.WriteStore();
    Check(written.size() == 13 + cProfileStore::kRecordSize * store.profiles.size());
    Check(!cProfileStore::IsCutShort(written));
    cProfileStore again;
    Check(again.ReadStore(written));
    Check(again.WriteStore() == written);
    return 0;
}
