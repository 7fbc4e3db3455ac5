#pragma once
#include <string>

#include "promo/MoreGameDetail.h"

// One promoted game as the promo panels use it, built from a game entry of
// the ads data.
struct JMoreGameClass {
  std::string marketUrl;          // opened when the game's picture is tapped
  std::string gameId;             // stem of the picture file names
  std::string comId;
  std::string appExtraImageName;  // picture name suffix
  std::string texture;            // the downloaded picture's name, once there
  std::string url;                // not used by the panels

  static JMoreGameClass From(const MoreGameDetail& detail) {
    JMoreGameClass game;
    game.marketUrl = detail.url;
    game.gameId = detail.appId;
    game.comId = detail.comId;
    game.appExtraImageName = detail.extraImageName;
    return game;
  }
};
