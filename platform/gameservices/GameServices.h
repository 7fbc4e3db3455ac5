#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FrameSystem.h"

namespace zx {

// The game-services SDK (sign-in, achievements, a leaderboard), as a sandbox.
//
// Signing in opens a sign-in sheet over the game; the player's choice (its
// buttons) or the driver's (`signin success|cancelled|failed`) answers it.
// Achievements and best scores are kept in the preference store (JSON under
// kAchievementsKey and kLeaderboardsKey), as the real service keeps them
// with the account, and shown as panels in the window. Reports and loads
// answer in the next frame; reports while signed out fail and keep nothing.
class GameServices : public FrameSystem {
public:
  enum class SignInAnswer { Success, Cancelled, Failed };
  struct ClientConfig {
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool forceRefreshAuthCode = false;
    bool requestIdToken = false;
  };
  struct AchievementInfo {
    std::string id;
    std::string title;
    std::string description;
  };
  struct Achievement {
    std::string id;
    std::string title;
    std::string description;
    double percent = 0;
    bool completed = false;
  };

  static constexpr const char* kSignInSheet = "GameServicesSignIn";
  static constexpr const char* kAchievementsSheet = "GameServicesAchievements";
  static constexpr const char* kLeaderboardSheet = "GameServicesLeaderboard";
  static constexpr const char* kAchievementsKey = "GameServices.Achievements";
  static constexpr const char* kLeaderboardsKey = "GameServices.Leaderboards";
  static constexpr const char* kAccountName = "Player One";

  static void Initialize(const ClientConfig& config);
  static bool IsInitialized();
  static void SetDebugLog(bool on);
  // Makes the service the platform's active social service.
  static void Activate();

  // Opens the sign-in sheet; `answer` gets true once the player signed in.
  static void Authenticate(std::function<void(bool)> answer);
  // Answers the open sign-in sheet; false when none is open.
  static bool AnswerSignIn(SignInAnswer answer);
  static bool IsSignInOpen();
  static bool IsAuthenticated();

  // The achievements and leaderboard of the game, as set up with the service.
  static void DefineAchievements(std::vector<AchievementInfo> achievements);
  static void DefineLeaderboard(const std::string& id, const std::string& title);

  static void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> answer);
  static void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> answer);
  static void LoadAchievements(std::function<void(std::vector<Achievement>)> answer);
  static void ShowLeaderboardUI();
  static void ShowAchievementsUI();

  // What the service keeps, for panels and tests.
  static std::optional<std::int64_t> BestScore(const std::string& leaderboardId);
  static double Progress(const std::string& achievementId);

private:
  static GameServices* Service();
  nlohmann::json Stored(const char* key) const;
  void Store(const char* key, const nlohmann::json& value) const;
  void OpenSignInSheet();
  std::vector<Achievement> Achievements() const;

  bool initialized_ = false;
  bool active_ = false;
  bool debugLog_ = false;
  bool authenticated_ = false;
  std::vector<std::function<void(bool)>> waitingForSignIn_;
  std::vector<AchievementInfo> achievements_;
  std::string leaderboardId_;
  std::string leaderboardTitle_ = "Leaderboard";
  mutable std::string reportedUnreadable_;  // said once
};

}  // namespace zx
