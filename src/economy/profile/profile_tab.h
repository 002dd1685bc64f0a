#pragma once

#include "economy/profile/review.h"
#include "engine/scene/template.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

class RatingRewardWindow;

/// The texts that reviews are drawn from.
struct ReviewData {
    static ReviewData Load();

    std::vector<std::string> Reviews;
};

/// Collects a review for every mishap, and offers a present for a full set.
class ProfileTab : public BaseWindow {
public:
    /// Passed on from the present window.
    Event<> OnGetBaseLevelUpRewardEvent;
    Event<> OnGetMultiplyLevelUpRewardEvent;
    Event<> OnOpeningRewardWindowEvent;
    Event<> OnAllReviewReceived;

    ReviewData Texts;
    Template ReviewPrefab;
    Ref<SceneObject> ReviewContainer;
    StarScore Average;
    Ref<SceneObject> PresentBarContainer;
    Ref<Image> PresentBar;
    Ref<Image> Glow;
    Ref<MyButton> PresentButton;
    Ref<RatingRewardWindow> PresentWindow;
    int MaxReviewCount = 3;

    /// A share of the full score, to one decimal.
    float AverageRating() const;
    const std::vector<Ref<Review>>& Reviews() const { return _reviews; }

    /// `activityRating` is 1 to 5. Ignored while the set is full.
    void TryAddReview(int activityRating);
    void ConstructSavedReviews();
    void RemoveReview(Review& review);
    /// The third card, if there is one.
    void RemoveReview();
    void RemoveAllReviews();

    void RefreshAverageRating() { Average.Show(AverageRating()); }
    void RefreshPresentBarValue();
    void EnablePresent(bool isOffered);
    void OpenRatingRewardWindow();

private:
    void Created() override;

    bool IsFull() const { return std::ssize(_reviews) >= MaxReviewCount; }
    void AddCard(ReviewValues values);

    std::vector<Ref<Review>> _reviews;
};

}  // namespace Gameplay
