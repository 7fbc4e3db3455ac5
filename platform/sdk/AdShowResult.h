#pragma once
#include <optional>
#include <string>

namespace zx {

// How a full-screen ad ended, as the ad networks report it.
enum class AdShowResult { Finished, Skipped, Failed };

// "finished", "skipped", "failed".
const char* AdShowResultName(AdShowResult result);
std::optional<AdShowResult> AdShowResultFromName(const std::string& name);

}  // namespace zx
