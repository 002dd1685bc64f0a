/*
 * Draws an editable tree on the debug layer, recursing from Root through all its descendants on
 * each draw. The component listens to the layer only while it is enabled.
 */
#include "devtools/samples.h"

#include "engine/debug/debug_layer.h"

namespace Gameplay {
namespace {

constexpr float FieldWidth = 200;
constexpr float Indent = 20;

}  // namespace

void VerySlowBehaviourDoNotDoThis::Enabled() {
    DebugLayer::OnDraw().Add(this, [this] { Draw(Root); });
}

void VerySlowBehaviourDoNotDoThis::Disabled() {
    DebugLayer::OnDraw().RemoveAllOf(*this);
}

void VerySlowBehaviourDoNotDoThis::Draw(Node& node) {
    DebugLayer::TextField("Value: ", node.InterestingValue, FieldWidth);
    DebugLayer::Indented(Indent, [&] {
        for (Node& child : node.Children) Draw(child);
        // Comes after the loop, because growing Children inside it would invalidate the iteration.
        if (DebugLayer::PushButton("Add child")) node.Children.emplace_back();
    });
}

}  // namespace Gameplay
