#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"

namespace Gameplay {

struct ReviewValues {
    /// A share of the full score.
    float StarValue = 0;
    std::string ReviewText;

    bool operator==(const ReviewValues&) const = default;
};

/// Keeps the reviews, oldest first, as one JSON text in the store. Every change is flushed.
class ReviewSaver : public Singleton<ReviewSaver> {
public:
    static constexpr const char* SavingReviewKey = "SavedReview";

    void AddReview(ReviewValues review);
    /// The first one that is equal.
    void RemoveReview(const ReviewValues& review);
    void Save() const;
    /// None when nothing was saved, or nothing that can be read.
    std::optional<std::vector<ReviewValues>> TryGetSavableData();

private:
    std::vector<ReviewValues> _reviews;
};

}  // namespace Gameplay
