#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"

namespace Gameplay {

struct ReviewValues {
    /// The score as a share of the best.
    float StarValue = 0;
    std::string ReviewText;

    bool operator==(const ReviewValues&) const = default;
};

/// The oldest first.
using ReviewSavableData = std::vector<ReviewValues>;

/// Keeps the reviews in the store as one JSON text. Every change is flushed at once.
class ReviewSaver : public Singleton<ReviewSaver> {
public:
    static constexpr const char* SavingReviewKey = "SavedReview";

    void AddReview(ReviewValues review);
    /// Removes the first equal entry.
    void RemoveReview(const ReviewValues& review);
    void Save() const;
    /// Loads the list. None when nothing is stored, or when what is stored cannot be read.
    std::optional<ReviewSavableData> TryGetSavableData();

private:
    ReviewSavableData _reviews;
};

}  // namespace Gameplay
