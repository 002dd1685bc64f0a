#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace Engine {

struct RunningRoutine;

/// What a routine can wait for. Plain numbers only: g++ 12 destroys richer temporaries of a `co_await` twice.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, PhysicsStep };

    Kind Until = Kind::NextFrame;
    double Duration = 0;
};

constexpr Wait NextFrame() {
    return {};
}

/// Game time. Even a wait of 0 lasts until the next frame.
constexpr Wait Seconds(double duration) {
    return {Wait::Kind::Seconds, duration};
}

/// Ignores the time scale and a pause, and goes on while the routine's object is off.
constexpr Wait RealSeconds(double duration) {
    return {Wait::Kind::RealSeconds, duration};
}

constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

constexpr Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// A coroutine that `Component::StartRoutine` runs across frames. Write it as a member function that takes values
/// and `Ref`s, never as a capturing lambda. A method of a `Tracked` also ends with that object, whoever hosts it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&...) {
            if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<Self>>) Owner = self.Life();
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            Awaited = wait;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        Wait Awaited;
        Lifetime Owner;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Names a started routine. Safe to use when empty, and after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _routine;
};

}  // namespace Engine
