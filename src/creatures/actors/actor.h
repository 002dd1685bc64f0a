#pragma once

#include <vector>

#include "creatures/movement/base_movement.h"
#include "engine/core/event.h"
#include "foundation/data/id.h"

namespace Gameplay {

class ActorSleeper;
class BaseRoomComponentHolder;
class CageLock;

using ActorId = Id;

/// A costumed scarer that belongs to one room. It is away until the room opens, and caged until it is bought.
class Actor : public Component {
public:
    /// Also raised for an actor that starts out bought.
    Event<Actor&> OnBuyEvent;
    Event<> OnFallAsleepEvent;
    Event<> OnWakeUpEvent;

    Gameplay::ActorId ActorId;
    Ref<BaseMovement> Movement;
    Ref<CageLock> Cage;
    Ref<ActorSleeper> Sleeper;
    /// One for each costume.
    std::vector<Ref<Animator>> Animators;
    /// Grows when the actor is bought.
    Ref<SceneObject> Model;
    float BuyedScale = 1.7f;
    float TimeScaleUp = 0.25f;
    /// Drawn in another queue while the actor is caged.
    std::vector<Ref<MeshRenderer>> HiddenRenderers;
    float RunMoveSpeedModifier = 2;
    /// Grows during a scream, in the rooms that ask for it.
    Ref<SceneObject> ScaleTarget;
    float DefaultScale = 2;
    float MaxScale = 4;
    float DurationScale = 1;
    float DelayScale = 1;
    /// The scream's effects; both are optional.
    Ref<SceneObject> Particle;
    Ref<Engine::ParticleSystem> ParticleSystem;
    float DelayBeforeScare = 1.5f;
    float TimeStayInScares = 3;

    /// Paid for, or free.
    bool IsBought() const;
    BaseRoomComponentHolder* RoomComponentsHolder();
    void ChangeMaterial(bool isNormal);

    /// Both wake the actor first.
    void MoveTo(const Vec3& point, float arriveDistance = BaseMovement::DefaultDistance, Action<> onArrive = {});
    void MoveTo(const Vec3& point, const Quat& endRotation, float arriveDistance = BaseMovement::DefaultDistance,
                Action<> onArrive = {});
    void SetMove();
    void Idle();

    /// A new scream replaces a running one, whose callbacks then never run.
    void ScreamVisitors(Action<> onScream, Action<> onFinish);
    void SetScaleUp();
    void SetDefaultScale();

    void FallAsleep();
    /// Does not end a deep sleep.
    void WakeUp();
    void DeepFallAsleep();
    bool IsDeepSleeping() const { return _isDeepSleeping; }

private:
    void Created() override;

    void OnRoomBuy();
    void OnBuyChange(bool isBought);
    void BuyActor(bool immediate);
    Routine ChangeMaterialAfter(int frames, bool isNormal);
    Routine Scream(Action<> onScream, Action<> onFinish);
    void EndDeepSleep();
    void SetBool(std::string_view name, bool value);

    Ref<BaseRoomComponentHolder> _room;
    RoutineHandle _scream;
    Tween _scaling;
    bool _isDeepSleeping = false;
};

}  // namespace Gameplay
