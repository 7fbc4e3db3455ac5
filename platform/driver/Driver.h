#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/driver/DriverCommand.h"

namespace zx {

// Runs text commands against an engine and answers each with one line of
// JSON: a result, null, {"absent":"CLASS"} or {"error":"..."}. Lines are
// "COMMAND ARGS..." (see CommandTokenizer); blank lines and lines starting
// with '#' are skipped. No command throws or ends the process.
class Driver {
public:
  using EngineFactory = std::function<std::unique_ptr<Engine>()>;

  explicit Driver(EngineFactory makeEngine);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Answers every line of `in` until the input ends or a command quits the
  // engine, then quits cleanly. 1 when any command gave an error, else 0.
  int Run(std::istream& in, std::ostream& out);
  // The reply line for one command line; empty for a skipped line.
  std::string Execute(const std::string& line);

  // Adds (or replaces) a command.
  void AddCommand(const std::string& name, DriverCommand command);
  bool HasCommand(const std::string& name) const { return commands_.count(name) > 0; }
  bool HadError() const { return hadError_; }
  // Null when the factory gave no engine.
  Engine* engine() const { return engine_.get(); }

  // Longer lines are refused unread: no command needs them, and the
  // tokenizer's work grows with the line.
  static constexpr std::size_t kMaxLineBytes = 65536;

private:
  DriverReply Dispatch(const std::string& line);
  DriverReply RunCommand(const std::string& name, const DriverCommand& command, const std::vector<DriverArg>& args);
  DriverReply WithUnsavedPrefs(const std::string& name, const DriverReply& reply);
  void QuitEngine();

  std::unique_ptr<Engine> engine_;
  std::map<std::string, DriverCommand> commands_;
  bool hadError_ = false;
};

}  // namespace zx
