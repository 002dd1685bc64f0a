#pragma once

namespace Engine {
namespace Detail {

void ResetWhenRunEnds(void* slot, void (*reset)(void*));
/// Destroys every `RunStatic` value, the youngest first.
void ResetRunStatics();

}  // namespace Detail

/// Static state that belongs to the current run: made on first use, destroyed when the run ends. This is the only
/// kind of mutable static that the game may have: `static inline RunStatic<Event<>> OnLocationLoad;`.
template <class T>
class RunStatic {
public:
    constexpr RunStatic() = default;
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    T* operator->() { return &**this; }
    T& operator*() {
        if (!_value) {
            _value = new T();
            Detail::ResetWhenRunEnds(this, &Reset);
        }
        return *_value;
    }

private:
    static void Reset(void* slot) {
        T*& value = static_cast<RunStatic*>(slot)->_value;
        delete value;
        value = nullptr;
    }

    T* _value = nullptr;
};

}  // namespace Engine
