#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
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
