/*
 * Fills a run of consecutive ranks around the player and animates the player's climb. Show draws
 * the rows for the saved rank and, when told to advance, saves the better rank before a tween
 * redraws the rows for ranks on the way to it. Scores and rivals are computed from the rank at
 * each redraw.
 */
#include "economy/profile/leaderboard.h"

#include <algorithm>

#include "economy/progression_data.h"
#include "engine/canvas/graphics.h"
#include "engine/device/key_value_store.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/data/persistent_property.h"
#include "foundation/helpers/tween_shortcuts.h"

namespace Gameplay {
namespace {

constexpr const char* RankKey = "LeaderboardRank";
constexpr int BestScore = 99'000;

const LeaderboardData& Data() {
    return ProgressionData::I().Leaderboard;
}

int ScoreAt(int rank) {
    // Rank 1 gives 990000 / 10 = 99000 and rank 11 gives 990000 / 20 = 49500.
    return BestScore * 10 / (rank + 9);
}

const Attraction& AttractionAt(int rank, int playerRank) {
    if (rank == playerRank) return Data().Player;
    // Whoever is overtaken moves down one place and keeps its name.
    const int rivalsAbove = rank - (rank < playerRank ? 1 : 2);
    // With the player at 5, rank 4 takes rival 3 and rank 6 takes rival 4. Once the player is at
    // 4, rival 3 stands at 5.
    return Data().Rivals[rivalsAbove % Data().Rivals.size()];
}

}  // namespace

int Leaderboard::PlayerRank() const {
    return std::clamp(Prefs().GetInt(RankKey, Data().StartRank), 1, Data().StartRank);
}

void Leaderboard::Show(bool advance) {
    const int before = PlayerRank();
    // A climb still running would overwrite the rows filled below.
    _climb.Kill();
    ShowAround(before);
    if (!advance) return;

    // 100 becomes 75 and 2 becomes 1. From 1 the division gives 0, which the bound lifts back to
    // 1.
    const int after = std::max(before * 3 / 4, 1);
    Prefs().SetInt(RankKey, after);
    PersistentPropertyManager::NoteChange();
    const auto pass = [this](float rank) { ShowAround(RoundToInt(rank)); };
    _climb = Tweens::Value(*this, static_cast<float>(before), static_cast<float>(after), ClimbDuration, pass)
                 .SetDelay(ClimbDelay)
                 .OnComplete({this, &Leaderboard::Cheer});
}

int Leaderboard::TopRankShown(int playerRank) const {
    // With five rows, rank 10 starts the list at 8 and stands in the middle, while rank 2 starts
    // it at 1 and stands second.
    return std::max(playerRank - static_cast<int>(Rows.size()) / 2, 1);
}

void Leaderboard::ShowAround(int playerRank) {
    int rank = TopRankShown(playerRank);
    for (const Row& row : Rows) Fill(row, rank++, playerRank);
}

void Leaderboard::Fill(const Row& row, int rank, int playerRank) const {
    const Attraction& attraction = AttractionAt(rank, playerRank);
    row.Backing->Picture = rank == playerRank ? PlayerBacking : RivalBacking;
    row.Rank->Text = std::to_string(rank);
    row.Icon->Picture = attraction.Icon;
    row.Name->Text = attraction.Name;
    row.Score->Text = std::to_string(ScoreAt(rank));
}

void Leaderboard::Cheer() {
    // Show saved the new rank before the climb, so PlayerRank gives the place where it ended.
    Pulse(Rows[PlayerRank() - TopRankShown(PlayerRank())].Backing->Object(), 1.08f, 0.15f, 0.25f);
}

}  // namespace Gameplay
