#include "economy/profile/leaderboard.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "engine/canvas/graphics.h"
#include "engine/device/key_value_store.h"
#include "engine/scene/scene_object.h"
#include "foundation/data/persistent_property.h"
#include "foundation/helpers/tween_shortcuts.h"

namespace Gameplay {
namespace {

constexpr const char* RankKey = "LeaderboardRank";

}  // namespace

std::vector<std::string> Leaderboard::LoadRivals() {
    return Json::Load("Leaderboard")["rivals"].List(&Json::Text);
}

int Leaderboard::PlayerRank() const {
    return std::clamp(Prefs().GetInt(RankKey, LastRank()), 1, LastRank());
}

void Leaderboard::Show(bool advance) {
    if (advance) {
        Prefs().SetInt(RankKey, std::max(1, PlayerRank() - PlacesPerAdvance));
        PersistentPropertyManager::NoteChange();
    }
    const auto shown = static_cast<int>(Rows.size());
    int rank = std::max(1, std::min(PlayerRank() - shown / 2, LastRank() - shown + 1));
    for (const Row& row : Rows) {
        row.Card->Object().SetActive(rank <= LastRank());
        if (rank <= LastRank()) Fill(row, rank);
        if (advance && rank == PlayerRank()) Pulse(row.Card->Object(), 1.15f, 0.25f, 0.4f);
        ++rank;
    }
}

void Leaderboard::Fill(const Row& row, int rank) const {
    const bool isPlayer = rank == PlayerRank();
    const int rival = rank < PlayerRank() ? rank - 1 : rank - 2;
    const int placesFromLast = LastRank() - rank;
    row.Card->Picture = isPlayer ? PlayerCard : RivalCard;
    row.Rank->Text = std::to_string(rank);
    row.Name->Text = isPlayer ? PlayerName : Rivals[static_cast<std::size_t>(rival)];
    row.Score->Text = std::to_string(13 + placesFromLast * (31 + 4 * placesFromLast));
}

}  // namespace Gameplay
