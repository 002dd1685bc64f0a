/*
 * Draws the attraction's posters as stacks of tinted pictures, painted from back to front. For
 * each entry of one design table, the code adds a sky, then the grounds with the building and the
 * figure in front of it, then the lettering. Later pictures cover earlier ones, so the order of
 * the calls is part of the drawing. Positions are mostly offsets from the poster's middle, with y
 * upwards.
 */
#include "content/services/posters.h"

#include "content/services/poster_art.h"
#include "engine/core/random.h"
#include "engine/tweens/tweens.h"

namespace Content {
namespace {

// `Place` is both the printed title and the name of the poster's object. `Star` is the large
// figure in front of the building, not one of the stars in the sky.
struct PosterDesign {
    const char* Place;
    const char* Slogan;
    Sprite Building;
    Sprite Star;
    Color Sky;
    Color Horizon;
    Color Ground;
    Color Accent;
};

/// Floats up and down in real time, since the game is paused under a poster.
class Hover : public Component {
public:
    Hover(float height, float period) : _height(height), _period(period) {}

private:
    // The rest position is taken once, so the picture must already be in its place when this
    // component is added.
    void Created() override { _rest = Object().LocalPosition(); }
    // Goes back to the rest position first, because a tween killed halfway would otherwise leave
    // its offset in the next one. Each leg takes half the period: 1.3 gives 0.65 seconds up and
    // 0.65 back.
    void Enabled() override {
        Tweens::LocalMoveY(Object().SetLocalPosition(_rest), _rest.y + _height, _period / 2)
            .SetEase(Ease::InOutSine)
            .SetLoops(LoopForever, LoopType::Yoyo)
            .SetUnscaled();
    }
    void Disabled() override { Tweens::Kill(Object()); }

    float _height;
    float _period;
    Vec3 _rest;
};

SceneObject& AddPicture(SceneObject& parent, Sprite picture, Vec2 at, float scale, float tilt = 0) {
    return AddImage(parent, picture, {at, picture.NativeSize() * scale}).Object().SetLocalRotation(Euler(0, 0, tilt));
}

/// From `top` down to beyond the bottom of any screen.
Image& AddBand(SceneObject& poster, Sprite picture, float top, float height, Color colour) {
    // The box is placed by its middle, hence the half height. The horizon's 420 and 620 give a
    // middle of 110 and a lower edge of -200, just below the ground's top at -198.
    return AddImage(poster, picture, {{0, top - height / 2}, {0, height}, Anchors::Middle, {1, 0}}, colour);
}

void AddSky(SceneObject& poster, const PosterDesign& design) {
    AddImage(poster, Sprite::White(), Box::Fill(), design.Sky);
    AddBand(poster, PosterArt::Haze(), 420, 620, design.Horizon);
    // The seed is constant, so every poster has the same stars each time it is built.
    RandomSource scatter(7);
    for (int i = 0; i < 40; ++i) {
        // Stars are placed by anchor alone, so they spread with the size of the poster and stay in
        // its upper 55 percent.
        const Vec2 anchor{scatter.Value(), scatter.Range(0.45f, 1.f)};
        const Vec2 size(scatter.Range(7.f, 19.f));
        AddImage(poster, PosterArt::Twinkle(), {{}, size, anchor}, Palette::Flame.WithAlpha(scatter.Range(0.3f, 0.9f)));
    }
    AddImage(poster, Sprite::Glow(), {{40, 80}, Vec2(620)}, Palette::Flame.WithAlpha(0.4f));
    AddPicture(poster, PosterArt::Moon(), {40, 80}, 2.3f);
    AddPicture(poster, PosterArt::Bat(), {-180, 170}, 1.3f, 14).Add<Hover>(12, 1.3f);
    AddPicture(poster, PosterArt::Bat(), {150, 178}, 1, -16).Add<Hover>(9, 1);
    AddPicture(poster, PosterArt::Bat(), {220, 120}, 0.7f, -8).Add<Hover>(7, 0.8f);
}

void AddGrounds(SceneObject& poster, const PosterDesign& design) {
    const Color far = Lerp(design.Horizon, design.Ground, 0.6f);
    // Neighbours overlap by at least 110, so the far ridge has no gaps from -1000 to 1020.
    for (const float x : {-700.f, -230.f, 260.f, 720.f})
        AddImage(poster, PosterArt::Hill(), {{x, -130}, {600, 150}}, far);
    AddPicture(poster, design.Building, {40, 10}, 1.8f);
    // Added after the building, to cover its foot. This hill reaches down to -217, so it overlaps
    // the ground band that starts at -198.
    AddImage(poster, PosterArt::Hill(), {{40, -182}, {760, 70}}, design.Ground);
    AddBand(poster, Sprite::White(), -198, 2000, design.Ground);
    AddBand(poster, PosterArt::Haze(), -198, 240, Palette::Ink);
    // The haze above ends at -438, so starting at -437 overlaps it by one unit and leaves no seam.
    AddBand(poster, Sprite::White(), -437, 2000, Palette::Ink);
    AddImage(poster, Sprite::Glow(), {{40, -165}, {260, 90}}, design.Accent.WithAlpha(0.45f));
    AddPicture(poster, PosterArt::Headstone(), {212, -186}, 1.3f, -9);
    AddPicture(poster, PosterArt::Pumpkin(), {150, -208}, 0.5f, 6);
    AddImage(poster, Sprite::Glow(), {{-130, -130}, Vec2(360)}, design.Accent.WithAlpha(0.35f));
    AddPicture(poster, design.Star, {-135, -135}, 1.6f, 8).Add<Hover>(16, 2.2f);
}

void AddLettering(SceneObject& poster, const PosterDesign& design) {
    AddLabel(poster, "GRIMHALLOW", 80, {{0, 334}, {510, 96}}, Palette::Gold);
    AddLabel(poster, design.Place, 36, {{0, 268}, {500, 46}});
    AddLabel(poster, design.Slogan, 32, {{0, -296}, {500, 44}}, design.Accent);
    SceneObject& hours = AddImage(poster, Sprites::Pill(), {{0, -364}, {350, 56}}).Object();
    AddLabel(hours, "🌙 Open every midnight", 27, Box::Fill(8));
}

}  // namespace

std::vector<Ref<SceneObject>> AddPosters(SceneObject& parent) {
    const PosterDesign designs[] = {
        {"The Haunted Manor", "Our residents are dying to meet you", PosterArt::Manor(), PosterArt::Ghost(),
         Color::Hex(0x21124d), Color::Hex(0xd4519f), Color::Hex(0x3a1f73), Palette::Flame},
        {"The Royal Crypt", "Six feet of family fun", PosterArt::Mausoleum(), PosterArt::Skull(), Color::Hex(0x0e1d42),
         Color::Hex(0x27b79a), Color::Hex(0x17485a), Palette::Slime},
        {"The Midnight Carnival", "Roll up, roll up, run away!", PosterArt::BigTop(), PosterArt::Pumpkin(),
         Color::Hex(0x35104f), Color::Hex(0xff7a45), Color::Hex(0x5c1c58), Palette::Lemon},
    };
    std::vector<Ref<SceneObject>> posters;
    for (const PosterDesign& design : designs) {
        // Every poster fills the same area of `parent`, so they lie on top of each other. The
        // returned references keep the order of `designs`.
        SceneObject& poster = AddRect(parent, design.Place, Box::Fill());
        AddSky(poster, design);
        AddGrounds(poster, design);
        AddLettering(poster, design);
        posters.emplace_back(poster);
    }
    return posters;
}

}  // namespace Content
