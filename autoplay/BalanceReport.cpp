/*
 * Turns level records into CSV lines and back, and averages them. Format and Parse are a pair:
 * both rely on the thirteen columns standing in the order of kHeader. Adding a run to a report
 * goes Load, Merge, Save, with the rows handed from one to the next, as the class itself keeps no
 * state. Load drops lines that do not parse, so saving its result over the same file loses them.
 */
#include "autoplay/BalanceReport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace autoplay {
namespace {
constexpr std::size_t kColumns = 13;

// getline gives no cell after a final comma, so that one is added by hand: "a,b," yields "a", "b"
// and "".
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// The whole text has to be the number: "12x", an empty cell and a value too large for T all fail.
template <class T>
bool Number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// The last test refuses NaN, the one value not equal to itself.
bool Decimal(const std::string& text, double& out) {
  if (text.empty() || text.size() > 32) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && out == out;
}
}  // namespace

std::string BalanceReport::Format(const Row& row) {
  const LevelRecord& r = row.record;
  char line[256];
  // Fight time is rounded to two decimals and health to three, and the menu's own figures have no
  // column, so a loaded record holds less than the one saved.
  std::snprintf(line, sizeof line, "%s,%llu,%d,%d,%.2f,%d,%d,%d,%.3f,%d,%d,%d,%d", row.skill.c_str(),
                static_cast<unsigned long long>(row.seed), r.level, r.hero, r.fightSeconds, r.attempts, r.deaths,
                r.revives, r.healthLeft, r.coinsEarned, r.videosWatched, r.heroesBought, r.cleared ? 1 : 0);
  return line;
}

bool BalanceReport::Parse(const std::string& line, Row& row) {
  const std::vector<std::string> c = Split(line);
  if (c.size() != kColumns || c[0].empty() || c[0].find('"') != std::string::npos) return false;
  // Filled aside, so a line that fails halfway leaves the caller's row untouched.
  Row out;
  out.skill = c[0];
  LevelRecord& r = out.record;
  int cleared = 0;
  const bool ok = Number(c[1], out.seed) && Number(c[2], r.level) && Number(c[3], r.hero) &&
                  Decimal(c[4], r.fightSeconds) && Number(c[5], r.attempts) && Number(c[6], r.deaths) &&
                  Number(c[7], r.revives) && Decimal(c[8], r.healthLeft) && Number(c[9], r.coinsEarned) &&
                  Number(c[10], r.videosWatched) && Number(c[11], r.heroesBought) && Number(c[12], cleared);
  if (!ok) return false;
  r.cleared = cleared != 0;
  row = std::move(out);
  return true;
}

std::vector<BalanceReport::Row> BalanceReport::Load(const std::string& path) {
  std::vector<Row> rows;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Row row;
    if (line != kHeader && Parse(line, row)) rows.push_back(std::move(row));
  }
  return rows;
}

bool BalanceReport::Save(const std::string& path, std::vector<Row> rows, std::string& error) {
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return std::tie(a.skill, a.seed, a.record.level) < std::tie(b.skill, b.seed, b.record.level);
  });
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << kHeader << '\n';
    for (const Row& row : rows) out << Format(row) << '\n';
    // Brings out a late write error, such as a full disk, while the old report is still in place.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary;
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path;
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

std::vector<BalanceReport::Row> BalanceReport::Merge(std::vector<Row> rows, const std::string& skill,
                                                     std::uint64_t seed, const std::vector<LevelRecord>& run) {
  // Every level of this skill and seed goes, even those the new run lacks: merging levels 1 to 3
  // over a stored 1 to 10 leaves three rows.
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [&](const Row& r) { return r.skill == skill && r.seed == seed; }),
             rows.end());
  for (const LevelRecord& record : run) rows.push_back({skill, seed, record});
  return rows;
}

std::vector<BalanceReport::Mean> BalanceReport::Means(const std::vector<Row>& rows) {
  // Holds totals until the second loop divides them. An entry exists only once a row has reached
  // it, so runs is at least 1. The map's key order also sorts the result by skill, then level.
  std::map<std::pair<std::string, int>, Mean> sums;
  for (const Row& row : rows) {
    Mean& m = sums[{row.skill, row.record.level}];
    m.skill = row.skill;
    m.level = row.record.level;
    m.fightSeconds += row.record.fightSeconds;
    m.deaths += row.record.deaths;
    m.coins += row.record.coinsEarned;
    m.healthLeft += row.record.healthLeft;
    ++m.runs;
  }
  std::vector<Mean> means;
  for (auto& [key, m] : sums) {
    m.fightSeconds /= m.runs;
    m.deaths /= m.runs;
    m.coins /= m.runs;
    m.healthLeft /= m.runs;
    means.push_back(m);
  }
  return means;
}

}  // namespace autoplay
