/*
 * Filters a room's actors by whether they are bought, and sends single actors between their
 * resting and scare points. ActorsInf is the only state and the queries read it afresh, so a
 * purchase shows in the next call.
 */
#include "locations/rooms/actor_holder.h"

#include <algorithm>

#include "creatures/actors/actor.h"
#include "engine/scene/scene_object.h"

namespace Gameplay {

void ActorInf::WalkOut(Action<> onArrive) const {
    Actor->SetMove();
    Actor->MoveTo(Scares->Position(), Scares->Rotation(), BaseMovement::DefaultDistance, std::move(onArrive));
}

void ActorInf::WalkBack(Action<> onArrive) const {
    Actor->SetMove();
    Actor->MoveTo(Default->Position(), Default->Rotation(), BaseMovement::DefaultDistance, std::move(onArrive));
}

std::vector<ActorInf> ActorHolder::Cast() const {
    std::vector<ActorInf> cast = ActorsInf;
    // Works on a copy and keeps the order: if only the first of three entries is not bought, the
    // second and third remain and the second leads.
    std::erase_if(cast, [](const ActorInf& inf) { return !inf.Actor->IsBought(); });
    return cast;
}

int ActorHolder::NumBoughtActors() const {
    return static_cast<int>(
        std::ranges::count_if(ActorsInf, [](const ActorInf& inf) { return inf.Actor->IsBought(); }));
}

std::vector<Ref<Actor>> ActorHolder::ActorsThatAre(bool bought) const {
    std::vector<Ref<Actor>> actors;
    for (const ActorInf& inf : ActorsInf) {
        if (inf.Actor->IsBought() == bought) actors.push_back(inf.Actor);
    }
    return actors;
}

Ref<CageLock> ActorHolder::GetActorCageLock(const Actor& actor) const {
    const auto found = std::ranges::find_if(ActorsInf, [&](const ActorInf& inf) { return inf.Actor == &actor; });
    // Null when the actor has no entry in this room.
    return found == ActorsInf.end() ? nullptr : found->CageLock;
}

bool ActorHolder::IsAnyDeepSleeping() const {
    // Looks at actors that are not bought too, unlike the wake and sleep calls below.
    return std::ranges::any_of(ActorsInf, [](const ActorInf& inf) { return inf.Actor->IsDeepSleeping(); });
}

void ActorHolder::WakeBoughtActors() const {
    for (const auto& actor : ActiveActors()) actor->WakeUp();
}

void ActorHolder::PutBoughtActorsToSleep() const {
    for (const auto& actor : ActiveActors()) actor->FallAsleep();
}

}  // namespace Gameplay
