/*
 * Paints the title picture from shapes and emoji, and makes the shade that can darken the screen.
 * `AddSplash` works from back to front: sky, stars, moon, manor, ground, then figures and text.
 * The sky and the manor are painted once, at the first call, and reused. Both functions return the
 * component through which their picture is faded.
 */
#include "content/hud/splash.h"

#include "content/kit/elements.h"
#include "engine/canvas/sprite_art.h"
#include "engine/core/random.h"

namespace Content {
namespace {

using namespace Palette;
using namespace Shapes;

constexpr Color Silhouette = Color::Hex(0x120a24);

Sprite NightGradient() {
    static const Sprite night =
        PaintSprite({"night", {4, 64}, {{[](Vec2) { return -1.f; }, Ink, Color::Hex(0x6a2fa8)}}});
    return night;
}

void PaintWing(std::vector<Coat>& coats, float x, float width, float top, float roof) {
    // Middle and height are chosen so that the wall runs from y = -110 up to `top`. For `top` = 36
    // the middle is -37 and the height 146.
    coats.push_back({RoundRect({x, (top - 110) / 2}, {width, top + 110}, 0), Silhouette});
    const float eaves = width / 2 + 7;
    coats.push_back({Polygon({{x - eaves, top - 1}, {x + 3, top + roof}, {x + eaves, top - 1}}), Silhouette});
    // Windows go down from 20 below the top in steps of 36. With `top` = 36 they lie at 16, -20
    // and -56; the next, at -92, would be too low.
    for (float y = top - 20; y > -70; y -= 36) coats.push_back({RoundRect({x, y}, {12, 19}, 5), Flame, Orange});
}

Sprite Manor() {
    static const Sprite manor = [] {
        std::vector<Coat> coats{{RoundRect({0, -70}, {170, 80}, 0), Silhouette}};
        PaintWing(coats, -76, 40, -8, 52);
        PaintWing(coats, 78, 36, 8, 56);
        PaintWing(coats, -36, 44, -22, 30);
        PaintWing(coats, 40, 44, -22, 30);
        // The middle wing comes after its neighbours, so its wall covers their inner windows where
        // they overlap.
        PaintWing(coats, 2, 48, 36, 70);
        coats.push_back({RoundRect({2, -93}, {24, 34}, 10), Flame, Orange});
        return PaintSprite({"manor", {220, 220}, std::move(coats)});
    }();
    return manor;
}

void AddStars(SceneObject& canvas) {
    // A fixed seed gives the same sky each time. Another draw in between would move all the stars
    // that follow.
    RandomSource scatter(13);
    for (int i = 0; i < 70; ++i) {
        const Vec2 place{scatter.Value(), scatter.Range(0.4f, 1.f)};
        AddImage(canvas, Sprite::Glow(), {{}, Vec2(scatter.Range(5.f, 12.f)), place});
    }
}

}  // namespace

CanvasGroup& AddSplash(SceneObject& canvas) {
    AddSolid(canvas, NightGradient(), Box::Fill(-80));
    AddStars(canvas);
    AddImage(canvas, Sprite::Glow(), {{0, 150}, {640, 640}}, Flame.WithAlpha(0.45f));
    AddImage(canvas, Sprites::Dot(), {{0, 150}, {340, 340}}, Bone);
    AddImage(canvas, Manor(), {{0, 80}, {400, 400}});
    // Half the canvas high and anchored at a quarter, the ground has its top edge 115 units below
    // the middle on any screen. The manor's foot lies at -120, so no gap shows between them.
    AddImage(canvas, Sprite::White(), {{0, -115}, {200, 0}, {0.5f, 0.25f}, {1, 0.5f}}, Silhouette);
    AddImage(canvas, "🦇", {{-120, 250}, {72, 72}}).Object().SetLocalRotation(Euler(0, 0, 15));
    AddImage(canvas, "👻", {{170, 280}, {104, 104}}).Object().SetLocalRotation(Euler(0, 0, -12));
    for (const float x : {-205.f, 205.f}) AddImage(canvas, "🎃", {{x, -92}, {72, 72}});
    AddLabel(canvas, "GRIMHALLOW", 76, {{0, -205}, {500, 90}}, Orange).OutlineColour = Walnut;
    AddLabel(canvas, "Scare them silly", 28, {{0, -270}, {400, 36}}, Lilac);
    return canvas.Add<CanvasGroup>();
}

ScreenDimmer& AddDimmer(SceneObject& canvas) {
    Image& shade = AddImage(canvas, Sprite::White(), Box::Fill(), Ink);
    auto& dimmer = shade.Object().Add<ScreenDimmer>();
    dimmer.DimmingImage = shade;
    dimmer.DimmingCanvas = shade.Object().Add<CanvasGroup>();
    // The shade itself is opaque; the group hides it until the dimmer is used.
    dimmer.DimmingCanvas->Alpha = 0;
    return dimmer;
}

}  // namespace Content
