#pragma once

#include "content/palette.h"
#include "engine/canvas/sprite.h"

/// The pictures that the attraction's posters are made of.
namespace Content::PosterArt {

Sprite Manor();
Sprite Mausoleum();
Sprite BigTop();

Sprite Ghost();
Sprite Skull();
Sprite Pumpkin();

Sprite Moon();
Sprite Bat();
Sprite Headstone();
/// White, to be tinted: a rise of ground, a glint, and a wash that is clear at the top.
Sprite Hill();
Sprite Twinkle();
Sprite Haze();

}  // namespace Content::PosterArt
