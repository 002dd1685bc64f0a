/*
 * Holds the list of reviews in memory and writes all of it to the store as JSON after each
 * addition or removal. TryGetSavableData fills that list from the store, so it has to run before
 * the first change: Save would otherwise replace the stored reviews with a list that lacks them.
 * Scores are kept within 0..1 when read.
 */
#include "economy/profile/review_saver.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/json.h"
#include "engine/device/key_value_store.h"

namespace Gameplay {
namespace {

ReviewSavableData Parse(const std::string& text) {
    const Json list = Json::Parse(text, ReviewSaver::SavingReviewKey)["ReviewValues"];
    if (!list.Exists()) list.Fail("is missing");
    return list.List([](const Json& review) {
        return ReviewValues{Clamp01(review["starValue"].Float()), review["reviewText"].Text()};
    });
}

/// The shortest decimal that reads back as this float, as a double: 0.8 rather than the 0.800000011920929 that the
/// float widens to. Saves written either way read back as the same float.
double AsTheScoreReads(float score) {
    // The shortest form of a float needs at most nine significant digits, a sign, a point and an
    // exponent, so 32 characters are enough.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), score).ptr;
    // This value stands if the text cannot be read back.
    double shortest = score;
    std::from_chars(text.data(), end, shortest);
    return shortest;
}

}  // namespace

void ReviewSaver::AddReview(ReviewValues review) {
    _reviews.push_back(std::move(review));
    Save();
}

void ReviewSaver::RemoveReview(const ReviewValues& review) {
    // Equal entries have the same score and text, so it makes no difference which of them goes.
    if (const auto found = std::ranges::find(_reviews, review); found != _reviews.end()) _reviews.erase(found);
    Save();
}

void ReviewSaver::Save() const {
    using Value = nlohmann::ordered_json;
    Value list = Value::array();
    for (const ReviewValues& review : _reviews) {
        // The ordered JSON type keeps starValue ahead of reviewText, as written here.
        list.push_back({{"starValue", AsTheScoreReads(review.StarValue)}, {"reviewText", review.ReviewText}});
    }
    Prefs().SetString(SavingReviewKey, Value{{"ReviewValues", list}}.dump());
    Prefs().Flush();
}

std::optional<ReviewSavableData> ReviewSaver::TryGetSavableData() {
    if (!Prefs().HasKey(SavingReviewKey)) return std::nullopt;
    try {
        // The assignment happens only after Parse succeeds, so a failed read leaves _reviews as it
        // was. The stored text then remains until the next Save replaces it.
        return _reviews = Parse(Prefs().GetString(SavingReviewKey));
    } catch (const AssetError& error) {
        Log::Warning(std::string("[ReviewSaver] The saved reviews are left out: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace Gameplay
