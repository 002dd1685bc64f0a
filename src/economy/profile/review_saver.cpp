#include "economy/profile/review_saver.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/json.h"
#include "engine/device/key_value_store.h"

namespace Gameplay {
namespace {

std::vector<ReviewValues> ParseReviews(const std::string& text) {
    const Json list = Json::Parse(text, ReviewSaver::SavingReviewKey)["ReviewValues"];
    if (!list.Exists()) list.Fail("is missing");
    return list.List([](const Json& review) {
        return ReviewValues{Clamp01(review["starValue"].Float()), review["reviewText"].Text()};
    });
}

}  // namespace

void ReviewSaver::AddReview(ReviewValues review) {
    _reviews.push_back(std::move(review));
    Save();
}

void ReviewSaver::RemoveReview(const ReviewValues& review) {
    if (const auto found = std::ranges::find(_reviews, review); found != _reviews.end()) _reviews.erase(found);
    Save();
}

void ReviewSaver::Save() const {
    using Written = nlohmann::ordered_json;
    Written list = Written::array();
    for (const ReviewValues& review : _reviews) {
        list.push_back({{"starValue", review.StarValue}, {"reviewText", review.ReviewText}});
    }
    Prefs().SetString(SavingReviewKey, Written{{"ReviewValues", list}}.dump());
    Prefs().Flush();
}

std::optional<std::vector<ReviewValues>> ReviewSaver::TryGetSavableData() {
    if (!Prefs().HasKey(SavingReviewKey)) return std::nullopt;
    try {
        return _reviews = ParseReviews(Prefs().GetString(SavingReviewKey));
    } catch (const AssetError& error) {
        Log::Warning(std::string("The saved reviews are dropped: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace Gameplay
