#include "economy/profile/profile_tab.h"

#include "economy/rating/rating_level_system.h"
#include "economy/rating/rating_windows.h"
#include "engine/assets/json.h"
#include "foundation/helpers/list_extensions.h"

namespace Gameplay {

ReviewData ReviewData::Load() {
    const Json texts = Json::Load("Reviews")["reviews"];
    if (texts.Items().empty()) texts.Fail("needs at least one text");
    return {texts.List(&Json::Text)};
}

float ProfileTab::AverageRating() const {
    if (_reviews.empty()) return 0;
    float sum = 0;
    for (const Review* review : _reviews) sum += review->Values().StarValue;
    return static_cast<float>(RoundToInt(sum / static_cast<float>(_reviews.size()) * 10)) / 10;
}

void ProfileTab::TryAddReview(int activityRating) {
    if (IsFull()) return;
    const ReviewValues values{static_cast<float>(activityRating) / StarScore::MaxScore,
                              GetRandomElement(Texts.Reviews)};
    ReviewSaver::Instance()->AddReview(values);
    AddCard(values);
}

void ProfileTab::ConstructSavedReviews() {
    const auto saved = ReviewSaver::Instance()->TryGetSavableData();
    if (!saved) return;
    for (const ReviewValues& values : *saved) {
        if (!IsFull()) AddCard(values);
    }
}

void ProfileTab::RemoveReview(Review& review) {
    std::erase(_reviews, &review);
    ReviewSaver::Instance()->RemoveReview(review.Values());
    review.Hide();
    RefreshAverageRating();
}

void ProfileTab::RemoveReview() {
    if (_reviews.size() > 2) RemoveReview(*_reviews[2]);
}

void ProfileTab::RemoveAllReviews() {
    while (!_reviews.empty()) RemoveReview(*_reviews.front());
}

void ProfileTab::RefreshPresentBarValue() {
    PresentBar->FillAmount = static_cast<float>(_reviews.size()) / static_cast<float>(MaxReviewCount);
}

void ProfileTab::EnablePresent(bool isOffered) {
    PresentBarContainer->SetActive(!isOffered);
    PresentButton->Object().SetActive(isOffered);
    Glow->Object().SetActive(isOffered);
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

void ProfileTab::AddCard(ReviewValues values) {
    Review& card = *_reviews.emplace_back(ReviewPrefab.Instantiate(ReviewContainer).Get<Review>());
    card.Construct(std::move(values));
    card.OnRemoveReviewEvent.Add(this, [this](Review& removed) { RemoveReview(removed); });
    RefreshAverageRating();
    if (IsFull()) OnAllReviewReceived();
}

}  // namespace Gameplay
