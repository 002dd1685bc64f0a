#pragma once

#include "foundation/ui_manager.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

/// Holds the rows of one improvements table.
class ImprovementsWindow : public BaseWindow {
public:
    ImprovementWindowType Type = ImprovementWindowType::Hero;
};

}  // namespace Gameplay
