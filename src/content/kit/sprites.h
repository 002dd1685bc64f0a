#pragma once

#include "content/palette.h"
#include "engine/canvas/sprite.h"

/// The painted pictures of the interface. Panels, buttons, pills and bars stretch to any size.
namespace Content::Sprites {

/// A window's body, a lighter card on it, and a dark hollow for an icon or a number.
Sprite Panel();
Sprite Card();
Sprite Well();
/// The dark, rounded backing of heads-up read-outs.
Sprite Pill();

/// Glossy, with a lip below: buttons, tabs and title banners.
Sprite Key(Color colour);
/// A key whose native size is that of a window's tab.
Sprite Tab(bool isActive);
Sprite Disc(Color colour);
/// An exclamation mark on red.
Sprite Alert();
Sprite Switch(bool isOn);
Sprite BarTrack();
Sprite BarFill(Color colour);
/// A row of five.
Sprite Stars(Color colour);

/// White, to be tinted.
Sprite Cross();
Sprite Tick();
Sprite Dot();
Sprite Ring();
Sprite Rays();
/// Points up.
Sprite Arrow();

/// In the colours of their models.
Sprite Bicycle();
Sprite Wagon();
Sprite Gyroscooter();

/// The plate of a place on the floor, and the four corners that frame it.
Sprite SpotPlate();
Sprite SpotCorners();

/// What a colour means on a button.
inline constexpr Color Confirm = Palette::Green;
inline constexpr Color Advertised = Palette::Orange;
inline constexpr Color Neutral = Palette::Violet;
inline constexpr Color Unavailable = Color::Hex(0x77739a);

}  // namespace Content::Sprites
