/*
 * Turns the touching pairs of each step into enter, stay and exit calls. `Touch` gathers pairs
 * during the step; `Report` then closes the pairs that are gone, carries over what each side has
 * heard, and tells the rest. Listeners may switch colliders off in the middle of this, so `Drop`
 * changes only flags and leaves the list that is being walked intact.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Contacts::Touch(Collider& a, Collider& b) {
    // The older collider goes first, so both orders give one key: serials 7 and 3 become {3, 7}.
    if (b.Life().Serial() < a.Life().Serial()) return Touch(b, a);
    _found.push_back({{a.Life().Serial(), b.Life().Serial()}, {a, b}});
}

void Contacts::Report() {
    // Sorting brings repeats of a pair together for `unique`, and the binary searches below rely
    // on it.
    std::ranges::sort(_found, {}, &Pair::Key);
    const auto repeats = std::ranges::unique(_found, {}, &Pair::Key);
    _found.erase(repeats.begin(), repeats.end());

    for (Pair& pair : _touching) {
        if (!std::ranges::binary_search(_found, pair.Key, {}, &Pair::Key)) Close(pair);
    }
    for (Pair& pair : _found) {
        const auto before = std::ranges::lower_bound(_touching, pair.Key, {}, &Pair::Key);
        // A pair that was there before keeps its flags and so hears a stay; a new one starts with
        // both false and hears an enter.
        if (before != _touching.end() && before->Key == pair.Key) pair.HasEntered = before->HasEntered;
    }
    _touching.swap(_found);
    _found.clear();
    for (Pair& pair : _touching) Keep(pair);
}

void Contacts::Drop(Collider& collider) {
    const std::uint64_t serial = collider.Life().Serial();
    for (Pair& pair : _touching) {
        if (pair.Key.first == serial || pair.Key.second == serial) Close(pair);
    }
}

void Contacts::Keep(Pair& pair) {
    const auto isLive = [](const Collider* collider) { return collider && collider->IsActiveAndEnabled(); };
    for (const int side : {0, 1}) {
        // Checked again for the second side, as the first listener may have switched off or
        // destroyed either collider.
        if (!std::ranges::all_of(pair.Sides, isLive)) return;
        const Phase phase = std::exchange(pair.HasEntered[side], true) ? Phase::Stay : Phase::Enter;
        TellSide(*pair.Sides[side], *pair.Sides[1 - side], phase);
    }
}

void Contacts::Close(Pair& pair) {
    for (const int side : {0, 1}) {
        // The flag is cleared before the call, so a `Drop` from inside a listener cannot report
        // the same exit twice.
        if (!std::exchange(pair.HasEntered[side], false) || !pair.Sides[0] || !pair.Sides[1]) continue;
        TellSide(*pair.Sides[side], *pair.Sides[1 - side], Phase::Exit);
    }
}

void Contacts::TellSide(Collider& side, Collider& other, Phase phase) {
    using Listener = ContactListener;
    constexpr std::array TriggerHooks{&Listener::TriggerEntered, &Listener::TriggerStayed, &Listener::TriggerExited};
    constexpr std::array SolidHooks{&Listener::CollisionEntered, &Listener::CollisionStayed,
                                    &Listener::CollisionExited};
    // The phase is the index into both arrays, so their order has to match the enum: enter 0, stay
    // 1, exit 2.
    const auto hook = static_cast<std::size_t>(phase);
    const auto& components = side.Object().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<Listener*>(components[i].get());
        if (!listener || !components[i]->IsActiveAndEnabled() || !side.Object().IsActiveInHierarchy()) continue;
        Log::Guarded(typeid(*listener), [&] {
            if (side.IsTrigger || other.IsTrigger) {
                (listener->*TriggerHooks[hook])(other);
            } else {
                (listener->*SolidHooks[hook])({other});
            }
        });
    }
}

}  // namespace Engine
