#include "economy/profile/review.h"

#include <fmt/core.h>

#include "services/ads/my_ads_manager.h"

namespace Gameplay {

void StarScore::Show(float share) const {
    StarBar->FillAmount = share;
    StarValue->Text = fmt::format("{:.2g}/{}", share * MaxScore, MaxScore);
}

void Review::Construct(ReviewValues values) {
    _values = std::move(values);
    Score.Show(_values.StarValue);
    ReviewText->Text = _values.ReviewText;
    RemoveReviewButton->Show(_values.StarValue < MinRemoveValue);
}

void Review::Hide() {
    Object().SetActive(false);
    Object().Destroy();
}

void Review::Created() {
    RemoveReviewButton->OnClick.Add(this, &Review::RemoveReviewForReward);
}

void Review::RemoveReviewForReward() {
    const auto onEnded = [this](bool isWatched) {
        if (isWatched) OnRemoveReviewEvent(*this);
    };
    MyAdsManager::RewardedShow({this, onEnded}, "remove_review");
}

}  // namespace Gameplay
