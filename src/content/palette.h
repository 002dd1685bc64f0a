/*
 * Named colours as compile-time constants, written as 0xRRGGBB, for models and scenery to share.
 * They carry no transparency of their own: code that needs it, such as a glow, derives it with
 * WithAlpha, and darker variants come from Shaded. Being inline, they can be included in many
 * sources without clashing definitions.
 */
#pragma once

#include "engine/core/color.h"
#include "foundation/namespaces.h"

/// The colours of the toys. Scenery stays darker and duller than these, so that whatever matters stands out.
namespace Content::Palette {

// Neutrals from dark to light. Blue is the strongest channel in each of them, so even the greys
// look cool.
inline constexpr Color Ink = Color::Hex(0x1a1030);
inline constexpr Color Night = Color::Hex(0x2e2352);
inline constexpr Color Iron = Color::Hex(0x4a4766);
inline constexpr Color Stone = Color::Hex(0x8f8cab);
inline constexpr Color Steel = Color::Hex(0xc3cde6);
inline constexpr Color Snow = Color::Hex(0xfbf8ff);
// Warm tones from light to dark, down to Walnut, with red as the strongest channel.
inline constexpr Color Bone = Color::Hex(0xf5e9cd);
inline constexpr Color Sand = Color::Hex(0xe3bd7a);
inline constexpr Color Pine = Color::Hex(0xc98a4b);
inline constexpr Color Oak = Color::Hex(0x96572f);
inline constexpr Color Walnut = Color::Hex(0x5e3328);
inline constexpr Color Gold = Color::Hex(0xffc233);
inline constexpr Color Lemon = Color::Hex(0xffe95c);
inline constexpr Color Flame = Color::Hex(0xffd57a);
inline constexpr Color Orange = Color::Hex(0xff8420);
inline constexpr Color Red = Color::Hex(0xee3348);
inline constexpr Color Wine = Color::Hex(0x9c1c45);
inline constexpr Color Pink = Color::Hex(0xff8fbf);
inline constexpr Color Magenta = Color::Hex(0xe546c8);
inline constexpr Color Lilac = Color::Hex(0xc3a2ff);
inline constexpr Color Violet = Color::Hex(0x8544e8);
inline constexpr Color Plum = Color::Hex(0x542a96);
inline constexpr Color Blue = Color::Hex(0x3570e8);
inline constexpr Color Sky = Color::Hex(0x5cc4ff);
inline constexpr Color Ice = Color::Hex(0xbdf4ff);
inline constexpr Color Teal = Color::Hex(0x1fbfae);
inline constexpr Color Slime = Color::Hex(0x94f53c);
inline constexpr Color Green = Color::Hex(0x3fbf55);
inline constexpr Color Moss = Color::Hex(0x27784a);
// Another warm run, again from light to dark.
inline constexpr Color Peach = Color::Hex(0xffcfa8);
inline constexpr Color Tan = Color::Hex(0xdd9c66);
inline constexpr Color Cocoa = Color::Hex(0x96603c);

}  // namespace Content::Palette
