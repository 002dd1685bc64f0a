#pragma once

#include "economy/profile/review_saver.h"
#include "ui/buttons/my_button.h"

namespace Gameplay {

/// A row of stars with the score beside it.
struct StarScore {
    static constexpr int MaxScore = 5;

    Ref<Image> StarBar;
    Ref<Label> StarValue;

    void Show(float share) const;
};

/// One visitor's review, as a card.
class Review : public Component {
public:
    /// The player has watched an advertisement to be rid of it.
    Event<Review&> OnRemoveReviewEvent;
    StarScore Score;
    Ref<Label> ReviewText;
    Ref<MyButton> RemoveReviewButton;
    /// Only a score below this can be removed.
    float MinRemoveValue = 0.35f;

    void Construct(ReviewValues values);
    const ReviewValues& Values() const { return _values; }
    void Hide();

private:
    void Created() override;

    void RemoveReviewForReward();

    ReviewValues _values;
};

}  // namespace Gameplay
