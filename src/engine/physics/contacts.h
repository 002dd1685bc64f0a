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
        std::array<Ref<Collider>, 2> Sides;
        /// For each side, from its enter to its exit: the first to hear may part the pair before the other has.
        std::array<bool, 2> HasEntered{};
    };

    static void Keep(Pair& pair);
    static void Close(Pair& pair);
    static void TellSide(Collider& side, Collider& other, Phase phase);

    /// Both sorted by key.
    std::vector<Pair> _touching;
    std::vector<Pair> _found;
};

}  // namespace Engine
