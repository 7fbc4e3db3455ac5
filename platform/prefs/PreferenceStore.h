#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zx {

// A stored preference: integer, float or string. The store keeps the type it
// was written with; reading a key with another type gives the caller's default.
using PrefValue = std::variant<std::int32_t, float, std::string>;

// The persistent key-value store of the game. Every write is visible to the
// next read at once; Commit() makes pending writes durable in one step.
class PreferenceStore {
public:
  virtual ~PreferenceStore() = default;

  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, std::int32_t value) { Write(key, value); }
  void SetFloat(const std::string& key, float value) { Write(key, value); }
  void SetString(const std::string& key, const std::string& value) { Write(key, value); }
  bool HasKey(const std::string& key) const { return Read(key).has_value(); }
  void DeleteKey(const std::string& key);

  virtual std::optional<PrefValue> Read(const std::string& key) const = 0;
  virtual void Write(const std::string& key, PrefValue value) = 0;
  virtual void Erase(const std::string& key) = 0;
  // True when writes are waiting for Commit().
  virtual bool HasPendingWrites() const = 0;
  // Makes pending writes durable; false (and one log line) when that failed.
  virtual bool Commit() = 0;
  // Why the last commit failed, for callers that report it; "" when it did not.
  virtual std::string LastCommitError() const { return {}; }
};

}  // namespace zx
