/*
 * Keeps one runtime status, which SetStatus writes and CurrentStatus reads, and converts it to and
 * from text through a single table. CheckAndFixAsync posts that status to its caller, and
 * StartDefaultApp refuses to start unless it is Available. When CurrentStatus finds no service, it
 * reports Available.
 */
#include "platform/analytics/ServiceDependencies.h"

#include <array>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdk/EngineService.h"
#include "platform/sdk/ServiceAnswers.h"

namespace zx {
namespace {
// Both conversions search this table. A status added to the enum needs a row here and a larger
// count, or StatusName calls it "UnavailableOther" and StatusFromName cannot find it.
constexpr std::array<std::pair<ServiceDependencies::Status, const char*>, 8> kNames{{
    {ServiceDependencies::Status::Available, "Available"},
    {ServiceDependencies::Status::UnavailableDisabled, "UnavailableDisabled"},
    {ServiceDependencies::Status::UnavailableInvalid, "UnavailableInvalid"},
    {ServiceDependencies::Status::UnavailableMissing, "UnavailableMissing"},
    {ServiceDependencies::Status::UnavailablePermission, "UnavailablePermission"},
    {ServiceDependencies::Status::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {ServiceDependencies::Status::UnavailableUpdating, "UnavailableUpdating"},
    {ServiceDependencies::Status::UnavailableOther, "UnavailableOther"},
}};
}  // namespace

std::string ServiceDependencies::StatusName(Status status) {
  for (const auto& [value, name] : kNames)
    if (value == status) return name;
  return "UnavailableOther";
}

std::optional<ServiceDependencies::Status> ServiceDependencies::StatusFromName(const std::string& name) {
  // The match is exact, case included: "available" gives none.
  for (const auto& [value, text] : kNames)
    if (name == text) return value;
  return std::nullopt;
}

void ServiceDependencies::CheckAndFixAsync(std::function<void(Status)> answer) {
  // Taken at the time of the call, so a SetStatus before the answer runs does not change that
  // answer.
  const Status status = CurrentStatus();
  ServiceAnswers::Post([answer = std::move(answer), status] {
    if (answer) answer(status);
  });
}

void ServiceDependencies::SetStatus(Status status) {
  if (auto* service = EngineService<ServiceDependencies>()) service->status_ = status;
}

ServiceDependencies::Status ServiceDependencies::CurrentStatus() {
  const auto* service = ExistingEngineService<ServiceDependencies>();
  return service ? service->status_ : Status::Available;
}

bool ServiceDependencies::StartDefaultApp() {
  auto* service = EngineService<ServiceDependencies>();
  // The status is tested before `appStarted_`, so an app that has already started still gets false
  // while the runtime is unavailable.
  if (!service || service->status_ != Status::Available) return false;
  if (!service->appStarted_) Log::Write("Crash reporting: started; crashes are reported in this log");
  service->appStarted_ = true;
  return true;
}

}  // namespace zx
