#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Small builders shared by the scene files, so each scene reads as a list of
// its objects.

// A root object with a screen-space canvas.
zx::GameObject& CreateCanvasObject(zx::World& world, const std::string& name, int sortOrder = 0);

// A filled rectangle under `parent`, centred at `y` canvas units.
zx::Image& CreatePanel(zx::World& world, zx::GameObject& parent, const std::string& name, float width, float height,
                       zx::Color color, float y = 0);

// A centred text label under `parent`, at `y` canvas units.
zx::Text& CreateLabel(zx::World& world, zx::GameObject& parent, const std::string& name, const std::string& text,
                      int fontSize, float y = 0);

// A canvas titled with the screen's name, for scenes whose pages are added later.
zx::Text& CreateTitledCanvas(zx::World& world, const std::string& canvasName, const std::string& title);

// A label under `parent` at (x, y) canvas units, as wide as the canvas.
zx::Text& Label(zx::World& world, zx::GameObject& parent, const std::string& name, const std::string& text,
                int fontSize, float x, float y, zx::Color color = {1, 1, 1, 1}, bool bold = false);

// A filled rectangle under `parent`, centred at (x, y) canvas units.
zx::Image& Rect(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y, float w,
                float h, zx::Color color);

// A panel under `parent`, centred at (x, y): rounded, with a fine lighter border.
zx::Image& Card(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y, float w,
                float h, zx::Color color);

// The night city the window draws by code (stars, the moon, towers with lit
// windows) over the whole canvas, tinted by `tint` (white: as drawn; grey:
// dimmed behind a page).
zx::Image& NightCity(zx::World& world, zx::GameObject& parent, const std::string& name, zx::Color tint);

// A filled rectangle with a button's rounded corners: a strip or a shade on a button, a row in a panel.
zx::Image& RoundedRect(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y, float w,
                       float h, zx::Color color);

// A raised button (rounded, shaded, with a drop shadow) in `color`, with a
// centred bold caption (its child "Label").
zx::Button& CreateButton(zx::World& world, zx::GameObject& parent, const std::string& name,
                         const std::string& caption, float x, float y, float w, float h, zx::Color color,
                         int fontSize = 28);

// A further label on a button, as wide as the button: a label takes taps for
// the button it belongs to, so it must not reach over its neighbours.
zx::Text& ButtonLabel(zx::World& world, zx::Button& button, const std::string& name, const std::string& text,
                      int fontSize, float y, zx::Color color, bool bold = false);

// The caption that CreateButton made.
zx::Text& Caption(zx::Button& button);
