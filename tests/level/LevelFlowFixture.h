#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace leveltest {

// A level scene as the menu opens it, after the first scene created the ads
// object (so the service facade answers), for a player who has seen the
// help page. Tests change prefs before LoadLevel.
class LevelFlowFixture : public ::testing::Test {
protected:
  explicit LevelFlowFixture(bool developmentMode = false, std::unique_ptr<zx::PreferenceStore> store = nullptr);

  void LoadLevel(int level);
  GameManager& gm();
  zx::GameObject* Find(const std::string& path);
  // Clicks the button on that object; false when the button refused the tap.
  bool Press(const std::string& path);
  void Advance(double seconds) { engine.Advance(seconds); }
  int Coins() const;
  int Count(const std::string& kind, const std::string& text) const;
  // Opens the level-complete page as the wave system does at the level's end.
  void CompleteLevel();
  // Defeats the hero and waits out the 2 s before the revive offer.
  void DefeatHero();
  zx::GameObject* Hero();
  bool PageShown(const std::string& path);

  zx::Engine engine;
};

// A memory store that keeps the key of every write, so that tests can tell
// "written again" from "left alone".
class WriteLogStore : public zx::PreferenceStore {
public:
  explicit WriteLogStore(std::vector<std::string>& written) : written_(written) {}
  std::optional<zx::PrefValue> Read(const std::string& key) const override { return inner_.Read(key); }
  void Write(const std::string& key, zx::PrefValue value) override {
    written_.push_back(key);
    inner_.Write(key, std::move(value));
  }
  void Erase(const std::string& key) override { inner_.Erase(key); }
  bool HasPendingWrites() const override { return inner_.HasPendingWrites(); }
  bool Commit() override { return inner_.Commit(); }

private:
  zx::MemoryPreferenceStore inner_;
  std::vector<std::string>& written_;
};

class WriteLogLevelFlowFixture : public LevelFlowFixture {
protected:
  WriteLogLevelFlowFixture() : LevelFlowFixture(false, std::make_unique<WriteLogStore>(written)) {}
  int Writes(const std::string& key) const {
    int n = 0;
    for (const std::string& k : written) n += k == key;
    return n;
  }
  // Static: the store is made while the base is built, before any member exists.
  static inline std::vector<std::string> written;
};

class DevLevelFlowFixture : public LevelFlowFixture {
protected:
  DevLevelFlowFixture() : LevelFlowFixture(true) {}
};

}  // namespace leveltest
