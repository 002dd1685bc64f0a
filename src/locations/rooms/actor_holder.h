#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"
#include "foundation/namespaces.h"

namespace Gameplay {

class Actor;
class CageLock;

struct ActorInf {
    Ref<Gameplay::Actor> Actor;
    Ref<Gameplay::CageLock> CageLock;
    /// Where it rests and where it screams, and which way it faces at each.
    Ref<SceneObject> Default;
    Ref<SceneObject> Scares;

    void WalkOut(Action<> onArrive) const;
    void WalkBack(Action<> onArrive) const;
};

/// A room's actors. The first bought one leads, and the very first is the one that oversleeps.
struct ActorHolder {
    std::vector<ActorInf> ActorsInf;

    int NumBoughtActors() const;
    /// The entries of the bought actors, the lead first.
    std::vector<ActorInf> Cast() const;
    std::vector<Ref<Actor>> ActiveActors() const { return ActorsThatAre(true); }
    std::vector<Ref<Actor>> InactiveActors() const { return ActorsThatAre(false); }
    Ref<CageLock> GetActorCageLock(const Actor& actor) const;
    bool IsAnyDeepSleeping() const;
    void WakeBoughtActors() const;
    void PutBoughtActorsToSleep() const;

private:
    std::vector<Ref<Actor>> ActorsThatAre(bool bought) const;
};

}  // namespace Gameplay
