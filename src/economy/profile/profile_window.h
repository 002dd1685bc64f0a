#pragma once

#include "economy/profile/leaderboard.h"
#include "economy/profile/profile_tab.h"
#include "ui/buttons/small_buttons.h"

namespace Gameplay {

/// Holds the reviews and the leaderboard as two tabs, and turns every finished mishap into a review.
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

    /// Always on the profile tab.
    void Open() override;

private:
    void Created() override;
    void OnAllReviewsReceived();
    void OnPresentPaid();
    void OpenProfileTab();
    void OpenRankTab();
    void SwitchTo(TabButton& button, const Component& tab);
};

}  // namespace Gameplay
