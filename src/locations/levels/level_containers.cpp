/*
 * Resolves the listed scenes against the build, so that callers count and index just those that
 * can be loaded.
 */
#include "locations/levels/level_containers.h"

#include "engine/scene/scenes.h"

namespace Gameplay {

int SceneReference::BuildIndex() const {
    return Scenes::BuildIndexOf(Path);
}

std::vector<SceneReference> ScenesContainer::GetScenes() const {
    std::vector<SceneReference> scenes = AllScenes;
    // Later scenes move up: if the second of three is not in the build, index 1 is the third.
    // Indices therefore refer to this result, not to `AllScenes`.
    std::erase_if(scenes, [](const SceneReference& scene) { return scene.BuildIndex() == -1; });
    return scenes;
}

std::vector<std::string> ScenesContainer::GetActiveSceneNames() const {
    std::vector<std::string> names;
    for (const SceneReference& scene : GetScenes()) names.push_back(scene.Path);
    return names;
}

}  // namespace Gameplay
