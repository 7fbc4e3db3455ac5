/*
 * Reads and writes reward flags as preference text; only the exact text "true" counts as set.
 */
#include "profile/RewardFlags.h"

#include "platform/core/Prefs.h"

bool RewardFlags::IsSet(const char* key) { return zx::Prefs::GetString(key) == "true"; }

void RewardFlags::Set(const char* key, const std::string& value) { zx::Prefs::SetString(key, value); }
