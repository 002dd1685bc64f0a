#pragma once

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/scene/scenes.h"
#include "foundation/namespaces.h"

namespace Utils {

/// A component with one instance that anyone can reach through its type.
template <class T>
class Singleton : public Component {
public:
    /// Searches the scene while none is registered; none if there is none.
    static T* Instance() {
        if (!IsInitialized()) *_instance = Scenes::Find<T>();
        return *_instance;
    }
    static bool IsInitialized() { return _instance->Get() != nullptr; }

protected:
    void Created() override {
        if (IsInitialized() && Instance() != this) {
            Log::Warning("[Singleton] Trying to instantiate a second instance of a singleton class.");
            return;
        }
        *_instance = static_cast<T*>(this);
    }

private:
    static inline RunStatic<Ref<T>> _instance;
};

}  // namespace Utils
