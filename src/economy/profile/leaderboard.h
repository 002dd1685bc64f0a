#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// A make-believe ranking of haunted attractions, in which the player's climbs.
class Leaderboard : public Component {
public:
    struct Row {
        Ref<Image> Card;
        Ref<Label> Rank;
        Ref<Label> Name;
        Ref<Label> Score;
    };

    /// From the best down; the player starts behind all of them.
    static std::vector<std::string> LoadRivals();

    std::vector<std::string> Rivals;
    std::string PlayerName;
    /// They show the places round the player's.
    std::vector<Row> Rows;
    Sprite PlayerCard;
    Sprite RivalCard;
    int PlacesPerAdvance = 3;

    /// Counts from 1, and is saved.
    int PlayerRank() const;
    void Show(bool advance);

private:
    int LastRank() const { return static_cast<int>(Rivals.size()) + 1; }
    void Fill(const Row& row, int rank) const;
};

}  // namespace Gameplay
