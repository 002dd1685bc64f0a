#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// Sits beside the hero's animator and names the tools of the four chores.
class HeroToolsHolder : public Component {
public:
    Ref<SceneObject> Mop;
    Ref<SceneObject> Hammer;
    Ref<SceneObject> Bucket;
    Ref<SceneObject> Megaphone;
    float TimeScaleUpDown = 0.25f;
};

/// Puts a tool in the hero's hand for as long as its animation state lasts.
class ToolSwitcher : public StateBehaviour {
public:
    using Tool = Ref<SceneObject> HeroToolsHolder::*;

    explicit ToolSwitcher(Tool tool) : _tool(tool) {}

    void Entered(Animator& animator) const override;
    void Exited(Animator& animator) const override;

private:
    Tool _tool;
};

struct BucketSwitcher : ToolSwitcher {
    BucketSwitcher() : ToolSwitcher(&HeroToolsHolder::Bucket) {}
};

struct HammerSwitcher : ToolSwitcher {
    HammerSwitcher() : ToolSwitcher(&HeroToolsHolder::Hammer) {}
};

struct MegaphoneSwitcher : ToolSwitcher {
    MegaphoneSwitcher() : ToolSwitcher(&HeroToolsHolder::Megaphone) {}
};

struct MopSwitcher : ToolSwitcher {
    MopSwitcher() : ToolSwitcher(&HeroToolsHolder::Mop) {}
};

}  // namespace Gameplay
