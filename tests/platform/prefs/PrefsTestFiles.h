#pragma once
#include <functional>
#include <string>

// Small file and process helpers shared by the preference store tests.
namespace zx::prefstest {

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// How many log lines written since the last Log::Clear() contain `text`.
int LogLinesContaining(const std::string& text);

// Runs `body` in a forked child and waits for it. The child ends with _exit:
// `body` returns an empty string on success or a description of what failed,
// which is handed back here ("" when the child succeeded).
std::string RunInChild(const std::function<std::string()>& body);

}  // namespace zx::prefstest
