/*
 * Keeps one table from sound name to maker and clip, and makes each clip when it is first needed.
 * Register fills the table without locking, so it has to be finished before other threads call in.
 * From then on the table's keys stay fixed, and Get and PrepareAll take the guard before they
 * touch a stored clip. Names that were asked for but not found go into a second set, under the
 * same guard.
 */
#include "platform/audio/SoundBank.h"

#include <map>
#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace zx {
namespace {
struct Entry {
  SoundBank::Maker maker;
  std::shared_ptr<const AudioClip> clip;
};

// Function-local statics: makers register from static initializers of other files.
std::map<std::string, Entry>& Entries() {
  static std::map<std::string, Entry> entries;
  return entries;
}

std::set<std::string>& Missing() {
  static std::set<std::string> missing;
  return missing;
}

// Held while a clip is looked up or made: a clip being made ahead is waited for, not made twice.
std::mutex& Guard() {
  static std::mutex guard;
  return guard;
}

// The caller holds Guard(). The maker runs under that lock, which is not recursive, so a maker
// must not call Get itself.
std::shared_ptr<const AudioClip> MadeClip(Entry& entry) {
  if (!entry.clip) entry.clip = std::make_shared<const AudioClip>(entry.maker());
  return entry.clip;
}
}  // namespace

bool SoundBank::Register(const std::string& name, Maker maker) {
  return Entries().emplace(name, Entry{std::move(maker), nullptr}).second;
}

std::shared_ptr<const AudioClip> SoundBank::Get(const std::string& name) {
  bool firstMiss = false;
  {
    std::lock_guard lock(Guard());
    const auto found = Entries().find(name);
    if (found != Entries().end()) return MadeClip(found->second);
    firstMiss = Missing().insert(name).second;
  }
  // Written after the lock is released, so logging holds up no other lookup.
  if (firstMiss) Log::Write("No sound is made for \"" + name + "\"; it plays silent");
  return nullptr;
}

void SoundBank::PrepareAll() {
  for (const std::string& name : Names()) {
    // Locked afresh for each clip, so a Get on another thread can slip in between two makers
    // instead of waiting for the whole list.
    std::lock_guard lock(Guard());
    MadeClip(Entries().at(name));
  }
}

AudioClip SoundBank::Make(const std::string& name) {
  const auto found = Entries().find(name);
  // Takes no lock and leaves the stored clip alone: only the maker is read from the entry.
  return found == Entries().end() ? AudioClip{} : found->second.maker();
}

bool SoundBank::Has(const std::string& name) { return Entries().count(name) > 0; }

std::vector<std::string> SoundBank::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Entries()) names.push_back(name);
  return names;
}

}  // namespace zx
