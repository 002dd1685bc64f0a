/*
 * Leads the player from the start money through buying and upgrading a room to carrying and
 * placing a visitor. The pointing steps wait a moment after Enter before ShowGoal sets up the
 * arrow and the goal, and Exit clears up even if the goal was not shown yet. The money and
 * purchase steps pass straight on when their goal is already met, which is how a restarted
 * tutorial catches up. The steps share the tutor, its state machine and the global arrow.
 */
#include "economy/tutorial/tutor_states.h"

#include "creatures/visitors/visitor.h"
#include "creatures/visitors/visitor_queue.h"
#include "economy/money/money_props.h"
#include "economy/money_takers/pay_spot.h"
#include "economy/tutorial/tutor.h"
#include "economy/upgrades/room_upgrade_props_window.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"
#include "foundation/pool/pool.h"
#include "locations/location_logic.h"
#include "locations/rooms/room_logic.h"
#include "services/analytics/my_analytics_manager.h"
#include "ui/buttons/my_button.h"
#include "ui/input/input_manager.h"
#include "ui/pointers/circle_tutor.h"
#include "ui/pointers/hand_ui.h"
#include "ui/pointers/tutor_arrow.h"

namespace Gameplay {
namespace {

// Counted from zero, so this is the second row, and the window must have at least two.
constexpr std::size_t GuidedRow = 1;

RoomUpgradePropsWindow& PropsWindow() {
    return *Locator::UIManager()->RoomUpgradePropsWindow;
}

void SetCloseButtonsInteractable(bool isInteractable) {
    for (MyButton* button : PropsWindow().CloseButtons) button->SetInteractable(isInteractable);
}

}  // namespace

void TutorStateTakeStartMoney::Enter() {
    State::Enter();
    Target->SetActiveQueueForTutor(false);
    // Also when this step is skipped: the start money is all there is until the tutorial ends.
    Target->SetActiveMoneyTakerForTutor(false);
    // Leaves before any money is laid out, so a player who already has it, or has bought the room
    // with it, gets no second helping.
    if (Target->StateBuyRoom.IsGoalBought() || HasStartMoney()) return StateMachine->ChangeState(Target->StateBuyRoom);

    MyAnalyticsManager::FunnelEvent("Tutor:0-7:GameStarted");
    for (const MoneyForTutor& money : MoneysForTutor) {
        Pool::Instance().Get(MoneyPrefab, money.Point->Position()).Get<MoneyProps>()->SetValue(money.Value);
    }
    Locator::TutorArrow()->AddTarget(*MoneyContainer);
    PlayerSaves::I().Money.OnChanged.Add(this, &TutorStateTakeStartMoney::OnMoneyChanged);
}

void TutorStateTakeStartMoney::LogicUpdate() {
    if (_isFirstTouchMade || !InputManager::Instance()->IsFirstTapDownMade.Value()) return;
    _isFirstTouchMade = true;
    MyAnalyticsManager::FunnelEvent("Tutor:1-7:FirstTapDown");
}

void TutorStateTakeStartMoney::Exit() {
    State::Exit();
    MyAnalyticsManager::FunnelEvent("Tutor:2-7:FirstMoneyTaken");
    PlayerSaves::I().Money.OnChanged.RemoveAllOf(*this);
    Locator::TutorArrow()->RemoveTarget(*MoneyContainer);
}

bool TutorStateTakeStartMoney::HasStartMoney() const {
    // The balance is compared with the total of the piles: 50, 50 and 100 need 200. Money spent
    // meanwhile would put the goal out of reach, hence the spots held back in Enter.
    int sum = 0;
    for (const MoneyForTutor& money : MoneysForTutor) sum += money.Value;
    return PlayerSaves::I().Money.Value() >= sum;
}

void TutorStateTakeStartMoney::OnMoneyChanged() {
    if (HasStartMoney()) StateMachine->ChangeState(Target->StateBuyRoom);
}

void TutorPointingState::Enter() {
    State::Enter();
    _delayedEntry = Target->After(Seconds(EnterDelay), {this, &TutorPointingState::ShowGoal});
}

void TutorPointingState::Exit() {
    State::Exit();
    // Without this, a step left during the delay would still show its goal in the middle of a
    // later one.
    _delayedEntry.Stop();
    if (_goal) Locator::TutorArrow()->RemoveTarget(*_goal);
    if (Circle) Circle->StopWave();
}

void TutorPointingState::PointAt(SceneObject& goal) {
    _goal = goal;
    Locator::TutorArrow()->AddTarget(goal);
    if (Circle) Circle->StartWave();
}

void TutorPurchaseState::Init(Tutor& target, Utils::StateMachine<Tutor>& stateMachine) {
    State::Init(target, stateMachine);
    // The spot stays away until its own step brings it up in ShowGoal.
    MoneyTaker->SetActive(false, true);
}

void TutorPurchaseState::Enter() {
    // The base goes first because it starts the delay that Exit, reached through Advance, has to
    // stop. Started afterwards, the delay would outlive the step and call ShowGoal during a later
    // one.
    TutorPointingState::Enter();
    if (!IsGoalBought()) return;
    Advance();
    // Init put the spot away and ShowGoal does not run for a skipped step, so it is brought back
    // here.
    MoneyTaker->SetActive(true, true);
}

void TutorPurchaseState::Exit() {
    TutorPointingState::Exit();
    IdForBuying.Data()->IsBought.OnChanged.RemoveAllOf(*this);
}

bool TutorPurchaseState::IsGoalBought() const {
    return IdForBuying.Data()->CountsAsBought();
}

void TutorPurchaseState::ShowGoal() {
    MoneyTaker->SetActive(true, false);
    PointAt(MoneyTaker->Object());
    IdForBuying.Data()->IsBought.OnChanged.Add(this, &TutorPurchaseState::Advance);
}

void TutorStateBuyRoom::Exit() {
    TutorPurchaseState::Exit();
    MyAnalyticsManager::FunnelEvent("Tutor:3-7:FirstRoomBought");
}

void TutorStateBuyRoom::Advance() {
    StateMachine->ChangeState(Target->StateUpgradeRoom);
}

void TutorStateUpgradeRoom::Exit() {
    TutorPurchaseState::Exit();
    // This and the next two lines undo ShowGoal and GuideToRow. The step can end before the rows
    // were built, so the handler is removed here as well.
    InputManager::Instance()->Locker.UnLock(*this);
    PropsWindow().OnButtonWidgetsConstructEvent.RemoveAllOf(*this);
    PropsWindow().SetClose(true);
    MyAnalyticsManager::FunnelEvent("Tutor:4-7:FirstUpgradeBabyRoom");
}

void TutorStateUpgradeRoom::ShowGoal() {
    // The handler is in place before the spot appears, so the first rows built after that are
    // caught.
    PropsWindow().OnButtonWidgetsConstructEvent.Add(this, &TutorStateUpgradeRoom::GuideToRow);
    PropsWindow().SetClose(false);
    TutorPurchaseState::ShowGoal();
}

void TutorStateUpgradeRoom::Advance() {
    StateMachine->ChangeState(Target->StateTakeFirstVisitor);
}

void TutorStateUpgradeRoom::GuideToRow() {
    const auto& rows = PropsWindow().ConstructedWidgets();
    MyButton& guided = *rows.at(GuidedRow)->GetButton;
    // The player is guided once; rows that are built again later do not start it over.
    PropsWindow().OnButtonWidgetsConstructEvent.RemoveAllOf(*this);
    InputManager::Instance()->Locker.Lock(*this);
    for (const ExhibitUpgradeButtonWidget* row : rows) row->GetButton->SetInteractable(row->GetButton == &guided);
    SetCloseButtonsInteractable(false);
    HandUI::TapAtTarget(guided.Object(), 2);
    guided.OnClick.Add(this, &TutorStateUpgradeRoom::OnRowClicked);
}

void TutorStateUpgradeRoom::OnRowClicked() {
    // The input lock is not lifted here but in Exit, when the purchase moves the tutorial on.
    PropsWindow().Close();
    SetCloseButtonsInteractable(true);
    HandUI::Stop();
}

void TutorStateTakeFirstVisitor::LogicUpdate() {
    if (!_visitor) return;
    if (IsVisitorCarried()) return StateMachine->ChangeState(Target->StatePlaceFirstVisitor);
    Circle->Object().SetPosition(_visitor->Object().Position() + CircleTutorOffset);
}

void TutorStateTakeFirstVisitor::Exit() {
    TutorPointingState::Exit();
    MyAnalyticsManager::FunnelEvent("Tutor:5-7:FirstVisitorTaken");
}

bool TutorStateTakeFirstVisitor::IsVisitorCarried() const {
    // The next step asks this too, after this one has been left, so _visitor must keep its value;
    // clearing it in Exit would end that step at once.
    return _visitor && _visitor->IsOnArms();
}

void TutorStateTakeFirstVisitor::ShowGoal() {
    // The first step switched the queue's own spawning off, so the visitor has to be asked for
    // here.
    _visitor = Target->Location().VisitorQueue->SpawnVisitorForTutor(VisitorStartPos->Position());
    PointAt(_visitor->Object());
}

void TutorStatePlaceFirstVisitor::LogicUpdate() {
    // There is only the one visitor, so a room that it does not fill must not hold the game up for ever.
    if (RoomLogic->IsFull() || !Target->StateTakeFirstVisitor.IsVisitorCarried()) StateMachine->Stop();
}

void TutorStatePlaceFirstVisitor::Exit() {
    TutorPointingState::Exit();
    MyAnalyticsManager::FunnelEvent("Tutor:6-7:FirstVisitorPlaced");
    MyAnalyticsManager::FunnelEvent("Tutor:7-7:TutorPassed");
    Target->SetActiveQueueForTutor(true);
    Target->SetActiveMoneyTakerForTutor(true);
    // Raised last, so the queue and the pay spots are released before the tutor saves the pass and
    // tells its listeners.
    OnExitState();
}

void TutorStatePlaceFirstVisitor::ShowGoal() {
    PointAt(Circle->Object());
}

void TutorStateBuyChairAndTV::Exit() {
    TutorPurchaseState::Exit();
    MyAnalyticsManager::FunnelEvent("Tutor:7-8:ChairAndTVBuyed");
    MyAnalyticsManager::FunnelEvent("Tutor:8-8:TutorPassed");
}

void TutorStateBuyChairAndTV::Advance() {
    // This step saves the pass itself and does not rely on CompleteTutor.
    Locator::IsTutorPassed().SetValue(true);
    StateMachine->Stop();
}

}  // namespace Gameplay
