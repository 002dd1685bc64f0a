#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "foundation/namespaces.h"

namespace Utils {

/// Runs one action the first time that it is disposed. Dropping it runs nothing.
class ActionDisposable {
public:
    explicit ActionDisposable(std::function<void()> onDispose) : _onDispose(std::move(onDispose)) {}
    ActionDisposable(Subscription subscription) : _onDispose([subscription]() mutable { subscription.Dispose(); }) {}

    void Dispose() {
        if (const auto onDispose = std::exchange(_onDispose, nullptr)) onDispose();
    }

private:
    std::function<void()> _onDispose;
};

/// Disposes all that it holds, in order, and can then collect again.
class CompositeDisposable {
public:
    void Retain(ActionDisposable disposable) { _disposables.push_back(std::move(disposable)); }

    void Dispose() {
        for (ActionDisposable& disposable : std::exchange(_disposables, {})) disposable.Dispose();
    }

private:
    std::vector<ActionDisposable> _disposables;
};

}  // namespace Utils
