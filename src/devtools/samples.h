#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// Shows how a thing in the scene hears a touch on its collider.
class SampleLevelObject : public Component, public PointerListener {
public:
    Event<> OnClick;

private:
    void PointerDown(Vec2) override { OnClick(); }
};

/// Shows what not to do: it walks and redraws a whole tree in every frame.
class VerySlowBehaviourDoNotDoThis : public Component {
public:
    struct Node {
        std::string InterestingValue = "value";
        std::vector<Node> Children;
    };

    Node Root;

private:
    static void Draw(Node& node);

    void Enabled() override;
    void Disabled() override;
};

}  // namespace Gameplay
