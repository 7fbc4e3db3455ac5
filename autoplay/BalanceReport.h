#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/LevelRecord.h"

namespace autoplay {

// The balance figures of many runs in one CSV file: one row per skill, seed
// and level. A run replaces the rows of its own skill and seed and keeps the
// others, so that runs of different skills and seeds add up to one report.
class BalanceReport {
public:
  struct Row {
    std::string skill;
    std::uint64_t seed = 0;
    LevelRecord record;
  };
  // Per skill and level, averaged over the seeds (what the chart draws).
  struct Mean {
    std::string skill;
    int level = 0;
    double fightSeconds = 0, deaths = 0, coins = 0, healthLeft = 0;
    int runs = 0;
  };

  static constexpr const char* kHeader =
      "skill,seed,level,hero,fight_seconds,attempts,deaths,revives,health_left,coins_earned,videos,heroes_bought,cleared";

  // Rows of the file; a missing file or a line that does not read gives no row.
  static std::vector<Row> Load(const std::string& path);
  // Writes all rows (sorted by skill, seed, level) through a temporary file
  // renamed over the old one, so a crash never leaves half a report. False
  // (with `error`) when the file cannot be written.
  static bool Save(const std::string& path, std::vector<Row> rows, std::string& error);
  // `rows` with those of (skill, seed) replaced by `run`.
  static std::vector<Row> Merge(std::vector<Row> rows, const std::string& skill, std::uint64_t seed,
                                const std::vector<LevelRecord>& run);
  static std::vector<Mean> Means(const std::vector<Row>& rows);
  static std::string Format(const Row& row);
  static bool Parse(const std::string& line, Row& row);
};

}  // namespace autoplay
