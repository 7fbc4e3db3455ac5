/*
 * Turns an ad's outcome into its text name and back; the way back compares against the forward
 * names, so each spelling stands in one place.
 */
#include "platform/sdk/AdShowResult.h"

namespace zx {

const char* AdShowResultName(AdShowResult result) {
  switch (result) {
    case AdShowResult::Finished: return "finished";
    case AdShowResult::Skipped: return "skipped";
    case AdShowResult::Failed: return "failed";
  }
  return "failed";
}

std::optional<AdShowResult> AdShowResultFromName(const std::string& name) {
  for (AdShowResult r : {AdShowResult::Finished, AdShowResult::Skipped, AdShowResult::Failed})
    if (name == AdShowResultName(r)) return r;
  // Matching is exact, so "Finished" with a capital ends here.
  return std::nullopt;
}

}  // namespace zx
