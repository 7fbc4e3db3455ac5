#pragma once

// The least time, in seconds of game time, between two interstitials and
// between two videos.
struct Adstiming {
  int interstitial = 120;
  int video = 30;
};
