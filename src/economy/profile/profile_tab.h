#pragma once

#include "economy/profile/review.h"
#include "engine/scene/template.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

class RatingRewardWindow;

/// The visitors' reviews, their average, and the present that a full set of them earns. It keeps count while it is
/// out of sight, even before it was first shown.
class ProfileTab : public BaseWindow {
public:
    /// Passed on from the present's window.
    Event<> OnGetBaseLevelUpRewardEvent;
    Event<> OnGetMultiplyLevelUpRewardEvent;
    Event<> OnOpeningRewardWindowEvent;
    Event<> OnAllReviewReceived;

    Ref<SceneObject> ReviewContainer;
    Template ReviewPrefab;
    StarScore Stars;
    Ref<SceneObject> PresentBarContainer;
    Ref<Image> PresentBar;
    Ref<Image> Glow;
    Ref<MyButton> PresentButton;
    Ref<RatingRewardWindow> PresentWindow;
    int MaxReviewCount = 3;

    /// The oldest first.
    const std::vector<Ref<Review>>& Reviews() const { return _reviews; }
    /// In 0..1, to one decimal.
    float AverageRating() const { return _averageRating; }

    /// Ignored while the set is full.
    void TryAddReview(int activityRating);
    void ConstructSavedReviews();
    void RemoveReview(Review& card);
    /// Removes the third card, if there is one.
    void RemoveReview();
    void RemoveAllReviews();

    void RefreshAverageRating();
    void RefreshPresentBarValue();
    /// The present takes the place of its bar.
    void EnablePresent(bool isEnabled);
    void OpenRatingRewardWindow();

private:
    void Created() override;
    bool IsFull() const { return std::ssize(_reviews) >= MaxReviewCount; }
    Review& AddCard();

    std::vector<Ref<Review>> _reviews;
    float _averageRating = 0;
};

}  // namespace Gameplay
