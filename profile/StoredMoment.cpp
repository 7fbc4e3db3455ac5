/*
 * Converts between moments and preference text, with Read handing the stored text to Parse and
 * Write producing the form that Parse tries first.
 */
#include "profile/StoredMoment.h"

#include <vector>

#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/time/Culture.h"

namespace {
// Cultures a stored text may come from after the player changed the phone's language.
const std::vector<zx::Culture>& FallbackCultures() {
  static const std::vector<zx::Culture> cultures = [] {
    std::vector<zx::Culture> out;
    for (const char* name : {"en-US", "en-GB", "de-DE", "fr-FR", "es-ES", "it-IT", "pt-BR", "ru-RU", "tr-TR",
                             "ja-JP", "zh-CN", "ko-KR", "hi-IN"})
      out.emplace_back(name);
    return out;
  }();
  return cultures;
}
}  // namespace

std::optional<zx::DateTime> StoredMoment::Parse(const std::string& stored) {
  if (stored.empty()) return std::nullopt;
  // A text the current culture can read is taken at once and not compared with the fallback
  // readings.
  if (auto moment = zx::LocalTime::FromCultureText(stored)) return moment;
  if (auto moment = zx::DateTime::ParseIso(stored)) return moment;
  // Every fallback is tried, since one text can read several ways: a date of 03/04/2024 is 4 March
  // in en-US but 3 April in en-GB, and 4 March is kept.
  std::optional<zx::DateTime> earliest;
  for (const zx::Culture& culture : FallbackCultures()) {
    const std::optional<zx::DateTime> moment = culture.ParseGeneral(stored);
    if (moment && (!earliest || *moment < *earliest)) earliest = moment;
  }
  return earliest;
}

std::optional<zx::DateTime> StoredMoment::Read(const std::string& key) { return Parse(zx::Prefs::GetString(key)); }

void StoredMoment::Write(const std::string& key, zx::DateTime moment) {
  zx::Prefs::SetString(key, zx::LocalTime::ToCultureText(moment));
}
