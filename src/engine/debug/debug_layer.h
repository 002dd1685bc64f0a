#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

struct ImDrawData;

/// Immediate-mode drawing over the game, for developers. It costs nothing while `OnDraw` has no handlers, and the
/// drawing calls are valid only inside them. Screen places here count from the top left corner.
namespace Engine::DebugLayer {

Event<>& OnDraw();

void TextAt(Vec2 place, float fontSize, const std::string& text);
/// A line in the scene, seen through the main camera.
void Line(const Vec3& from, const Vec3& to, Color colour);

/// These follow one another down a panel.
void TextField(const std::string& label, std::string& text, float width);
bool PushButton(const std::string& label);
void Indented(float width, FunctionRef<void()> draw);

/// For the window: keys that were typed.
void Type(const char* text);
void Backspace();

/// For the renderer: runs the handlers, and gives what they drew, or none.
const ImDrawData* Draw();

struct FontPicture {
    const unsigned char* Pixels;
    Vec2i Size;
};
FontPicture Font();

}  // namespace Engine::DebugLayer
