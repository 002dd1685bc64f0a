/*
 * Counts sessions and asks for a star rating when enough have passed. `IncreaseNumberOfSessions`
 * leads to `Display`, and the popup's events lead to `Dismiss` or `OpenStorePage`. Only the latter
 * sets the saved flag that ends the asking, so after a low rating or a close the prompt can
 * return.
 */
#include "services/prompts/rate_us.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/tweens/tweens.h"
#include "services/settings/my_build_settings.h"

namespace Quillmont {
namespace {

constexpr const char* NeverShowPopupKey = "NeverShowPopup";
constexpr const char* NumberOfSessionsKey = "NumberOfSessions";
// Four or more stars open the store page; one to three just close the popup.
constexpr int LowestHighRating = 4;
constexpr float ScaleDuration = 0.25f;

}  // namespace

RateUsData RateUsData::Load() {
    RateUsData data;
    data.NumberOfSessionsToShow = Json::Load("RateUsData")["NumberOfSessionsToShow"].Or(data.NumberOfSessionsToShow);
    return data;
}

bool RateUsHandler::NeverShowPopup() {
    return Prefs().GetInt(NeverShowPopupKey) == 1;
}

void RateUsHandler::SetNeverShowPopup(bool isNeverShown) {
    Prefs().SetInt(NeverShowPopupKey, isNeverShown ? 1 : 0);
}

int RateUsHandler::NumberOfSessions() {
    return Prefs().GetInt(NumberOfSessionsKey);
}

void RateUsHandler::SetNumberOfSessions(int count) {
    Prefs().SetInt(NumberOfSessionsKey, count);
}

void RateUsPopUp::Created() {
    CloseButton->OnClick.Add(this, [this] { OnClosed(); });
    for (RateUsStarElement* star : StarElements) star->OnSelected.Add(this, &RateUsPopUp::Choose);
}

void RateUsPopUp::Reset() {
    for (RateUsStarElement* star : StarElements) star->Enable(false);
}

void RateUsPopUp::Choose(RateUsStarElement& chosen) {
    // Unsubscribing first means that a second star tapped while the popup shrinks has no effect.
    for (RateUsStarElement* star : StarElements) star->OnSelected.RemoveAllOf(*this);
    Reset();
    int rating = 0;
    // Lights the stars up to the chosen one and counts them, so the third element gives a rating
    // of 3. The list's order is therefore the scale.
    for (RateUsStarElement* star : StarElements) {
        star->Enable(true);
        ++rating;
        if (star == &chosen) break;
    }
    (rating >= LowestHighRating ? OnRatedHigh : OnRatedNotHigh).Raise();
}

void RateUsManager::FirstFrame() {
    if (!MyBuildSettings::RateUs()) Object().Destroy();
}

void RateUsManager::IncreaseNumberOfSessions() {
    RateUsManager* manager = Instance();
    if (!manager) return;
    // A negative saved count is treated as 0, and the 64-bit sum cannot overflow at the largest
    // `int`. The cast below is reached only for a count under the `int` limit.
    const std::int64_t count = std::int64_t{std::max(RateUsHandler::NumberOfSessions(), 0)} + 1;
    const bool isDue = count >= manager->RateUsData.NumberOfSessionsToShow;
    // With a limit of 3, a saved 0 becomes 1, then 2, and the third call resets it to 0 and
    // displays. The reset happens even if `Display` then declines.
    RateUsHandler::SetNumberOfSessions(isDue ? 0 : static_cast<int>(count));
    if (isDue) manager->Display();
}

void RateUsManager::Display() {
    if (NeverShowPopup() || _currentPopUp) return;
    _currentPopUp = RateUsData.RateUsPopUpPrefab.Instantiate(&Object()).Get<RateUsPopUp>();
    Tweens::Scale(_currentPopUp->Content->SetLocalScale(0), 1, ScaleDuration);
    _currentPopUp->OnClosed.Add(this, &RateUsManager::Dismiss);
    _currentPopUp->OnRatedNotHigh.Add(this, &RateUsManager::Dismiss);
    _currentPopUp->OnRatedHigh.Add(this, &RateUsManager::OpenStorePage);
}

void RateUsManager::OpenStorePage() {
    Device& device = Device::Current();
    device.OpenAddress("market://details?id=" + device.Application().Identifier);
    RateUsHandler::SetNeverShowPopup(true);
    Dismiss();
}

void RateUsManager::Dismiss() {
    // Clearing the reference first turns a second call, such as another tap on close, into a
    // no-op.
    const Ref<RateUsPopUp> popUp = std::exchange(_currentPopUp, nullptr);
    if (!popUp) return;
    // The opening animation may still be running and would compete with the closing one for the
    // same scale.
    Tweens::Kill(*popUp->Content);
    Tweens::Scale(*popUp->Content, 0, ScaleDuration).OnComplete({popUp, [popUp] { popUp->Object().Destroy(); }});
}

}  // namespace Quillmont
