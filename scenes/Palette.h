#pragma once
#include "platform/core/Math.h"

// The game's colours, shared by every scene so that pages, popups and the
// level's screens read as one game. A scene keeps a colour of its own only
// where it means something there alone (a map's tint, a splash backdrop).
namespace palette {

constexpr zx::Color kBackdrop{0.08f, 0.09f, 0.13f, 1};     // behind full-screen pages
constexpr zx::Color kCityShade{0.34f, 0.35f, 0.42f, 1};  // tints the night city dimmed behind a page
constexpr zx::Color kPanel{0.13f, 0.15f, 0.22f, 1};        // cards and frames
constexpr zx::Color kRow{0.2f, 0.23f, 0.32f, 1};           // rows and tiles inside a panel
constexpr zx::Color kHeaderStrip{0.12f, 0.14f, 0.21f, 1};  // a page's top strip
constexpr zx::Color kDim{0, 0, 0, 0.72f};                  // darkens what a page covers
constexpr zx::Color kTitle{1.0f, 0.56f, 0.12f, 1};         // headings
constexpr zx::Color kAccent{0.82f, 0.14f, 0.12f, 1};       // lines under headings
constexpr zx::Color kPrimary{0.78f, 0.16f, 0.13f, 1};      // the button that moves on
constexpr zx::Color kSecondary{0.18f, 0.32f, 0.58f, 1};    // other buttons
constexpr zx::Color kQuiet{0.26f, 0.28f, 0.36f, 1};        // a button that only closes
constexpr zx::Color kGood{0.16f, 0.45f, 0.3f, 1};          // share, claim, success
constexpr zx::Color kGold{1.0f, 0.8f, 0.2f, 1};            // coins and scores
constexpr zx::Color kBody{0.92f, 0.93f, 0.97f, 1};         // running text
constexpr zx::Color kMuted{0.75f, 0.78f, 0.86f, 1};        // captions and hints
constexpr zx::Color kDarkText{0.1f, 0.08f, 0.05f, 1};      // text on gold
constexpr zx::Color kWhite{1, 1, 1, 1};

}  // namespace palette
