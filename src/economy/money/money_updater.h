#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// Keeps a label equal to the player's money.
class MoneyUpdater : public Component {
public:
    Ref<Label> Text;

private:
    void FirstFrame() override;

    void ShowMoney();
};

}  // namespace Gameplay
