/*
 * Simulates sign-in, achievements and a leaderboard through static methods that work on one engine
 * service. Initialize and Activate must both have run before Authenticate, which queues its
 * callback and opens a sheet; AnswerSignIn closes the sheet and answers the whole queue. Reports
 * need a signed-in player and keep the best value per id as JSON in the preferences, which the
 * loads and panels read back. Callbacks are posted to ServiceAnswers, not run inside the call that
 * caused them.
 */
#include "platform/gameservices/GameServices.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/sdk/EngineService.h"
#include "platform/sdk/ServiceAnswers.h"
#include "platform/sdk/ServiceSheet.h"

namespace zx {
namespace {

constexpr Color kPrimary{0.1f, 0.55f, 0.3f, 1};
constexpr Color kQuiet{0.45f, 0.47f, 0.52f, 1};
constexpr Color kUnlocked{0.1f, 0.5f, 0.25f, 1};
constexpr Color kLocked{0.5f, 0.52f, 0.56f, 1};
constexpr double kComplete = 100;

const char* AnswerName(GameServices::SignInAnswer answer) {
  switch (answer) {
    case GameServices::SignInAnswer::Success: return "success";
    case GameServices::SignInAnswer::Cancelled: return "cancelled";
    case GameServices::SignInAnswer::Failed: return "failed";
  }
  // Reached only by a value outside the enum; it keeps the function returning a valid string.
  return "failed";
}

// An empty callback posts nothing, so callers may pass one without checking. Posting lets the
// caller finish its own work before the answer arrives.
void Answer(std::function<void(bool)> answer, bool result) {
  if (answer) ServiceAnswers::Post([answer = std::move(answer), result] { answer(result); });
}

// The lambda copies the sheet name because the button is pressed long after this function has
// returned.
ServiceSheet::Action CloseAction(const std::string& sheet) {
  return {sheet + "CloseButton", "CLOSE", kQuiet, [sheet] { ServiceSheet::Close(sheet); }};
}

}  // namespace

GameServices* GameServices::Service() { return EngineService<GameServices>(); }

void GameServices::Initialize(const ClientConfig& config) {
  GameServices* s = Service();
  if (!s) return;
  s->initialized_ = true;
  // The options only reach the log line; what later calls check is initialized_.
  Log::Write(std::string("GameServices: client configured (e-mail ") + (config.requestEmail ? "on" : "off") +
               ", server auth code " + (config.requestServerAuthCode ? "on" : "off") + ", ID token " +
               (config.requestIdToken ? "on" : "off") + ")");
}

bool GameServices::IsInitialized() {
  const GameServices* s = ExistingEngineService<GameServices>();
  return s && s->initialized_;
}

void GameServices::SetDebugLog(bool on) {
  if (GameServices* s = Service()) s->debugLog_ = on;
}

void GameServices::Activate() {
  if (GameServices* s = Service()) s->active_ = true;
}

void GameServices::Authenticate(std::function<void(bool)> answer) {
  GameServices* s = Service();
  if (!s) return;
  // The two flags may be set in either order, but one alone is not enough.
  if (!s->initialized_ || !s->active_) {
    Log::Write("GameServices: sign-in asked before the client was configured and activated");
    Answer(std::move(answer), false);
    return;
  }
  if (s->authenticated_) {
    Answer(std::move(answer), true);
    return;
  }
  // A request made while the sheet is already open joins the queue and shares its answer, so two
  // calls in a row show one sheet and both callbacks get the same result.
  s->waitingForSignIn_.push_back(std::move(answer));
  if (!IsSignInOpen()) s->OpenSignInSheet();
}

// Both buttons go through AnswerSignIn, the same route as an answer given from code, so state,
// records and callbacks come out alike.
void GameServices::OpenSignInSheet() {
  Records::Add("gameservices", "signin sheet");
  ServiceSheet::Open(kSignInSheet, "Sign in to Play Games",
                     {{"Save your achievements and best scores"},
                      {"with your Play Games account."},
                      {std::string("Account: ") + kAccountName, {0.1f, 0.35f, 0.7f, 1}, true}},
                     {{"PlayGamesCancelButton", "CANCEL", kQuiet, [] { AnswerSignIn(SignInAnswer::Cancelled); }},
                      {"PlayGamesSignInButton", "SIGN IN", kPrimary, [] { AnswerSignIn(SignInAnswer::Success); }}});
}

bool GameServices::AnswerSignIn(SignInAnswer answer) {
  GameServices* s = Service();
  // Without an open sheet there is nothing to answer, so the sign-in state stays as it was.
  if (!s || !IsSignInOpen()) return false;
  ServiceSheet::Close(kSignInSheet);
  const bool success = answer == SignInAnswer::Success;
  s->authenticated_ = success;
  Records::Add("gameservices", std::string("signin ") + AnswerName(answer));
  Log::Write(std::string("GameServices: sign-in ") + AnswerName(answer));
  // The queue is emptied before the callbacks are posted, so a new Authenticate starts a queue of
  // its own.
  std::vector<std::function<void(bool)>> waiting = std::move(s->waitingForSignIn_);
  // A moved-from vector is valid but its contents are unspecified; clearing makes sure it is
  // empty.
  s->waitingForSignIn_.clear();
  for (auto& callback : waiting) Answer(std::move(callback), success);
  return true;
}

bool GameServices::IsSignInOpen() { return ServiceSheet::IsOpen(kSignInSheet); }

bool GameServices::IsAuthenticated() {
  const GameServices* s = ExistingEngineService<GameServices>();
  return s && s->authenticated_;
}

void GameServices::DefineAchievements(std::vector<AchievementInfo> achievements) {
  // Replaces the whole list. Progress is stored separately under the achievement id, so it
  // outlives a new definition.
  if (GameServices* s = Service()) s->achievements_ = std::move(achievements);
}

void GameServices::DefineLeaderboard(const std::string& id, const std::string& title) {
  GameServices* s = Service();
  if (!s) return;
  // This id only chooses what the leaderboard panel shows; ReportScore stores under the id it is
  // given, so the two must match for a score to appear.
  s->leaderboardId_ = id;
  s->leaderboardTitle_ = title;
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                               std::function<void(bool)> answer) {
  GameServices* s = Service();
  if (!s || !s->authenticated_ || leaderboardId.empty()) {
    Answer(std::move(answer), false);
    return;
  }
  // Recorded for every accepted report, including those that do not beat the best score.
  Records::Add("gameservices", "score " + std::to_string(score));
  nlohmann::json boards = s->Stored(kLeaderboardsKey);
  const auto best = boards.find(leaderboardId);
  // Higher is better: with 1200 stored, a report of 900 writes nothing yet still answers true. A
  // stored value that is not an integer is replaced.
  if (best == boards.end() || !best->is_number_integer() || best->get<std::int64_t>() < score) {
    boards[leaderboardId] = score;
    s->Store(kLeaderboardsKey, boards);
  }
  Answer(std::move(answer), true);
}

void GameServices::ReportProgress(const std::string& achievementId, double percent,
                                  std::function<void(bool)> answer) {
  GameServices* s = Service();
  // Written as a negated comparison so that NaN is refused along with negative values; percent < 0
  // would let NaN through.
  if (!s || !s->authenticated_ || achievementId.empty() || !(percent >= 0)) {
    Answer(std::move(answer), false);
    return;
  }
  nlohmann::json progress = s->Stored(kAchievementsKey);
  const double was = progress.contains(achievementId) && progress[achievementId].is_number()
                         ? progress[achievementId].get<double>()
                         : 0;
  // Progress never falls and stops at 100: with 40 stored, a report of 25 stays at 40 and one of
  // 250 becomes 100.
  const double now = std::min(kComplete, std::max(was, percent));
  // Because only a rise gets in here, an achievement already at 100 is not announced as unlocked
  // again.
  if (now > was) {
    progress[achievementId] = now;
    s->Store(kAchievementsKey, progress);
    if (now >= kComplete) {
      Records::Add("gameservices", "achievement " + achievementId);
      Log::Write("GameServices: achievement " + achievementId + " unlocked");
    }
  }
  Answer(std::move(answer), true);
}

void GameServices::LoadAchievements(std::function<void(std::vector<Achievement>)> answer) {
  GameServices* s = Service();
  if (!s || !answer) return;
  // Signed out, the service gives nothing.
  std::vector<Achievement> list = s->authenticated_ ? s->Achievements() : std::vector<Achievement>{};
  // The list is built now and carried in the lambda, so the callback sees the progress as it was
  // at the call, even if a report follows before it runs.
  ServiceAnswers::Post([answer = std::move(answer), list = std::move(list)] { answer(list); });
}

std::vector<GameServices::Achievement> GameServices::Achievements() const {
  std::vector<Achievement> list;
  // Only defined achievements are listed; stored progress for other ids is passed over. Progress
  // reads and parses the stored JSON afresh for each entry.
  for (const AchievementInfo& info : achievements_) {
    const double percent = Progress(info.id);
    // Completion is derived from the percentage and not stored, so the two cannot disagree.
    list.push_back({info.id, info.title, info.description, percent, percent >= kComplete});
  }
  return list;
}

void GameServices::ShowAchievementsUI() {
  GameServices* s = Service();
  if (!s) return;
  Records::Add("gameservices", "achievements panel");
  std::vector<ServiceSheet::Line> lines;
  if (!s->authenticated_) {
    lines.push_back({"Sign in to Play Games to see your achievements."});
  } else {
    int unlocked = 0;
    for (const Achievement& a : s->Achievements()) {
      unlocked += a.completed ? 1 : 0;
      lines.push_back({(a.completed ? "\u2713  " : "\u25CB  ") + a.title + (a.description.empty() ? "" : ": " + a.description),
                       a.completed ? kUnlocked : kLocked, a.completed});
    }
    // The summary goes in front after the loop because the count is known only then, as in "2 of 5
    // unlocked".
    lines.insert(lines.begin(), {std::to_string(unlocked) + " of " + std::to_string(s->achievements_.size()) +
                                 " unlocked"});
  }
  ServiceSheet::Open(kAchievementsSheet, "Achievements", lines, {CloseAction(kAchievementsSheet)});
}

void GameServices::ShowLeaderboardUI() {
  GameServices* s = Service();
  if (!s) return;
  Records::Add("gameservices", "leaderboard panel");
  std::vector<ServiceSheet::Line> lines;
  if (!s->authenticated_) {
    lines.push_back({"Sign in to Play Games to see the leaderboard."});
  } else if (const auto best = BestScore(s->leaderboardId_)) {
    lines.push_back({"All time, your best:"});
    // The rank is fixed at 1 because only this player's best is kept.
    lines.push_back({std::string("1.  ") + kAccountName + "     " + std::to_string(*best), kUnlocked, true});
  } else {
    lines.push_back({"No score yet: finish a level to post one."});
  }
  ServiceSheet::Open(kLeaderboardSheet, s->leaderboardTitle_, lines, {CloseAction(kLeaderboardSheet)});
}

std::optional<std::int64_t> GameServices::BestScore(const std::string& leaderboardId) {
  const GameServices* s = Service();
  if (!s) return std::nullopt;
  const nlohmann::json boards = s->Stored(kLeaderboardsKey);
  const auto best = boards.find(leaderboardId);
  // A missing entry and one that is not an integer both count as no score, which the panel tells
  // apart from a real score of 0.
  if (best == boards.end() || !best->is_number_integer()) return std::nullopt;
  return best->get<std::int64_t>();
}

double GameServices::Progress(const std::string& achievementId) {
  const GameServices* s = Service();
  if (!s) return 0;
  const nlohmann::json progress = s->Stored(kAchievementsKey);
  const auto it = progress.find(achievementId);
  return it != progress.end() && it->is_number() ? it->get<double>() : 0;
}

// What is stored, or an empty object; unreadable data is said once and
// replaced by the next report.
nlohmann::json GameServices::Stored(const char* key) const {
  const std::string text = Prefs::GetString(key);
  // Nothing stored yet is the normal first run, so it passes without a log line.
  if (text.empty()) return nlohmann::json::object();
  // Malformed text throws and valid JSON of another kind, such as an array, falls through; both
  // end in the empty object below. Callers rely on getting an object, since they look up and
  // assign by id.
  try {
    nlohmann::json data = nlohmann::json::parse(text);
    if (data.is_object()) return data;
  } catch (const std::exception&) {
  }
  // Remembering the text keeps repeated reads of the same bad data, as when a panel asks for each
  // achievement, from logging it each time.
  if (reportedUnreadable_ != text)
    Log::Write(std::string("GameServices: the stored ") + key + " are unreadable; starting afresh");
  reportedUnreadable_ = text;
  return nlohmann::json::object();
}

// Overwrites everything under the key, so callers change the object they got from Stored and pass
// it back whole; a partial one would drop the other ids.
void GameServices::Store(const char* key, const nlohmann::json& value) const { Prefs::SetString(key, value.dump()); }

}  // namespace zx
