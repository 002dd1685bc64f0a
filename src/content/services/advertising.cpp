/*
 * Builds the views of the game's own advertisements and wires them to the mediation service.
 * AddFullScreenAd makes what the interstitial and the rewarded video share, and their own builders
 * add the countdowns. AddAdvertising puts manager, service and adapter on one object, where the
 * service's start event leads to the adapter's Initialize. The three alerts are templates that
 * share AddAlert.
 */
#include "content/services/advertising.h"

#include "content/hud/hud_layout.h"
#include "content/services/poster_art.h"
#include "content/services/posters.h"
#include "services/ads/alert_views.h"
#include "services/ads/banner.h"
#include "services/ads/my_cas.h"

namespace Content {
namespace {

constexpr float BannerHeight = 58;
constexpr float InterstitialSeconds = 2;
constexpr float RewardedSeconds = 5;

const Box Corner{{-46, -48}, {60, 60}, Anchors::TopRight};

// The letters take 0.6 of the plate's height: a plate 44 high gets size 26.4.
void AddAdMark(SceneObject& parent, const Box& box) {
    AddLabel(AddImage(parent, Sprites::Pill(), box).Object(), "AD", box.Size.y * 0.6f, Box::Fill(), Palette::Lemon);
}

// The component sits on the canvas and just the container is switched off, so the component stays
// active while the advertisement is hidden. Later children lie over earlier ones: the close button
// comes last, or the poster button, which fills the screen, would cover it.
FullScreenAd& AddFullScreenAd(SceneObject& parent, std::string name, float duration) {
    SceneObject& canvas = AddScreenCanvas(parent, std::move(name), SortOrders::FullScreenAd);
    auto& ad = canvas.Add<FullScreenAd>();
    ad.Duration = duration;
    SceneObject& container = AddRect(canvas, "Container", Box::Fill());
    container.SetActive(false);
    ad.Container = container;

    // The button lies over the posters, not around them, so that they do not darken under a finger.
    ad.Posters = AddPosters(container);
    Image& surface = AddSolid(container, {}, Box::Fill());
    surface.Object().Name = "Poster";
    ad.PosterButton = surface.Object().Add<Button>();

    AddAdMark(container, {{46, -48}, {62, 44}, Anchors::TopLeft});
    // As wide as the parent less 60, so 30 stays free at either side: 480 on a canvas 540 wide.
    ad.ProgressBar = AddBar(container, Palette::Gold, {{0, 34}, {-60, 20}, Anchors::Bottom, {1, 0}});
    ad.WhileCounting = AddRect(container, "Counting", Box::Fill());
    ad.WhenCompleted = AddRect(container, "Completed", Box::Fill());
    SceneObject& close = AddSolid(container, Sprites::Disc(Palette::Red), Corner).Object();
    close.Name = "Close advertisement";
    AddImage(close, Sprites::Cross(), {{0, 1}, {32, 32}});
    ad.CloseButton = close.Add<Button>();
    return ad;
}

FullScreenAd& AddInterstitial(SceneObject& parent) {
    FullScreenAd& ad = AddFullScreenAd(parent, "Interstitial", InterstitialSeconds);
    // Shares the corner with the close button, which lies on top, so the countdown can be read
    // just while that button is hidden.
    ad.Countdown = AddLabel(AddImage(*ad.WhileCounting, Sprites::Pill(), Corner).Object(), "", 30, Box::Fill());
    return ad;
}

FullScreenAd& AddRewarded(SceneObject& parent) {
    FullScreenAd& ad = AddFullScreenAd(parent, "Rewarded video", RewardedSeconds);
    ad.CanCloseEarly = true;
    // This advertisement can be closed early, so the countdown keeps clear of the close button's
    // corner. Both plates use this box, so that one replaces the other on the spot.
    const Box status{{0, -48}, {280, 56}, Anchors::Top};
    SceneObject& waiting = AddImage(*ad.WhileCounting, Sprites::Pill(), status).Object();
    AddLabel(waiting, "🎁 Reward in", 28, {{-20, 0}, {190, 40}});
    ad.Countdown = AddLabel(waiting, "", 34, {{84, 0}, {40, 44}}, Palette::Lemon);
    AddCaption(AddImage(*ad.WhenCompleted, Sprites::Key(Sprites::Confirm), status).Object(), "🎁 Reward earned!");
    return ad;
}

/// Neither the banner nor its backdrop catches touches, so a thumb that strays onto them still steers.
SceneObject& AddBanner(SceneObject& parent) {
    SceneObject& canvas = AddScreenCanvas(parent, "Banner", SortOrders::Banner);
    const Box strip{{0, BannerHeight / 2}, {0, BannerHeight}, Anchors::Bottom, {1, 0}};
    // A sibling of the banner, not its parent: switching off the returned object leaves the
    // backdrop in place, and its own CanvasGroup controls it.
    SceneObject& backdrop = AddImage(canvas, Sprite::White(), strip, Palette::Ink.WithAlpha(0.85f)).Object();
    backdrop.Add<BannerSubstrate>().CanvasGroup = backdrop.Add<CanvasGroup>();

    // Shares the strip's centre and is 54 high against 58, so 2 units of backdrop show above and
    // below.
    SceneObject& banner = AddImage(canvas, Sprites::Card(), {strip.At, {440, 54}, Anchors::Bottom}).Object();
    AddImage(banner, PosterArt::Ghost(), {{38, 2}, {48, 48}, Anchors::Left});
    AddLabel(banner, "GRIMHALLOW", 22, {{-88, 2}, {136, 32}}, Palette::Gold);
    AddLeftLabel(banner, "Ghosts get in free!", 19, {{70, 2}, {160, 28}});
    AddAdMark(banner, {{-32, 2}, {38, 26}, Anchors::Right});
    return banner;
}

/// Returns the view, on a plate in the upper half of the screen.
template <class View>
View& AddAlert(SceneObject& root, Sprite plate, Vec2 size) {
    SceneObject& canvas = AddScreenCanvas(root, "Alert", SortOrders::AdAlert);
    auto& view = AddImage(canvas, plate, {{0, 150}, size}).Object().Add<View>();
    // The group goes on the canvas, above the plate, so that it takes in the plate and its
    // contents together.
    view.CanvasGroup = canvas.Add<CanvasGroup>();
    AddImage(view.Object(), "📺", {{48, 2}, {44, 44}, Anchors::Left});
    return view;
}

}  // namespace

LocalMediation& AddAdvertising(SceneObject& parent, const AdsData& settings) {
    SceneObject& object = parent.AddChild("Advertising");
    object.Add<MyAdsManager>().AdsData = settings;
    auto& service = object.Add<LocalMediation>();
    service.InterstitialView = AddInterstitial(object);
    service.RewardedView = AddRewarded(object);
    service.Banner = AddBanner(object);
    auto& adapter = object.Add<MyCAS>();
    adapter.Service = service;
    // Subscribed last, when the adapter already has the service that Initialize may need.
    service.OnStarted.Add(&adapter, &MyCAS::Initialize);
    return service;
}

Template ContinuousAlert() {
    return Template("Continuous alert", [](SceneObject& root) {
        auto& view = AddAlert<InterstitialAdsContinuousAlertView>(root, Sprites::Pill(), {270, 68});
        view.TimeToAdLabel = AddLabel(view.Object(), "", 30, {{26, 0}, {176, 44}});
    });
}

Template PausingAlert() {
    return Template("Pausing alert", [](SceneObject& root) {
        auto& view = AddAlert<InterstitialAdsDiscontinuousAlertView>(root, Sprites::Card(), {380, 104});
        AddLabel(view.Object(), "Time for a short break", 27, {{30, 20}, {270, 36}});
        view.ProgressBar = AddBar(view.Object(), Palette::Gold, {{30, -16}, {270, 24}});
    });
}

Template FillingAlert() {
    return Template("Filling alert", [](SceneObject& root) {
        auto& view = AddAlert<InterstitialFillingAlertView>(root, Sprites::Card(), {340, 96});
        // Words and figures are separate labels, so the countdown can change alone; their boxes
        // end at 73 and begin at 77.
        AddLeftLabel(view.Object(), "Ad break in", 26, {{-5, 19}, {156, 34}});
        view.TimeToAdLabel = AddLabel(view.Object(), "", 28, {{112, 19}, {70, 36}}, Palette::Lemon);
        view.ProgressBar = AddBar(view.Object(), Palette::Gold, {{30, -15}, {230, 22}});
    });
}

}  // namespace Content
