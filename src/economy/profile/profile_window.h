#pragma once

#include "ui/buttons/small_buttons.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

class Leaderboard;
class ProfileTab;

class RankTab : public Component {
public:
    Ref<Leaderboard> Board;

    /// The next look at the leaderboard advances the player, once.
    void NewRank() { _newRank = true; }
    void RefreshLeaderboard();

private:
    bool _newRank = false;
};

/// The reviews and the leaderboard, with the badges that tell when either has news.
class ProfileWindow : public BaseWindow {
public:
    Ref<TabButton> ProfileTabButton;
    Ref<TabButton> RankTabButton;
    Ref<Gameplay::ProfileTab> ProfileTab;
    Ref<Gameplay::RankTab> RankTab;
    /// On the heads-up display.
    Ref<MyButton> OpenButton;
    Ref<UINotification> NewLevelNotification;
    Ref<UINotification> GetPresentNotification;
    Ref<UINotification> NewRankNotification;

    void Open() override;

private:
    void Created() override;

    void OnLevelUp();
    void OnRewardReceived();
    void OpenProfileTab();
    void OpenRankTab();
    void SwitchTabs(bool showsProfile);
};

}  // namespace Gameplay
