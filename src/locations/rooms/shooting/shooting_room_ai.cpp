/*
 * Runs the shooting gallery's round: a gathered group shoots for a while, then either pays and
 * leaves or celebrates with a prize first. Shooting and celebrating advance through routines and
 * arrival callbacks rather than through LogicUpdate. Both finish in EndVisit, which dismisses the
 * group before the machine changes to picking.
 */
#include "locations/rooms/shooting/shooting_room_ai.h"

#include "creatures/visitors/visitor.h"
#include "foundation/helpers/list_extensions.h"
#include "locations/rooms/exhibits/exhibits_holder.h"
#include "locations/rooms/room_model.h"
#include "locations/rooms/shooting/gun.h"
#include "locations/rooms/shooting/prizes.h"

namespace Gameplay {
namespace {

constexpr float ArriveDistance = 1;

}  // namespace

void ShootingRoomPayingState::EndVisit(int banknotes) {
    Target->DismissAll(banknotes, DelayDropMoney, Farewell::Overjoyed);
    StateMachine->ChangeState(Target->StatePickingVisitors);
}

void ShootingRoomStateShooting::Enter() {
    State::Enter();
    const auto points = Target->Room().ShootingPointsContainer->GetAllInChildren<ShootingPoint>();
    // Pairs guns and visitors by index up to the shorter list: with 3 points and 5 visitors, 3
    // walk to a gun and 2 get none.
    for (std::size_t i = 0; i < std::min(points.size(), Target->VisitorsInRoom().size()); ++i) {
        const Ref<Visitor> visitor = Target->VisitorsInRoom()[i];
        const SceneObject& stand = points[i]->VisitorShootPoint();
        visitor->MoveTo(stand.Position(), stand.Rotation(), ArriveDistance,
                        {this, [this, visitor, gun = points[i]->Gun] {
                             // A slow walker may arrive after the round is over, and must not
                             // start shooting then.
                             if (IsCurrentState) visitor->StartShooting(*gun);
                         }});
    }
    Target->StartRoutine(Play());
}

Routine ShootingRoomStateShooting::Play() {
    co_await Seconds(ShootingTime);
    if (Target->BuyBlockerCelebrateState.IsFlaggedBought()) {
        StateMachine->ChangeState(Target->StateCelebrate);
        co_return;
    }
    co_await Seconds(ReleaseDelay);
    // EndVisit dismisses the group before Exit runs, so the shooting is stopped while the visitors
    // still belong to the room.
    StopShooting();
    EndVisit(MoneyDrop);
}

void ShootingRoomStateShooting::Exit() {
    State::Exit();
    StopShooting();
}

void ShootingRoomStateShooting::StopShooting() {
    for (const auto& visitor : Target->VisitorsInRoom()) visitor->StopShooting();
}

void ShootingRoomStateCelebrate::Enter() {
    State::Enter();
    const Ref<Visitor> winner = GetRandomElement(Target->VisitorsInRoom());
    // Without anyone to fetch the prize, the room just gathers its next group.
    if (!winner) return EndVisit(0);
    if (Assistant) Assistant->Celebrate(true);
    for (const auto& visitor : Target->VisitorsInRoom()) {
        visitor->EnableJoyEyes();
        if (visitor != winner) visitor->LookAt(*PresentPoint);
        visitor->SetAnimationPreset(visitor == winner ? VisitorPreset::Default : VisitorPreset::Celebrating);
    }
    // Nothing else ends the celebration once there is a winner: it lasts for this walk and the
    // ReleaseDelay in Reward.
    winner->MoveTo(PresentPoint->Position(), PresentPoint->Rotation(), ArriveDistance,
                   {this, [this, winner] { Target->StartRoutine(Reward(winner)); }});
}

Routine ShootingRoomStateCelebrate::Reward(Ref<Visitor> winner) {
    PresentGiver->GivePresent(*winner);
    if (MaskShelf->IsBought()) PresentGiver->PutMask(*winner);
    co_await Seconds(ReleaseDelay);
    // Each exhibit adds a tenth of MoneyDrop: with 6 exhibits and a MoneyDrop of 5, 16 * 5 / 10.0
    // = 8. The floating-point divisor keeps the fraction for the rounding.
    EndVisit(RoundToInt((Target->Room().ExhibitsHolder->CountExhibits() + 10) * MoneyDrop / 10.0));
}

void ShootingRoomStateCelebrate::Exit() {
    State::Exit();
    if (Assistant) Assistant->Celebrate(false);
}

void ShootingRoomAI::Created() {
    StatePickingVisitors.Init(*this, _stateMachine);
    StateShooting.Init(*this, _stateMachine);
    StateCelebrate.Init(*this, _stateMachine);
    _stateMachine.Initialize(StatePickingVisitors);
}

void ShootingRoomAI::Frame() {
    if (Room().RoomModel->IsBought()) _stateMachine.LogicUpdate();
}

}  // namespace Gameplay
