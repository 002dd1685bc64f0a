#pragma once

#include "engine/scene/template.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

/// Lists every location, to be bought, visited or collected from.
class TravelAndIncomeWindow : public BaseWindow {
public:
    Ref<SceneObject> WidgetsContainer;
    /// Its root holds a `TravelAndIncomeWidget`.
    Template WidgetPrefab;

private:
    void Created() override;
};

}  // namespace Gameplay
