#include "creatures/hero/hero_tools.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace Gameplay {
namespace {

const HeroToolsHolder& ToolsBeside(const Animator& animator) {
    return *Ref(animator.Object().Get<HeroToolsHolder>());
}

void PutAway(SceneObject& tool) {
    Tweens::Kill(tool);
    tool.SetActive(false);
}

}  // namespace

void ToolSwitcher::Entered(Animator& animator) const {
    const HeroToolsHolder& tools = ToolsBeside(animator);
    SceneObject& tool = *(tools.*_tool);
    // A tool's effect plays when the tool is switched on, so one that is already out goes off first.
    PutAway(tool);
    tool.SetActive(true);
    Tweens::Scale(tool.SetLocalScale(0), 1, tools.TimeScaleUpDown);
}

void ToolSwitcher::Exited(Animator& animator) const {
    PutAway(*(ToolsBeside(animator).*_tool));
}

}  // namespace Gameplay
