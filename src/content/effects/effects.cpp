/*
 * Paints a few simple particle pictures and combines them with numbers into recipes for the game's
 * effects. A recipe is a plain `Emitter` value, so callers may adjust it before handing it to one
 * of the three functions that attach it to the scene. Those functions build on one another: the
 * hidden effect is a running one that is switched off, and the running one is a waiting one that
 * is started. Recipes with `Burst` fire once, while those with a rate go on until stopped.
 */
#include "content/effects/effects.h"

#include "content/palette.h"
#include "engine/canvas/sprite_art.h"
#include "engine/scene/scene_object.h"

namespace Content {
namespace {

using namespace Palette;

// The static sprite is painted on the first call and shared by later ones, as in the three
// functions below.
Sprite Puff() {
    static const Sprite sprite =
        PaintSprite({.Name = "effect-puff", .Coats = {{Shapes::Circle({}, 27), Color::White(), Lilac, 3}}});
    return sprite;
}

// A four-pointed star: the tips lie 30 from the centre along the axes, and the notches between
// them at 7 by 7.
Sprite Spark() {
    static const Sprite sprite = PaintSprite(
        {.Name = "effect-spark",
         .Coats = {{Shapes::Polygon({{0, 30}, {7, 7}, {30, 0}, {7, -7}, {0, -30}, {-7, -7}, {-30, 0}, {-7, 7}})}}});
    return sprite;
}

Sprite Hoop() {
    static const Sprite sprite =
        PaintSprite({.Name = "effect-hoop", .Coats = {{Shapes::Outline(Shapes::Circle({}, 26), 4)}}});
    return sprite;
}

Sprite Strip() {
    static const Sprite sprite = PaintSprite({.Name = "effect-strip", .Coats = {{Shapes::RoundRect({}, {26, 56}, 6)}}});
    return sprite;
}

}  // namespace

ParticleSystem& AddEffect(SceneObject& parent, Emitter emitter, const Vec3& position) {
    return parent.AddChild("Effect", position).Add<ParticleSystem>(std::move(emitter));
}

ParticleSystem& AddRunningEffect(SceneObject& parent, Emitter emitter, const Vec3& position) {
    ParticleSystem& effect = AddEffect(parent, std::move(emitter), position);
    effect.PlaysOnEnable = true;
    // The flag is set only after the component was added, so it covers later activations. This
    // call starts the effect now.
    effect.Play();
    return effect;
}

// Switching the object on again restarts the effect, because the running effect underneath has
// `PlaysOnEnable` set.
SceneObject& AddHiddenEffect(SceneObject& parent, Emitter emitter, const Vec3& position) {
    SceneObject& object = AddRunningEffect(parent, std::move(emitter), position).Object();
    object.SetActive(false);
    return object;
}

namespace Effects {

// clang-format off
Emitter Poof(float size) {
    // Speed, radius and particle size grow with `size`, while the count and lifetime stay. At size
    // 2 the speeds are 6 to 12, still with 16 particles.
    return {.Picture = Puff(), .Burst = 16, .Life = {0.4, 0.7}, .Speed = Vec2(3, 6) * size, .SpreadDegrees = 100,
            .Radius = 0.4f * size, .Gravity = -2, .Drag = 5, .Size = Vec2(1.2, 0.3) * size};
}

// A larger burst has more strips and not larger ones: size 2 gives 90 of them at twice the speed,
// each as big as before.
Emitter Confetti(float size) {
    return {.Picture = Strip(), .Burst = RoundToInt(45 * size), .Life = {1, 1.7}, .Speed = Vec2(6, 13) * size,
            .SpreadDegrees = 50, .Radius = 0.5f * size, .Gravity = 11, .Drag = 2.5, .Size = {0.36, 0.28}, .Spin = 600,
            .Colours = {Orange, Slime, Magenta, Lemon, Sky, Snow}};
}

Emitter Sparkles(float size) {
    return {.Picture = Spark(), .Burst = 18, .Life = {0.5, 0.9}, .Speed = Vec2(2, 6) * size, .SpreadDegrees = 90,
            .Radius = 0.5f * size, .Drag = 3, .Size = Vec2(0.8, 0.1) * size, .Spin = 200,
            .Colours = {Lemon, Snow, Gold}};
}

Emitter Splinters() {
    return {.Picture = Strip(), .Burst = 26, .Life = {0.6, 0.9}, .Speed = {4, 9}, .SpreadDegrees = 65, .Radius = 0.5,
            .Gravity = 20, .Size = {0.55, 0.35}, .Spin = 700, .Colours = {Oak, Pine, Steel, Snow}};
}

// The direction rises 0.4 for each 1 forward, about 22 degrees, so the water leaves in a low arc.
Emitter Splash() {
    return {.Picture = Puff(), .Burst = 34, .Life = {0.35, 0.7}, .Speed = {2, 5}, .Direction = {0, 0.4, 1},
            .SpreadDegrees = 28, .Radius = 0.15, .Gravity = 11, .Size = {0.45, 0.2}, .Colours = {Sky, Ice, Sky}};
}

Emitter MuzzleFlash() {
    return {.Picture = Spark(), .Burst = 6, .Life = {0.12, 0.25}, .Speed = {2, 9}, .Direction = Axes::Forward,
            .SpreadDegrees = 14, .Size = {0.9, 0.2}, .Spin = 400, .Colours = {Lemon, Orange, Snow}};
}

Emitter Ghost() {
    return {.Picture = "👻", .Burst = 1, .Life = {3.5, 3.5}, .Speed = {0.7, 0.9}, .SpreadDegrees = 40,
            .Size = {1.1, 1.9}, .Spin = 10, .Colours = {Ice.WithAlpha(0.65f)}};
}

Emitter FootDust() {
    return {.Picture = Puff(), .PerUnit = 2, .Life = {0.3, 0.5}, .Speed = {0.3, 0.9}, .SpreadDegrees = 60,
            .Radius = 0.2, .Size = {0.5, 0.1}, .Colours = {Snow.WithAlpha(0.55f)}};
}

// Four per unit put the marks 0.25 apart, and zero speed leaves each where it was dropped.
Emitter WheelMarks() {
    return {.Picture = Strip(), .PerUnit = 4, .Life = {1, 1}, .Speed = {0, 0}, .Size = {0.36, 0.3},
            .Colours = {Ink.WithAlpha(0.4f)}, .IsFlat = true};
}

Emitter DizzyStars() {
    return {.Picture = "⭐", .PerSecond = 6, .Life = {0.7, 0.9}, .Speed = {0.7, 1.1}, .SpreadDegrees = 70,
            .Radius = 0.45, .Size = {0.55, 0.3}, .Spin = 300};
}

// With 1.1 a second and a fixed life of 1.7 seconds, about two are in the air at once.
Emitter Snores() {
    return {.Picture = "💤", .PerSecond = 1.1, .Life = {1.7, 1.7}, .Speed = {0.7, 0.8}, .SpreadDegrees = 25,
            .Size = {0.45, 1.1}};
}

Emitter SoundWaves(Color colour) {
    return {.Picture = Hoop(), .PerSecond = 8, .Life = {0.55, 0.55}, .Speed = {3.6, 3.6}, .Direction = Axes::Forward,
            .SpreadDegrees = 0, .Size = {0.4, 2.4}, .Colours = {colour.WithAlpha(0.8f)}};
}

Emitter SoapBubbles() {
    return {.Picture = Hoop(), .PerSecond = 26, .Speed = {0.8, 2}, .SpreadDegrees = 40, .Radius = 0.8,
            .Size = {0.2, 0.6}, .Colours = {Snow, Ice, Pink}};
}

Emitter Fog(Color colour, float radius) {
    return {.PerSecond = 4, .Life = {1.6, 2.2}, .Speed = {0.15, 0.4}, .SpreadDegrees = 70, .Radius = radius,
            .Size = {1.2, 2.2}, .Colours = {colour.WithAlpha(0.4f)}};
}

// The rate follows the radius, so a small source does not look crowded: radius 0.3 gives 6.6 a
// second. Naming `colour` twice gives it two of the three entries.
Emitter Embers(Color colour, float radius) {
    return {.Picture = Spark(), .PerSecond = 22 * radius, .Speed = {0.8, 2.2}, .SpreadDegrees = 40, .Radius = radius,
            .Size = {0.5, 0.1}, .Spin = 200, .Colours = {colour, colour, Snow}};
}

Emitter Flames(Color colour) {
    return {.PerSecond = 55, .Life = {0.35, 0.6}, .Speed = {3, 5.5}, .Direction = Axes::Forward, .SpreadDegrees = 35,
            .Radius = 0.15, .Gravity = -12, .Size = {1.15, 0.4}, .Colours = {colour, colour, Lerp(colour, Snow, 0.5f)}};
}

Emitter Lightning() {
    return {.Picture = "⚡", .PerSecond = 18, .Life = {0.2, 0.35}, .Speed = {5, 9}, .Radius = 0.3, .Size = {0.6, 1.1},
            .Spin = 500};
}

// Stronger gravity also raises the throwing speed, so that the emoji still gets off the ground.
// Gravity 6 turns 2.2 to 3.4 into 4.2 to 5.4, and the default of 0 changes nothing.
Emitter Fountain(const char* emoji, float gravity) {
    return {.Picture = emoji, .PerSecond = 8, .Life = {0.8, 1.2}, .Speed = Vec2(2.2, 3.4) + gravity / 3,
            .SpreadDegrees = 55, .Radius = 0.3, .Gravity = gravity, .Size = {0.5, 0.9},
            .Spin = 40};
}
// clang-format on

}  // namespace Effects
}  // namespace Content
