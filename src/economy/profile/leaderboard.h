#pragma once

#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// A make-believe ranking of haunted attractions, of which it shows the player's neighbours. Only the player's rank is
/// saved; the rivals' names and scores follow from their places.
class Leaderboard : public Component {
public:
    struct Row {
        Ref<Image> Backing;
        Ref<Label> Rank;
        Ref<Image> Icon;
        Ref<Label> Name;
        Ref<Label> Score;
    };

    /// From the top down.
    std::vector<Row> Rows;
    Sprite RivalBacking;
    Sprite PlayerBacking;
    float ClimbDelay = 0.3f;
    float ClimbDuration = 1.2f;

    /// 1 is the best.
    int PlayerRank() const;
    /// With `advance`, the player first climbs a quarter of the way to the top.
    void Show(bool advance);

private:
    int TopRankShown(int playerRank) const;
    void ShowAround(int playerRank);
    void Fill(const Row& row, int rank, int playerRank) const;
    void Cheer();

    Tween _climb;
};

/// The profile window's second tab.
class RankTab : public Component {
public:
    Ref<Leaderboard> Board;

    /// The next look at the board advances the player, once.
    void NewRank() { _newRank = true; }
    void RefreshLeaderboard() { Board->Show(std::exchange(_newRank, false)); }

private:
    bool _newRank = false;
};

}  // namespace Gameplay
