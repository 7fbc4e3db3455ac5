#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Text.h"

// A countdown label: keeps the moment at which something becomes available
// as date-time text under `prefString`, shows the time left on its labels and,
// once the moment has passed, tells its own object ("GainSomethingByTime").
class SubTimer : public zx::Component {
public:
  // A registered word: returns the text of one placeholder.
  using lootWord = std::function<std::string()>;

  std::vector<zx::Ref<zx::Text>> timeText;
  zx::Ref<zx::Text> timeTextUI;
  zx::Ref<zx::Text> timeTextGui;
  std::vector<zx::Ref<zx::Text>> timeTextMesh;
  std::string prefString;
  std::string dicKeyType;
  bool initialized = false;
  std::string emptyText;
  bool useTextSystem = false;
  float updateDelay = 0;
  std::string text;
  std::vector<std::string> keys;
  std::map<std::string, lootWord> lootWords;
  float lastTime = 0;
  bool shouldContinuToNextTime = false;
  int secondsToGo = 0;
  int minuteToGo = 30;
  int hoursToGo = 0;

  void Awake() override;
  void Update() override;

  // Stores now plus one period as the next moment.
  void StartNextTime();
  // Stores now plus one second, so the period ends at once.
  void FinishTime();
  void UpdateLabel();
  void UpdateStuff();
  // The word registered under `dicKeyType`: time left, or `emptyText` once passed.
  std::string RemainingTimeWord();

  // Fills {0}, {1}, ... of `format` (C# composite style: "{{" and "}}" are
  // braces, a format part after ':' is ignored, an index without value is empty).
  static std::string FormatTemplate(const std::string& format, const std::vector<std::string>& values);

private:
  std::int64_t PeriodSeconds() const;
  // Seconds until the stored moment; nullopt when the stored text is unreadable.
  std::optional<std::int64_t> SecondsLeft();
  void WriteLabels(const std::string& shown);

  bool reportedUnreadable_ = false;
};
