/*
 * Fills a review card and its stars, and offers removal of low scores for an advertisement. A new
 * review turns its number of stars into a share of MaxScore, draws a random text and is saved; a
 * loaded one is only shown. The card doesn't remove itself but raises an event for its owner.
 */
#include "economy/profile/review.h"

#include <fmt/core.h>

#include "economy/progression_data.h"
#include "engine/canvas/graphics.h"
#include "foundation/helpers/list_extensions.h"
#include "services/ads/my_ads_manager.h"
#include "ui/buttons/my_button.h"

namespace Gameplay {

void StarScore::Show(float share) const {
    Bar->FillAmount = share;
    // A share of 0.7 with a MaxScore of 5 reads 3.5/5, and a full share reads 5/5 without
    // decimals.
    Value->Text = fmt::format("{:.3g}/{}", share * static_cast<float>(MaxScore), MaxScore);
}

void Review::Construct(int activityRating) {
    const float score = static_cast<float>(activityRating) / static_cast<float>(Stars.MaxScore);
    // The two values in braces select the overload that takes ReviewValues. It sets _values, which
    // the next line saves.
    Construct({score, ListExtensions::GetRandomItem(ProgressionData::I().Reviews)});
    ReviewSaver::Instance()->AddReview(_values);
}

void Review::Construct(ReviewValues values) {
    _values = std::move(values);
    Stars.Show(RatingValue());
    ReviewText->Text = _values.ReviewText;
    // With the default limit of 0.35, one star of five (0.2) can be removed and two stars (0.4)
    // cannot.
    RemoveReviewButton->Object().SetActive(RatingValue() < MinRemoveValue);
}

void Review::Hide() {
    Object().Destroy();
}

void Review::RemoveReviewForReward() {
    const auto ended = [this](bool isEarned) {
        // ProfileTab answers by having this card's object destroyed, so nothing here may use the
        // card after the event.
        if (isEarned) OnRemoveReviewEvent(*this);
    };
    MyAdsManager::RewardedShow({this, ended}, "remove_review");
}

void Review::Created() {
    RemoveReviewButton->OnClick.Add(this, &Review::RemoveReviewForReward);
}

}  // namespace Gameplay
