/*
 * Reads configuration overrides from environment variables, trimming each value and keeping the
 * built-in text when nothing is left.
 */
#include "services/JAdsEnvironment.h"

#include <cstdlib>

namespace {
// A compile-time constant, so it is ready when JAds calls in during static initialisation.
constexpr const char* kWhiteSpace = " \t\r\n\f\v";

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}
}  // namespace

std::string JAdsEnvironment::Text(const char* variable, const std::string& builtIn) {
  const char* raw = std::getenv(variable);
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  const std::string value = raw ? Trimmed(raw) : "";
  return value.empty() ? builtIn : value;
}

std::string JAdsEnvironment::Folder(const char* variable, const std::string& builtIn) {
  std::string folder = Text(variable, builtIn);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}
