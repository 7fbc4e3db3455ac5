#pragma once
#include <string>

// How the service configuration reads its overrides from the environment.
// An unset or blank variable keeps the built-in value; surrounding white
// space is dropped, so a value pasted with a trailing newline still works.
class JAdsEnvironment {
public:
  JAdsEnvironment() = delete;

  // The variable's value, or `builtIn` when it is unset or blank.
  static std::string Text(const char* variable, const std::string& builtIn = "");
  // The same, for a folder address: the result always ends in '/'.
  static std::string Folder(const char* variable, const std::string& builtIn);
};
