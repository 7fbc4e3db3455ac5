/*
 * Forwards each read and write to the store of whichever engine is current at that moment; nothing
 * is cached here, so values follow a change of engine.
 */
#include "platform/core/Prefs.h"

#include "platform/core/Engine.h"

namespace zx {
namespace {
// Null when no engine runs, which every caller tests before using the store.
PreferenceStore* Store() {
  Engine* e = Engine::Current();
  return e ? &e->prefs() : nullptr;
}
}  // namespace

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t d) { return Store() ? Store()->GetInt(key, d) : d; }
float Prefs::GetFloat(const std::string& key, float d) { return Store() ? Store()->GetFloat(key, d) : d; }
std::string Prefs::GetString(const std::string& key, const std::string& d) {
  return Store() ? Store()->GetString(key, d) : d;
}
void Prefs::SetInt(const std::string& key, std::int32_t v) {
  if (Store()) Store()->SetInt(key, v);
}
void Prefs::SetFloat(const std::string& key, float v) {
  if (Store()) Store()->SetFloat(key, v);
}
void Prefs::SetString(const std::string& key, const std::string& v) {
  if (Store()) Store()->SetString(key, v);
}
// Also false without an engine, so false alone does not prove that the key was never stored.
bool Prefs::HasKey(const std::string& key) { return Store() && Store()->HasKey(key); }
void Prefs::DeleteKey(const std::string& key) {
  if (Store()) Store()->DeleteKey(key);
}

}  // namespace zx
