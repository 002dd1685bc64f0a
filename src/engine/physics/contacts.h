#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// Compares the pairs that touch in this step with those of the last, and tells the listeners. For the engine only.
class Contacts {
public:
    void Touch(Collider& a, Collider& b);
    /// Ends the step: enter, stay and exit, pair by pair in the order in which the colliders were made.
    void Report();
    /// Reports the exits of a collider that is going, while it can still be looked at.
    void Drop(Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> Key;
        Ref<Collider> First;
        Ref<Collider> Second;
        bool IsOpen = false;
    };

    static void Tell(const Pair& pair, Phase phase);
    static void TellSide(Collider& side, Collider& other, Phase phase);

    /// Both sorted by key. A pair is open from its enter to its exit.
    std::vector<Pair> _touching;
    std::vector<Pair> _found;
};

}  // namespace Engine
