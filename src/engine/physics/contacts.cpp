#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Contacts::Touch(Collider& a, Collider& b) {
    if (b.Life().Serial() < a.Life().Serial()) return Touch(b, a);
    _found.push_back({{a.Life().Serial(), b.Life().Serial()}, a, b});
}

void Contacts::Report() {
    std::ranges::sort(_found, {}, &Pair::Key);
    const auto repeats = std::ranges::unique(_found, {}, &Pair::Key);
    _found.erase(repeats.begin(), repeats.end());

    for (Pair& pair : _touching) {
        if (std::ranges::binary_search(_found, pair.Key, {}, &Pair::Key)) continue;
        if (std::exchange(pair.IsOpen, false)) Tell(pair, Phase::Exit);
    }
    for (Pair& pair : _found) {
        const auto before = std::ranges::lower_bound(_touching, pair.Key, {}, &Pair::Key);
        pair.IsOpen = before != _touching.end() && before->Key == pair.Key && before->IsOpen;
    }
    _touching.swap(_found);
    _found.clear();

    for (Pair& pair : _touching) {
        const auto isLive = [](const Collider* collider) { return collider && collider->IsActiveAndEnabled(); };
        if (!isLive(pair.First) || !isLive(pair.Second)) continue;
        Tell(pair, std::exchange(pair.IsOpen, true) ? Phase::Stay : Phase::Enter);
    }
}

void Contacts::Drop(Collider& collider) {
    const std::uint64_t serial = collider.Life().Serial();
    for (Pair& pair : _touching) {
        if (pair.Key.first != serial && pair.Key.second != serial) continue;
        if (std::exchange(pair.IsOpen, false)) Tell(pair, Phase::Exit);
    }
}

void Contacts::Tell(const Pair& pair, Phase phase) {
    if (pair.First && pair.Second) TellSide(*pair.First, *pair.Second, phase);
    if (pair.First && pair.Second) TellSide(*pair.Second, *pair.First, phase);
}

void Contacts::TellSide(Collider& side, Collider& other, Phase phase) {
    using Listener = ContactListener;
    constexpr std::array TriggerHooks{&Listener::TriggerEntered, &Listener::TriggerStayed, &Listener::TriggerExited};
    constexpr std::array SolidHooks{&Listener::CollisionEntered, &Listener::CollisionStayed,
                                    &Listener::CollisionExited};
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
