/*
 * Builds the two prompts that the services show: consent to the policies, and a rating in stars.
 * Each function returns a template whose builder adds the pop-up component to the root, lays out a
 * canvas below it, and hands the component the buttons and objects that it works with. The
 * builders capture nothing, so the templates can outlive the calls that made them.
 */
#include "content/services/prompts.h"

#include "content/hud/hud_layout.h"
#include "content/kit/windows.h"
#include "content/modelling/parts.h"
#include "content/services/poster_art.h"
#include "engine/canvas/sprite_art.h"
#include "services/prompts/policies.h"
#include "services/prompts/rate_us.h"

namespace Content {
namespace {

constexpr int StarCount = 5;
constexpr float StarSize = 72;

/// White, to be tinted.
Sprite PaintStar() {
    std::vector<Vec2> corners = StarOutline(27, 5, 13.f / 27);
    for (Vec2& corner : corners) corner.y -= 2;
    const Shape star = Shapes::Polygon(std::move(corners));
    // The ink shape is grown by 7 and the white one above it by 3.5, which leaves a dark rim 3.5
    // wide.
    return PaintSprite({"rating star",
                        Vec2(StarSize),
                        {{Shapes::Grown(star, 7), Palette::Ink},
                         {Shapes::Grown(star, 3.5f), Color::White(), Color::White().Shaded(0.75f)}}});
}

RateUsStarElement& AddStar(SceneObject& body, int index) {
    // Painted at the first call and then shared by all the stars.
    static const Sprite star = PaintStar();
    // Centres the row on the middle star: indices 0 to 4 give -148, -74, 0, 74 and 148. This needs
    // an odd `StarCount`.
    const float x = static_cast<float>(index - StarCount / 2) * (StarSize + 2);
    Image& empty = AddSolid(body, star, {{x, 72}, Vec2(StarSize), Anchors::Bottom});
    empty.Tint = Sprites::Unavailable;
    empty.Object().Name = "Star " + std::to_string(index + 1);
    auto& element = empty.Object().Add<RateUsStarElement>();
    // The yellow star is a child that exactly covers the dimmed one, so the dimmed one shows
    // wherever it is hidden.
    element.Star = AddImage(empty.Object(), star, Box::Fill(), Palette::Lemon).Object();
    element.Enable(false);
    return element;
}

// The callers' offsets of -98 and 98 leave a gap of 10 between two links 186 wide.
MyButton& AddLink(SceneObject& body, const char* title, float x) {
    return AddTextButton(body, title, title, Sprites::Neutral, {{x, 152}, {186, 54}, Anchors::Bottom});
}

}  // namespace

Template PoliciesPrompt() {
    return Template("Policies prompt", [](SceneObject& root) {
        auto& popUp = root.Add<MyPoliciesPopUp>();
        popUp.Content = AddScreenCanvas(root, "Content", SortOrders::Prompt);
        // Only the canvas is switched off. The pop-up component sits on the root, outside it, and
        // so can still switch it on.
        popUp.Content->SetActive(false);
        SceneObject& body = AddPrompt(*popUp.Content, {"Welcome!", {450, 530}, Palette::Orange, false}).Body;
        AddPrize(body, PosterArt::Ghost(), Palette::Lilac);
        AddLabel(body, "Before the gates creak open, please accept our privacy policy and terms of use.", 25,
                 {{0, -280}, {380, 100}, Anchors::Top});
        popUp.PrivacyPolicyButton = AddLink(body, "Privacy policy", -98);
        popUp.TermsOfUseButton = AddLink(body, "Terms of use", 98);
        popUp.AcceptButton = AddTextButton(body, "Accept", "Accept", Sprites::Confirm, PrizeLayout::Button);
    });
}

Template RateUsPrompt() {
    return Template("Rate-us prompt", [](SceneObject& root) {
        auto& popUp = root.Add<RateUsPopUp>();
        const Prompt prompt =
            AddPrompt(AddScreenCanvas(root, "Canvas", SortOrders::Prompt), {"Rate us", PrizeLayout::Size});
        popUp.Content = prompt.Body;
        popUp.CloseButton = prompt.CloseButton;
        AddPrize(prompt.Body, PosterArt::Pumpkin());
        AddLabel(prompt.Body, "Having a scream?", 38, PrizeLayout::Amount, Palette::Lemon);
        AddLabel(prompt.Body, "Tell us with a star or five.", 23, PrizeLayout::Note);
        // Added from left to right, so an element's place in the list is its star's index.
        for (int index = 0; index < StarCount; ++index) popUp.StarElements.emplace_back(AddStar(prompt.Body, index));
    });
}

}  // namespace Content
