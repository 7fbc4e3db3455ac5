#pragma once
#include <string>

namespace zx {

// Keeps a second game off a preference store another one is using: an
// exclusive lock on "<store>.lock", held for as long as the object lives.
// Two games on one store would each overwrite what the other saved. The lock
// is an advisory flock, so it ends with the process however that ends, and
// the lock file holds the owner's process id for the message.
class StoreLock {
public:
  enum class State {
    kHeld,           // this process holds the lock
    kInUse,          // another game holds it: refuse to start
    kNotAvailable,   // no lock file can be made there; the store copes on its own
  };

  static StoreLock Acquire(const std::string& storePath);
  ~StoreLock();
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  State state() const { return state_; }
  // For kInUse: "Preference store PATH is in use by another game (process N); ..."
  const std::string& message() const { return message_; }
  static std::string LockPathOf(const std::string& storePath) { return storePath + ".lock"; }

private:
  StoreLock(State state, int fd, std::string message) : state_(state), fd_(fd), message_(std::move(message)) {}
  void Release();

  State state_;
  int fd_;
  std::string message_;
};

}  // namespace zx
