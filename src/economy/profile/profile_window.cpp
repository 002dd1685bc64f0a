/*
 * Connects finished activities, the review tab, the present and the leaderboard. A finished
 * activity adds a review; a full set shows the present and marks a new rank; the paid reward
 * clears the set so that collecting can start again. The rank tab uses up its mark when it is next
 * opened. Both tabs are switched through SwitchTo.
 */
#include "economy/profile/profile_window.h"

#include "economy/rating/rating_level_system.h"
#include "locations/activities/room_activity_timer.h"

namespace Gameplay {

void ProfileWindow::Open() {
    BaseWindow::Open();
    OpenProfileTab();
}

void ProfileWindow::Created() {
    BaseWindow::Created();
    // This must come before ConstructSavedReviews, which may enable the present again.
    ProfileTab->EnablePresent(false);
    ProfileTabButton->OnClick.Add(this, &ProfileWindow::OpenProfileTab);
    RankTabButton->OnClick.Add(this, &ProfileWindow::OpenRankTab);
    OpenButton->OnClick.Add(this, &ProfileWindow::Open);
    ProfileTab->OnAllReviewReceived.Add(this, &ProfileWindow::OnAllReviewsReceived);
    ProfileTab->OnOpeningRewardWindowEvent.Add(this, &ProfileWindow::Close);
    RatingLevelSystem::Instance()->OnGetRewardEvent.Add(this, &ProfileWindow::OnPresentPaid);
    // Before the :: only types and namespaces are looked up, so this names the class although a
    // member called ProfileTab hides it elsewhere.
    RoomActivityTimer::OnActivityFinishedEvent->Add(ProfileTab, &ProfileTab::TryAddReview);
    // A full saved set raises OnAllReviewReceived during this call, so the listener has to be in
    // place already.
    ProfileTab->ConstructSavedReviews();
}

void ProfileWindow::OnAllReviewsReceived() {
    NewLevelNotification->ShowUp();
    GetPresentNotification->ShowUp();
    ProfileTab->EnablePresent(true);
    RankTab->NewRank();
}

void ProfileWindow::OnPresentPaid() {
    GetPresentNotification->Hide();
    NewRankNotification->ShowUp();
    ProfileTab->EnablePresent(false);
    // TryAddReview ignores new reviews while the set is full, so the cards must go before the next
    // set can begin.
    ProfileTab->RemoveAllReviews();
}

void ProfileWindow::OpenProfileTab() {
    ProfileTab->RefreshPresentBarValue();
    ProfileTab->RefreshAverageRating();
    SwitchTo(*ProfileTabButton, *ProfileTab);
}

void ProfileWindow::OpenRankTab() {
    NewRankNotification->Hide();
    NewLevelNotification->Hide();
    RankTab->RefreshLeaderboard();
    SwitchTo(*RankTabButton, *RankTab);
}

void ProfileWindow::SwitchTo(TabButton& button, const Component& tab) {
    // Both tabs are turned off first, so the result doesn't depend on which one was open.
    ProfileTabButton->SetInactiveTabImage();
    RankTabButton->SetInactiveTabImage();
    ProfileTab->Object().SetActive(false);
    RankTab->Object().SetActive(false);
    button.SetActiveTabImage();
    tab.Object().SetActive(true);
}

}  // namespace Gameplay
