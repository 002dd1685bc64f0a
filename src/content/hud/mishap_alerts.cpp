/*
 * Shows where a mishap happens, with a small television and with signs that point to it. The
 * television's camera draws into a texture that an image on the canvas displays. For the signs,
 * `NavPointerProvider` holds the template of an icon, while the `NavPointer` on a mishap names the
 * face and the pin to show. `StayInSight` then holds each sign within the free part of the screen,
 * taking its cue from the arrow's opacity.
 */
#include "content/hud/mishap_alerts.h"

#include <algorithm>

#include "content/hud/hud_layout.h"
#include "engine/canvas/sprite_art.h"
#include "engine/core/time.h"
#include "engine/rendering/camera.h"
#include "engine/run.h"
#include "locations/activities/activity_camera_tv.h"
#include "locations/activities/nav_pointers.h"
#include "ui/visuals/scene_visuals.h"

namespace Content {
namespace {

using namespace Palette;
using namespace Shapes;

const Vec2 SetSize{180, 140};
const Vec2 PictureSize{152, 112};

/// Keeps a sign as near to its parent as the screen's edges allow. While it only points the way, it also keeps
/// clear of the read-outs along the top; at its target it rises above the head of whoever is there.
class StayInSight : public Component {
public:
    Ref<Image> Arrow;
    /// Shows with the arrow, but stays upright.
    Ref<Image> Mark;

private:
    static constexpr float Margin = 58;
    static constexpr float BelowReadOuts = 210;
    static constexpr float BesideTelevision = 270;
    static constexpr float BesideButtons = 165;
    static constexpr float ButtonsDip = 135;
    static constexpr float TelevisionDip = 190;
    static constexpr float OverHeads = 84;
    static constexpr float SlideSeconds = 0.25f;

    // Works in pixels, so each length in canvas units is multiplied by `unit`. On a screen of 540
    // x 960 at scale 1, a sign that points the way stays within x 58 to 482 and y 128 to 750; once
    // it has arrived, the upper limit rises to 902.
    void AfterFrame() override {
        // A visible arrow means that the sign still points the way. The value needs a quarter of a
        // second from one end to the other, so the limits slide and the sign does not jump.
        _arrived = MoveTowards(_arrived, Arrow->Tint.A > 0 ? 0 : 1, Time::Delta() / SlideSeconds);
        const float unit = Canvas::ScaleFactor();
        const Vec2 low = Vec2(Margin, HudLayout::BannerHeight + Margin) * unit;
        const Vec2 high =
            Vec2(Run::Current().ScreenSize()) - Vec2(Margin, Lerp(BelowReadOuts, Margin, _arrived)) * unit;
        // The wish is read from the parent, which this component does not move. Read from the sign
        // itself, it would start from the last clamped place.
        const Vec2 wanted = Vec2(Object().Parent()->Position()) + Vec2(0, OverHeads * _arrived) * unit;
        Vec2 place = glm::clamp(wanted, low, high);
        // The dip depends on x, so x has to be clamped first.
        place.y = std::min(place.y, high.y - DipAt(place.x / unit) * unit);
        Object().SetPosition({place, 0});
        // The mark is a child of the arrow and turns with it, so its rotation is cleared anew each
        // time.
        Mark->Object().SetRotation({});
        Mark->Tint = Arrow->Tint;
    }

    /// It slopes, so that a sign on its way along the top slides under the television or the column of buttons.
    float DipAt(float x) const {
        const float toRightEdge = static_cast<float>(Run::Current().ScreenSize().x) / Canvas::ScaleFactor() - x;
        // Three units down for each unit sideways: nothing at x = 270, 60 at x = 250, and the full
        // 190 from about x = 207 to the left edge. The right side does the same from 165 units
        // before its edge, with 135 at most.
        const float left = std::clamp(3 * (BesideTelevision - x), 0.f, TelevisionDip);
        const float right = std::clamp(3 * (BesideButtons - toRightEdge), 0.f, ButtonsDip);
        // The dip fades out on arrival, since a sign at its target may stand anywhere up to the
        // margin.
        return std::max(left, right) * (1 - _arrived);
    }

