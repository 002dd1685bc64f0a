/*
 * Sizes an image's rectangle to its picture, clearing Stretch so the parent adds nothing.
 */
#include "engine/canvas/graphics.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Image::SetNativeSize() {
    UiRect& rect = *Object().Get<UiRect>();
    rect.Size = Picture.NativeSize();
    rect.Stretch = Vec2(0);
}

}  // namespace Engine
