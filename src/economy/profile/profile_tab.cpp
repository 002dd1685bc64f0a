/*
 * Keeps the list of review cards and derives the average, the stars and the present's bar from it.
 * New and saved reviews both pass through AddCard, and whichever fills the set raises
 * OnAllReviewReceived. Removal goes through RemoveReview(Review&), which keeps the list, the saver
 * and the scene in step. Events of the present's window are passed on to this tab's own listeners.
 */
#include "economy/profile/profile_tab.h"

#include "economy/rating/rating_level_system.h"
#include "economy/rating/rating_windows.h"
#include "engine/canvas/graphics.h"
#include "ui/buttons/my_button.h"

namespace Gameplay {

void ProfileTab::TryAddReview(int activityRating) {
    if (IsFull()) return;
    // Construct with a number also saves the review, whereas the overload used for saved ones does
    // not save it a second time.
    AddCard().Construct(activityRating);
    if (IsFull()) OnAllReviewReceived();
    RefreshAverageRating();
}

void ProfileTab::ConstructSavedReviews() {
    const std::optional<ReviewSavableData> saved = ReviewSaver::Instance()->TryGetSavableData();
    if (!saved) return;
    for (const ReviewValues& values : *saved) {
        // Entries beyond MaxReviewCount get no card but stay in the saver's list.
        if (!IsFull()) AddCard().Construct(values);
    }
    RefreshAverageRating();
    if (IsFull()) OnAllReviewReceived();
}

void ProfileTab::RemoveReview(Review& card) {
    // A card that has already left the list is ignored, so a repeated call cannot take an equal
    // review out of the saver.
    if (std::erase(_reviews, &card) == 0) return;
    // The saver finds its entry by value, so the values are read before Hide destroys the card's
    // object.
    ReviewSaver::Instance()->RemoveReview(card.Values());
    card.Hide();
    RefreshAverageRating();
}

void ProfileTab::RemoveReview() {
    if (_reviews.size() > 2) RemoveReview(*_reviews[2]);
}

void ProfileTab::RemoveAllReviews() {
    while (!_reviews.empty()) RemoveReview(*_reviews.front());
}

void ProfileTab::RefreshAverageRating() {
    float sum = 0;
    for (const Review* card : _reviews) sum += card->RatingValue();
    // An empty list would otherwise divide by zero.
    const float mean = _reviews.empty() ? 0 : sum / static_cast<float>(_reviews.size());
    // Scores of 0.8, 0.6 and 0.6 have a mean of 0.667, which becomes 7 and then 0.7.
    _averageRating = static_cast<float>(RoundToInt(mean * 10)) / 10;
    Stars.Show(_averageRating);
}

void ProfileTab::RefreshPresentBarValue() {
    PresentBar->FillAmount = static_cast<float>(_reviews.size()) / static_cast<float>(MaxReviewCount);
}

void ProfileTab::EnablePresent(bool isEnabled) {
    // Bar and button are switched oppositely, so one of the two is active at a time.
    PresentBarContainer->SetActive(!isEnabled);
    PresentButton->Object().SetActive(isEnabled);
    Glow->Object().SetActive(isEnabled);
}

void ProfileTab::OpenRatingRewardWindow() {
    const RatingLevelSystem& ladder = *RatingLevelSystem::Instance();
    PresentWindow->Open(ladder.PresentValue(), ladder.RewardMultiply);
    OnOpeningRewardWindowEvent();
}

void ProfileTab::Created() {
    BaseWindow::Created();
    RatingLevelSystem::Instance()->OnHorrorPointsValueChangedEvent.Add(this, &ProfileTab::RefreshPresentBarValue);
    PresentButton->OnClick.Add(this, &ProfileTab::OpenRatingRewardWindow);
    PresentWindow->OnGetBaseLevelUpRewardEvent.Add(this, [this] { OnGetBaseLevelUpRewardEvent(); });
    PresentWindow->OnGetMultiplyLevelUpRewardEvent.Add(this, [this] { OnGetMultiplyLevelUpRewardEvent(); });
}

Review& ProfileTab::AddCard() {
    Review& card = *ReviewPrefab.Instantiate(ReviewContainer).Get<Review>();
    // The card raises this once its advertisement has been earned.
    card.OnRemoveReviewEvent.Add(this, [this](Review& removed) { RemoveReview(removed); });
    _reviews.emplace_back(card);
    return card;
}

}  // namespace Gameplay