    /// From 0, pointing the way, to 1, at the target.
    float _arrived = 0;
};

/// A drop that points down, round a hollow for the face.
Sprite Pin() {
    // Both dark coats come before both coloured ones. Otherwise the outline of the tip would draw
    // a line across the ball.
    static const Sprite pin = [] {
        const Shape ball = Circle({}, 33);
        const Shape tip = Grown(Polygon({{-19, -23}, {0, -49}, {19, -23}}), 2);
        return PaintSprite({"pin",
                            {80, 112},
                            {{Grown(ball, 4), Ink},
                             {Grown(tip, 4), Ink},
                             {ball, Orange, Red},
                             {tip, Orange, Red},
                             {Circle({}, 27), Snow}}});
    }();
    return pin;
}

Sprite ExclamationMark() {
    static const Sprite mark =
        PaintSprite({"exclamation-mark", {16, 44}, {{Line({0, 14}, {0, -2}, 9), Red}, {Circle({0, -15}, 5), Red}}});
    return mark;
}

/// The cabinet, with a hole for the picture.
Sprite TelevisionSet() {
    static const Sprite set = [] {
        // The hole is 4 units smaller than the picture each way, so the cabinet overlaps the
        // picture's edge by 2 on every side and leaves no gap.
        const Shape glass = RoundRect({}, PictureSize - 4.f, 16);
        const auto frame = [&](float inset) { return Without(RoundRect({}, SetSize - 2 * inset, 28 - inset), glass); };
        return PaintSprite({"television",
                            SetSize,
                            {{frame(1), Ink},
                             {frame(5), Gold, Orange},
                             {Outline(glass, 4), Ink},
                             {Line({-62, 34}, {-50, 44}, 5), Snow.WithAlpha(0.35f)}}});
    }();
    return set;
}

Sprite Aerial() {
    static const Sprite aerial = [] {
        const Shape rods = Mirrored(Line({0, -16}, {22, 8}, 4));
        const Shape knobs = Mirrored(Circle({22, 8}, 4));
        return PaintSprite(
            {"aerial", {64, 32}, {{Grown(rods, 2.5f), Ink}, {Grown(knobs, 3), Ink}, {rods, Steel}, {knobs, Red}}});
    }();
    return aerial;
}

void AddLiveTag(SceneObject& set) {
    SceneObject& tag = AddImage(set, Sprites::BarTrack(), {{0, 4}, {76, 30}, Anchors::Bottom}).Object();
    AddImage(tag, Sprites::Dot(), {{-22, 0}, {11, 11}}, Red).Object().Add<ScaleUpDown>().ScaleByStart = true;
    AddLabel(tag, "LIVE", 17, {{8, 0}, {44, 20}});
}

void AddTelevision(SceneObject& canvas) {
    // One texture joins the camera and the image. The template's builder captures the shared
    // pointer by value, which keeps the texture alive for cameras that are made later. It has
    // twice the size of the picture on the canvas, for sharpness on larger screens.
    const auto picture = std::make_shared<const RenderTexture>(RenderTexture{PictureSize * 2.f});
    auto& television = AddRect(canvas, "Television", HudLayout::Television).Add<ActivityCameraTV>();
    television.LookingHeight = 6.5f;
    television.LookingDistance = 4.5f;
    television.CameraActivityShower = Template("Television camera", [picture](SceneObject& root) {
        auto& camera = root.Add<Camera>();
        camera.FieldOfView = 27;
        camera.Background = Ink;
        camera.Target = picture;
    });

    SceneObject& set = AddRect(television.Object(), "Set", {{0, -10}, SetSize});
    // Just the set is hidden at first; the component sits on its parent, which stays active.
    set.SetActive(false);
    AddImage(set, Aerial(), {{0, 12}, {64, 32}, Anchors::Top});
    AddImage(set, {}, {{}, PictureSize}).Texture = picture;
    // The cabinet goes over the picture and the aerial, hiding the picture's square corners and
    // the foot of the rods.
    AddImage(set, TelevisionSet(), Box::Fill());
    AddLiveTag(set);
    television.TvImage = set;
}

void BuildPointerIcon(SceneObject& root) {
    auto& icon = root.Add<ActivityPointerIcon>();
    SceneObject& sign = root.AddChild("Sign");
    // The arrow has no picture yet, but it already has the pin's size, so a pin given to it later
    // is not distorted.
    icon.Arrow = AddImage(sign, {}, {{}, Pin().NativeSize()});
    auto& keeper = sign.Add<StayInSight>();
    keeper.Arrow = icon.Arrow;
    keeper.Mark = AddImage(icon.Arrow->Object(), ExclamationMark(), {{}, ExclamationMark().NativeSize()});
    icon.Icon = AddImage(sign, {}, {{}, {56, 54}});
}

}  // namespace

void AddMishapAlerts(SceneObject& canvas) {
    AddTelevision(canvas);
    auto& provider = AddRect(canvas, "Pointers", {}).Add<NavPointerProvider>();
    provider.PointerParent = provider.Object();
    provider.IconPrefab = Template("Pointer icon", BuildPointerIcon);
}

Template MishapPointer() {
    return Template("Mishap pointer", [](SceneObject& root) {
        auto& pointer = root.Add<NavPointer>();
        pointer.Icon = "😯";
        pointer.Arrow = Pin();
    });
}

}  // namespace Content
