#pragma once

#include "economy/profile/review_saver.h"
#include "engine/core/event.h"
#include "engine/fwd.h"

namespace UI {
class MyButton;
}  // namespace UI

namespace Gameplay {

/// A row of stars and the same score in figures.
struct StarScore {
    Ref<Image> Bar;
    Ref<Label> Value;
    int MaxScore = 5;

    void Show(float share) const;
};

/// The card of one visitor's review.
class Review : public Component {
public:
    Event<Review&> OnRemoveReviewEvent;

    StarScore Stars;
    Ref<Label> ReviewText;
    Ref<MyButton> RemoveReviewButton;
    /// A score below this can be removed for a watched advertisement.
    float MinRemoveValue = 0.35f;

    const ReviewValues& Values() const { return _values; }
    float RatingValue() const { return _values.StarValue; }

    /// Writes a new review of that many stars, and saves it.
    void Construct(int activityRating);
    /// Shows one that is saved already.
    void Construct(ReviewValues values);
    void Hide();
    void RemoveReviewForReward();

private:
    void Created() override;

    ReviewValues _values;
};

}  // namespace Gameplay
