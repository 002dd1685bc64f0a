#pragma once

#include "creatures/movement/base_movement.h"
#include "creatures/stacking/stack_inventory.h"
#include "creatures/visitors/visitor_animation.h"
#include "engine/core/run_static.h"
#include "engine/scene/template.h"

namespace UI {
class EmojiBubble;
class ProgressBarWidget;
}  // namespace UI

namespace Utils {
class PoolItem;
}

namespace Gameplay {

class EyeSwitcher;
class Gun;
class LocationLogic;
class MoneyStuck;
class VisitorFaint;
class VisitorQueue;

/// One guest of the attraction: it queues, is carried into a room, is frightened, pays and walks out. Visitors are
/// pooled, and nothing of one visit reaches into the next.
class Visitor : public Component {
public:
    static constexpr int NotQueued = -1;

    /// A visitor starts to pay.
    static inline RunStatic<Event<const std::type_info&>> OnQuestValueAdded;
    static void RemoveAllSubscribesOnQuestEvent() { OnQuestValueAdded->Clear(); }
    /// Takes the top-most visitor off a stack, if there is one.
    static Visitor* TakeFrom(StackInventory& stack);

    /// The handlers of both are dropped when the visit ends.
    Event<Visitor&> OnStandUpEvent;
    Event<Visitor&> OnFaintEvent;

    Ref<Utils::PoolItem> PoolItem;
    Ref<BaseMovement> Movement;
    Ref<VisitorAnimationHandler> AnimationHandler;
    Ref<VisitorAnimationEventsHolder> AnimationEventsHolder;
    Ref<VisitorFaint> Fainter;
    /// What the visitor itself carries: a present, or the friends who jumped into its arms.
    Ref<StackInventory> Inv;
    Ref<SceneObject> WaitingBubble;
    Ref<SceneObject> FixingBubble;
    Ref<UI::EmojiBubble> EmojiBubble;
    Ref<Gameplay::EyeSwitcher> EyeSwitcher;
    Ref<SceneObject> MaskPoint;
    Ref<ProgressBarWidget> ProgressBar;
    /// The seconds that the take bar needs when frames are as long as physics steps.
    float BarSpeed = 1;
    float RunSpeedModifier = 2;
    float ScaryRunSpeedModifier = 4;
    float SuperRunSpeedModifier = 4;
    float VisitorJumpDistance = 3;
    float ShootingDelay = 2;
    Template MoneyPrefab;
    Ref<SceneObject> MoneySpawnPoint;
    float DelaySpawnMoney = 0.19f;

    /// The owner for callbacks that must not outlast this visit.
    const Scope* Visit() const { return &_visit; }
    Gameplay::LocationLogic* LocationLogic();
    SceneObject& EndPoint();
    bool IsOnCameraView() const;

    void MoveTo(const Vec3& point, float arriveDistance = BaseMovement::DefaultDistance, Action<> onArrive = {});
    void MoveTo(const Vec3& point, const Quat& endRotation, float arriveDistance = BaseMovement::DefaultDistance,
                Action<> onArrive = {});
    void FollowAt(SceneObject& target, float arriveDistance, Action<> onArrive = {});
    void LookAt(const SceneObject& target) { Movement->LookAt(target); }
    void StopMove() { Movement->StopMove(); }
    void SetSpeedModifier(float modifier) { Movement->SetSpeedModifier(modifier); }
    float SpeedModifier() const { return Movement->SpeedModifier(); }
    bool IsInPoint() const { return Movement->IsInPoint(); }
    /// Walks to the location's exit and returns to the pool there.
    void Leave();
    /// Back to the pool at once, out of any line or stack. A visitor that is already there stays as it is.
    void Release();

    int IndexInQueue() const { return _indexInQueue; }
    void SetPlaceInQueue(VisitorQueue* queue, int index);
    /// A carrier asks in every physics step that it stands by; true once the take bar is full. The visitor has then
    /// left the line, and the carrier must take `GetOnArms`.
    bool TryGoOnHero();
    StackItem& GetOnArms();
    void PlaceFromArms(SceneObject* point, Action<> onPlaced = {});
    /// Jumps down to `point` and goes home without having seen a room.
    void GetOffAndLeave(SceneObject& point);
    bool IsOnArms() const { return AnimationHandler->IsOnArms(); }

    void SetAnimationPreset(VisitorPreset preset) { AnimationHandler->SetAnimationPreset(preset); }
    void SetWaitingBubbleActive(bool isActive) { WaitingBubble->SetActive(isActive); }
    void SetFixingBubbleActive(bool isActive) { FixingBubble->SetActive(isActive); }
    void ShowFrightEmoji(float delay = 0);
    void ShowSlightSmileEmoji(float delay = 0);
    void ShowDelightEmoji(float delay = 0);
    void ShowSickEmojiBubble(float delay = 0);
    void ShowEmbarrassedEmojiBubble(float delay = 0);
    void HideEmojiBubble(float delay = 0);
    void EnableJoyEyes();
    void EnableFrightEyes();
    void EnableDefaultEyes();

    /// Every banknote reaches the pile, even if the visitor has left by then.
    void DropMoney(int count, float delay, MoneyStuck& pile);
    void PissYourself(Action<> onRelieved);
    void Faint();
    void StartShooting(Gun& gun);
    /// Leaves the preset to the caller.
    void StopShooting() { _shooting.Stop(); }

private:
    void Created() override;
    void Frame() override;

    void BeginVisit();
    void EndVisit();
    void DropBelongings();
    void SetTakeBarShown(bool isShown);
    void WakeUp();
    Routine KeepShooting(Ref<Gun> gun);

    Scope _visit;
    Ref<Gameplay::LocationLogic> _location;
    Ref<VisitorQueue> _queue;
    RoutineHandle _shooting;
    double _timeLastTryTake = -1;
    float _takeProgress = 0;
    int _indexInQueue = NotQueued;
    bool _isTakeBarShown = false;
};

}  // namespace Gameplay
