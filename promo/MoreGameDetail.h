#pragma once
#include <string>

// One promoted game of the ads data (a game entry): its store package id in
// two parts, the address to open, the picture name suffix and whether it may
// be shown.
struct MoreGameDetail {
  std::string comId;
  std::string appId;           // also the stem of its picture file names
  std::string url;             // opened when the player taps the game
  std::string extraImageName;  // suffix of its picture file name
  bool showAds = false;
};
