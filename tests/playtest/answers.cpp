/*
 * Decides once per frame whether the screen wants a tap, and which button gets it. Act asks
 * IsAskingSomething first: if nothing is waiting it may use the heads-up buttons, otherwise it
 * counts reading time and then hands over to AnswerAnything, which goes through advertisements,
 * the policy prompt, the settings and the windows in that order. AnswerWindow picks a handler by
 * the window's dynamic type. The handlers report whether a tap landed, so the first success ends
 * the search. Purchases follow NextWish, the same source that the planner's errands use.
 */
#include "playtest/answers.h"

#include <algorithm>

#include "creatures/vehicles/vehicle_setter.h"
#include "economy/improvements/improvement_widget.h"
#include "economy/improvements/improvements_window.h"
#include "economy/income/offline_income.h"
#include "economy/income/travel_and_income_widget.h"
#include "economy/income/travel_and_income_window.h"
#include "economy/profile/profile_tab.h"
#include "economy/profile/profile_window.h"
#include "economy/quests/quest_menu.h"
#include "economy/quests/quest_views.h"
#include "economy/rating/rating_windows.h"
#include "economy/rewards/free_gyroscooter.h"
#include "economy/rewards/offer_windows.h"
#include "economy/rewards/vehicle_timer_window.h"
#include "economy/upgrades/room_upgrade_props_window.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/core/time.h"
#include "engine/run.h"
#include "engine/scene/scenes.h"
#include "foundation/locator.h"
#include "locations/rooms/exhibits/exhibit_presentation.h"
#include "playtest/shopping.h"
#include "services/ads/full_screen_ad.h"
#include "services/ads/my_ads_manager.h"
#include "services/prompts/policies.h"
#include "ui/buttons/settings_buttons.h"

