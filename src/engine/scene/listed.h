#pragma once

#include "engine/core/run_static.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component whose active and enabled instances can be visited without searching the scene. An override of
/// `Enabled` or `Disabled` must call the one here.
template <class T>
class Listed : public Component {
public:
    /// In the order of enabling.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        _all->ForEach(visit);
    }

protected:
    void Enabled() override { _all->Add(static_cast<T&>(*this), _seat); }
    void Disabled() override { _all->Remove(_seat); }

private:
    static inline RunStatic<ActiveList<T>> _all;

    typename ActiveList<T>::Seat _seat;
};

}  // namespace Engine
