#include "game/profile_store.h"

cProfileStore g_ProfileStore;
sProfile* g_CurrentProfile = nullptr;

void cProfileStore::Load() {}

void cProfileStore::Save() {}

void cProfileStore::Add(const char*, uint8_t) {}
