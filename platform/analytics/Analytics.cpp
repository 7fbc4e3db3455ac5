/*
 * Turns each event into a JSON object and sends it to a record, the log and, when possible, a
 * file. The public LogEvent calls build the object and pass it to Send, which hands the finished
 * line to the service. The file is opened by the first Write, and an empty `path_` afterwards
 * means that events no longer go to a file.
 */
#include "platform/analytics/Analytics.h"

#include <nlohmann/json.hpp>

#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/sdk/EngineService.h"
#include "platform/sdk/ServiceFiles.h"

namespace zx {
namespace {

// The cut counts bytes, so it can split a multi-byte character; the replacing dump in Send copes
// with the broken end.
nlohmann::json Event(const std::string& name) {
  return {{"at", LocalTime::Now().ToIso()},
          {"gameTime", Time::time()},
          {"event", name.substr(0, Analytics::kMaxNameLength)},
          {"params", nlohmann::json::object()}};
}

void Send(nlohmann::json event);

}  // namespace

Analytics* Analytics::Service() { return EngineService<Analytics>(); }

void Analytics::LogEvent(const std::string& name) { Send(Event(name)); }

void Analytics::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
  nlohmann::json event = Event(name);
  event["params"][parameter.substr(0, kMaxNameLength)] = value;
  Send(std::move(event));
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, double value) {
  nlohmann::json event = Event(name);
  event["params"][parameter.substr(0, kMaxNameLength)] = value;
  Send(std::move(event));
}

// Gives none until the first event has been written, because Open is what sets the path.
std::optional<std::string> Analytics::FilePath() {
  Analytics* service = Service();
  return service ? service->path_ : std::nullopt;
}

namespace {
void Send(nlohmann::json event) {
  Records::Add("analytics", event["event"].get<std::string>());
  // Bad UTF-8 in a name must not throw: it is replaced in the file.
  const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Log::Write("Analytics: " + line);
  if (Analytics* service = EngineService<Analytics>()) service->Write(line);
}
}  // namespace

void Analytics::Open() {
  // Set before anything can fail, so an unsuccessful open is not tried again with every event.
  opened_ = true;
  path_ = ServiceFiles::Beside(kFileName);
  if (!path_) {
    Log::Write("Analytics: no preference file, so events are kept as records only");
    return;
  }
  file_.open(*path_, std::ios::app);
  if (!file_) {
    Log::Write("Analytics: events cannot be written to " + *path_ + "; they are kept as records only");
    path_.reset();
    return;
  }
}

void Analytics::Write(const std::string& line) {
  if (!opened_) Open();
  if (!path_) return;
  file_ << line << '\n';
  // Flushing per line makes a failed write show in the stream state now, while it can still be
  // reported.
  file_.flush();
  if (file_) {
    // Said once the first line is in: a file that opens on a full disk
    // never received anything, and only its failure is said.
    if (!announced_) Log::Write("Analytics: events are written to " + *path_);
    announced_ = true;
    return;
  }
  Log::Write("Analytics: writing to " + *path_ + " failed (disk full?); events are kept as records only from now on");
  file_.close();
  // Clearing the path makes later calls return early, so the failure is logged once.
  path_.reset();
}

}  // namespace zx
