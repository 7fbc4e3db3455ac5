#include "platform/driver/Driver.h"

#include <exception>
#include <istream>
#include <ostream>

#include "platform/core/Log.h"
#include "platform/driver/CommandTokenizer.h"
#include "platform/driver/DriverCommands.h"

namespace zx {
namespace {
bool IsSkipped(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r\n");
  return first == std::string::npos || line[first] == '#';
}
}  // namespace

Driver::Driver(EngineFactory makeEngine) {
  try {
    if (makeEngine) engine_ = makeEngine();
  } catch (const std::exception& e) {
    Log::Write(std::string("Driver: making the engine failed: ") + e.what());
  }
  if (!engine_) Log::Write("Driver: no engine was made; commands will fail");
  AddSceneCommands(*this);
  AddMemberCommands(*this);
  AddInputCommands(*this);
  AddStateCommands(*this);
  AddSdkCommands(*this);
  AddNetCommands(*this);
}

Driver::~Driver() { QuitEngine(); }

void Driver::AddCommand(const std::string& name, DriverCommand command) { commands_[name] = std::move(command); }

int Driver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    const std::string reply = Execute(line);
    if (reply.empty()) continue;
    // Flushed per line so that a program driving us through a pipe sees each answer at once.
    out << reply << std::endl;
    if (engine_ && engine_->QuitRequested()) break;
  }
  QuitEngine();
  return hadError_ ? 1 : 0;
}

std::string Driver::Execute(const std::string& line) {
  if (IsSkipped(line)) return {};
  const DriverReply reply = Dispatch(line);
  if (reply.IsError()) hadError_ = true;
  return reply.Line();
}

DriverReply Driver::Dispatch(const std::string& line) {
  if (line.size() > kMaxLineBytes)
    return DriverReply::Error("the line is " + std::to_string(line.size()) + " bytes long; at most " +
                              std::to_string(kMaxLineBytes) + " are read");
  std::vector<DriverArg> words;
  std::string error;
  if (!CommandTokenizer::Split(line, words, error)) return DriverReply::Error(error);
  const std::string name = words.front().text;
  const auto it = commands_.find(name);
  if (it == commands_.end()) return DriverReply::Error("unknown command \"" + name + "\"");
  const DriverCommand& command = it->second;
  words.erase(words.begin());
  if (!command.Accepts(words.size()))
    return DriverReply::Error("usage: " + name + (command.params.empty() ? "" : " " + command.params));
  if (!engine_) return DriverReply::Error("no engine is running");
  const DriverReply reply = RunCommand(name, command, words);
  return WithUnsavedPrefs(name, reply);
}

// A command whose frames wrote preferences that did not reach the file is
// not answered as usual: a script (or the program driving us) must know that
// a kill now would lose them.
DriverReply Driver::WithUnsavedPrefs(const std::string& name, const DriverReply& reply) {
  const std::optional<std::string> reason = engine_->TakeUnsavedPrefsReason();
  if (!reason) return reply;
  const std::string unsaved = "preferences could not be saved (" + *reason + "); they are kept and tried again";
  if (!reply.IsError()) return DriverReply::Error(name + ": " + unsaved);
  return DriverReply::Error(reply.json().at("error").get<std::string>() + "; also " + unsaved);
}

DriverReply Driver::RunCommand(const std::string& name, const DriverCommand& command,
                               const std::vector<DriverArg>& args) {
  // Game code is not supposed to throw; if it does, the command fails and the session goes on.
  try {
    return command.run(*engine_, args);
  } catch (const std::exception& e) {
    return DriverReply::Error(name + " failed: " + e.what());
  } catch (...) {
    return DriverReply::Error(name + " failed with an unknown exception");
  }
}

void Driver::QuitEngine() {
  if (engine_ && !engine_->QuitRequested()) engine_->Quit();
}

}  // namespace zx
