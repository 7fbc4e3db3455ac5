/*
 * Plays a planned range of levels with a bot on a headless engine, then reports how it went. The
 * options become a plan and a set of engine options; the session drives the engine through the
 * plan, and its records leave the inner scope before the engine is destroyed. A summary line goes
 * to the output stream, and the records go on to the balance report if a directory was asked for.
 * The plan's skill name and seed label the run both in the first printed line and in the report.
 */
#include "app/AutoplayRun.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "app/BalanceChart.h"
#include "app/CommitJournal.h"
#include "app/EngineSetup.h"
#include "autoplay/AutoplaySession.h"
#include "autoplay/BalanceReport.h"
#include "platform/core/Engine.h"
#include "profile/MenuVariant.h"

namespace zx {
namespace {

// Adds this run to the rows already in balance.csv and redraws the chart from the merged rows, so
// the picture covers earlier runs too. The table is saved before the chart is drawn: if drawing
// fails, the new rows are already on disk.
bool WriteReport(const std::string& dir, const autoplay::AutoplayPlan& plan,
                 const std::vector<autoplay::LevelRecord>& records, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // Passing the error code keeps a failure here from throwing; the run goes on to Save, whose own
  // error is the one printed.
  std::filesystem::create_directories(dir, ec);
  const std::string csv = dir + "/balance.csv";
  const std::string png = dir + "/balance.png";
  auto rows = autoplay::BalanceReport::Merge(autoplay::BalanceReport::Load(csv), plan.skill.name, plan.seed, records);
  std::string error;
  if (!autoplay::BalanceReport::Save(csv, rows, error)) {
    err << "zentharox: autoplay: " << error << '\n';
    return false;
  }
  if (!BalanceChart::Draw(autoplay::BalanceReport::Means(rows), png, error)) {
    err << "zentharox: autoplay: " << error << '\n';
    return false;
  }
  out << "balance report: " << csv << " (" << rows.size() << " rows), chart " << png << '\n';
  return true;
}

}  // namespace

int AutoplayRun::Run(const AppOptions& options, std::ostream& out, std::ostream& err) {
  autoplay::AutoplayPlan plan;
  plan.firstLevel = options.firstLevel;
  plan.lastLevel = options.lastLevel;
  // Both lookups are dereferenced unchecked, so the names must be known ones. OptionParser admits
  // only its listed names, and an empty videos text when the option is not given.
  plan.skill = *autoplay::AutoplaySkill::ForName(options.skill);
  plan.videos = *autoplay::VideoPolicy::ForName(options.videos);
  plan.videos.ApplyTo(plan.skill);
  // The report keeps other habits and the legacy menu apart from the skill's own rows.
  if (!options.videos.empty()) plan.skill.name += "+videos-" + options.videos;
  // The suffixes add up: expert with --videos all on the legacy menu is filed as
  // "expert+videos-all+legacy".
  if (MenuVariant::IsLegacyMenu()) plan.skill.name += "+legacy";
  plan.seed = options.seed.value_or(0);

  EngineOptions engineOptions = EngineSetup::Headless(options);
  engineOptions.echoLog = options.echoLog;
  // Replaces the opener set by Headless with one that wraps the same store. The options are
  // captured by value because the engine calls this later; the stream is captured by reference and
  // must outlive the engine.
  if (options.journal)
    engineOptions.openPrefs = [options, &out] {
      return std::make_unique<CommitJournal>(EngineSetup::OpenPrefs(options), out);
    };
  out << "autoplay: levels " << plan.firstLevel << "-" << plan.lastLevel << ", skill " << plan.skill.name
      << ", seed " << plan.seed << '\n'
      << std::flush;

  const auto started = std::chrono::steady_clock::now();
  bool cleared = false;
  std::vector<autoplay::LevelRecord> records;
  double simulated = 0;
  {
    // The session refers to the engine, so it is declared second and destroyed first.
    Engine engine(std::move(engineOptions));
    autoplay::AutoplaySession session(engine, plan, out);
    cleared = session.Run();
    engine.Quit();
    records = session.records();
    simulated = session.simulatedSeconds();
  }
  // Taken after the scope closes, so the engine's construction and teardown count as wall time.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char line[200];
  // For example, 1800 simulated seconds in 12 wall seconds print as 150x; a wall time of zero
  // prints 0x instead of dividing by it.
  std::snprintf(line, sizeof line, "autoplay: %zu levels %s, %.0f simulated s in %.2f wall s: %.0fx real time\n",
                records.size(), cleared ? "cleared" : "played (the bot gave up)", simulated, wall,
                wall > 0 ? simulated / wall : 0.0);
  out << line << std::flush;
  // The report is written even when the bot gave up, and a failed report's status 2 takes the
  // place of 0 or 1.
  if (options.reportDir && !WriteReport(*options.reportDir, plan, records, out, err)) return 2;
  return cleared ? 0 : 1;
}

}  // namespace zx
