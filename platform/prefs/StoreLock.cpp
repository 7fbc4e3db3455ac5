/*
 * Takes an exclusive flock on a file beside the store and returns the outcome as a movable object.
 * The descriptor in fd_ carries the lock: it is 0 or more only while this object holds it, and
 * closing it gives the lock up. The process id in the file serves only to word the refusal.
 */
#include "platform/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace zx {
namespace {
// The owner's process id as it wrote it, or "" when the file holds none.
std::string OwnerOf(int fd) {
  // A failed pread returns -1, so the loop does not run and the owner stays empty; "4182" and a
  // newline give "4182".
  char buffer[32] = {};
  const ssize_t read = ::pread(fd, buffer, sizeof buffer - 1, 0);
  std::string owner;
  for (ssize_t i = 0; i < read && buffer[i] >= '0' && buffer[i] <= '9'; ++i) owner += buffer[i];
  return owner;
}

void WriteOwner(int fd) {
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The id only improves the other game's message; the lock holds without it.
  }
}
}  // namespace

StoreLock StoreLock::Acquire(const std::string& storePath) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(storePath).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // Opened without truncation, since the file may still hold a running owner's id. O_CLOEXEC keeps
  // a program started from here from inheriting the descriptor and holding the lock on.
  const int fd = ::open(LockPathOf(storePath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return StoreLock(State::kNotAvailable, -1, std::strerror(errno));
  int rc = 0;
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc == 0) {
    WriteOwner(fd);
    return StoreLock(State::kHeld, fd, {});
  }
  // Saved first because OwnerOf and close may change errno.
  const int error = errno;
  const std::string owner = error == EWOULDBLOCK ? OwnerOf(fd) : std::string();
  ::close(fd);
  if (error != EWOULDBLOCK) return StoreLock(State::kNotAvailable, -1, std::strerror(error));
  return StoreLock(State::kInUse, -1,
                   "Preference store " + storePath + " is in use by another game" +
                       (owner.empty() ? std::string() : " (process " + owner + ")") +
                       "; close that one first, or start this one with another --prefs");
}

StoreLock::~StoreLock() { Release(); }

// The source is left with -1, so its destructor can't close the descriptor now owned here.
StoreLock::StoreLock(StoreLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), message_(std::move(other.message_)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    Release();
    state_ = other.state_;
    fd_ = std::exchange(other.fd_, -1);
    message_ = std::move(other.message_);
  }
  return *this;
}

// Closing the descriptor ends the flock; the file stays for the next game.
void StoreLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace zx