namespace Playtest {
namespace {

/// Before each tap.
constexpr float ReadingSeconds = 0.6f;

template <class Window>
Window* As(BaseWindow& window) {
    return dynamic_cast<Window*>(&window);
}

// Null and closed windows do not ask. The three types below do not either, so Act does not hold
// the hero back for them while they are open.
bool IsAsking(BaseWindow* window) {
    if (!window || !window->IsOpen()) return false;
    return !As<VehicleTimerWindow>(*window) && !As<ExhibitBoughtWindow>(*window) && !As<ProfileTab>(*window);
}

// Unaccepted policies alone are not enough: there must also be an instance, or there is no prompt
// to tap.
bool IsPolicyPromptUp() {
    return !MyPoliciesManager::IsPoliciesAccepted() && MyPoliciesManager::Instance();
}

bool AreSettingsOut(const Surroundings& around) {
    return around.Settings->ChildCanvas->BlocksRaycasts;
}

}  // namespace

// A paused run counts even when no window is asking. Act then keeps the player at the screen, and
// SecondsReading grows because nothing gets tapped.
bool IsAskingSomething(const Surroundings& around) {
    return Run::Current().IsPaused() || IsPolicyPromptUp() || AreSettingsOut(around) ||
           std::ranges::any_of(around.Windows, IsAsking);
}

bool Answers::Act() {
    if (!IsAskingSomething(_around)) {
        _secondsReading = 0;
        return _around.IsFresh() && UseHeadsUpDisplay();
    }
    // Real time, because a paused run also counts as asking and game time may stand still then.
    _secondsReading += Time::RealDelta();
    // A successful tap starts the count again, so the next one waits another 0.6 seconds. After a
    // failed attempt the count keeps growing and the next frame tries again.
    if (_secondsReading >= ReadingSeconds && AnswerAnything()) _secondsReading = 0;
    return true;
}

bool Answers::AnswerAnything() {
    for (const FullScreenAd* ad : _around.Advertisements) {
        // A showing advertisement ends the search either way. Until it is completed the answer is
        // false, and nothing behind it is tapped.
        if (ad->IsShowing()) return ad->IsCompleted() && _finger.Tap(ad->CloseButton);
    }
    if (IsPolicyPromptUp()) return _finger.Tap(Scenes::Find<MyPoliciesPopUp>()->AcceptButton);
    // Unlike the policy prompt above, settings that cannot be tapped do not end the search; the
    // windows still get their turn.
    if (AreSettingsOut(_around) && _finger.Tap(_around.Settings->SettingsButton)) return true;
    return std::ranges::any_of(_around.Windows,
                               [this](BaseWindow* window) { return IsAsking(window) && AnswerWindow(*window); });
}

// The first four types return their handler's result outright and are not closed from here. The
// later ones fall through to Close when their handler finds nothing to tap.
bool Answers::AnswerWindow(BaseWindow& window) {
    if (const auto* props = As<RoomUpgradePropsWindow>(window)) return ChooseProp(*props);
    if (const auto* gift = As<GyroscooterFreeWindow>(window)) return _finger.Tap(gift->GetButton);
    if (const auto* present = As<RatingRewardWindow>(window))
        return TakeReward(present->RewardButton, present->GetButton);
    if (const auto* income = As<OfflineIncomeWindow>(window)) {
        return TakeReward(income->GetMultiplyIncomeButton, income->GetBaseIncomeButton);
    }

    // The others are closed once there is nothing more to be had from them.
    if (const auto* level = As<LevelRewardWindow>(window); level && TakeReward(level->RewardButton, nullptr))
        return true;
    // With nullptr as the plain button only the advertised reward is taken. Without it the offer
    // falls through to Close.
    if (const auto* offer = As<OfferWindow>(window); offer && TakeReward(offer->RewardButton, nullptr)) return true;
    if (const auto* shop = As<ImprovementsWindow>(window); shop && BuyImprovement(*shop)) return true;
    if (const auto* travel = As<TravelAndIncomeWindow>(window); travel && UseTravelWindow(*travel)) return true;
    if (const auto* profile = As<ProfileWindow>(window); profile && _finger.Tap(profile->ProfileTab->PresentButton))
        return true;
    return (As<QuestMenu>(window) && CollectQuest()) || Close(window);
}

bool Answers::ChooseProp(const RoomUpgradePropsWindow& window) {
    std::vector<const MyButton*> choices;
    for (const ExhibitUpgradeButtonWidget* row : window.ConstructedWidgets()) {
        if (row->GetButton->Text->Text == "GET" && Finger::CanTap(row->GetButton)) choices.push_back(row->GetButton);
    }
    // The emptiness test must come first, because the remainder by a size of zero is undefined.
    // With three choices, a draw of 7 picks index 1.
    return !choices.empty() && _finger.Tap(choices[_whim.Next() % choices.size()]);
}

// Only the row of the next wish is bought. With no wish, or no row for it, the result is false and
// AnswerWindow goes on to close the window.
bool Answers::BuyImprovement(const ImprovementsWindow& window) {
    const std::optional<Wish> wish = NextWish(_around, _estate);
    for (const ImprovementWidget* row : window.Object().GetAllInChildren<ImprovementWidget>()) {
        if (wish && wish->Improvement == row->Improvement) return _finger.Tap(row->BuyButton);
    }
    return false;
}

bool Answers::UseTravelWindow(const TravelAndIncomeWindow& window) {
    // A travel button must look enabled as well as pass the finger's own test.
    const auto press = [this](const TravelButton& button) { return button.LooksEnabled() && _finger.Tap(&button); };
    const std::optional<Wish> wish = NextWish(_around, _estate);
    for (const TravelAndIncomeWidget* row : window.Object().GetAllInChildren<TravelAndIncomeWidget>()) {
        if (press(*row->CollectButton)) return true;
        // This compares addresses, so the wish has to point at the very definition that the row
        // shows, not at an equal copy.
        if (wish && wish->Location == &row->Def() && press(*row->BuyButton)) return true;
        if (row->Def().ID == PlaceToBe(_estate) && press(*row->GoButton)) return true;
    }
    return false;
}

bool Answers::CollectQuest() {
    return std::ranges::any_of(_around.Quests->MenuQuestViews, [this](const ButtonQuestView* card) {
        return TakeReward(card->DoubleRewardButton, card->CollectRewardButton);
    });
}

// Falls back to the plain button when no advertisement is wanted or its button cannot be tapped.
// Either argument may be null, since Finger::Tap refuses null.
bool Answers::TakeReward(const Component* withAdvertisement, const Component* plain) {
    return (WantsAdvertisement() && _finger.Tap(withAdvertisement)) || _finger.Tap(plain);
}

// Tries the close buttons in order until one can be tapped. If none can, the window stays and the
// reading time goes on.
bool Answers::Close(const BaseWindow& window) {
    return std::ranges::any_of(window.CloseButtons, [this](const MyButton* button) { return _finger.Tap(button); });
}

bool Answers::UseHeadsUpDisplay() {
    const UIManager& windows = *Locator::UIManager();
    const QuestMenu& quests = *_around.Quests;
    const ProfileTab& reviews = *windows.ProfileTab;
    // With a maximum of five reviews, the fifth makes this true.
    const bool hasPresent = std::ssize(reviews.Reviews()) >= reviews.MaxReviewCount;
    // The order is the priority, and short-circuiting stops at the first tap. The upgrade button
    // comes last and takes the advertisement's place in TakeReward, so it is pressed only when
    // offers are taken and one is loaded; otherwise GetOn is tried.
    return (quests.Signal.IsPulsing() && _finger.Tap(quests.OpenQuestMenu)) ||
           (hasPresent && _finger.Tap(windows.ProfileWindow->OpenButton)) ||
           TakeReward(windows.BicycleUpgradeWindow->OpenUpgradeWindowButton, windows.VehicleWindow->GetOn);
}

bool Answers::WantsAdvertisement() const {
    return _takesOffers && MyAdsManager::IsRewardedLoaded();
}

}  // namespace Playtest
