#pragma once

#include <optional>
#include <vector>

#include "engine/core/run_static.h"
#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// The levels as templates, each with a `Level` on its root.
struct PrefabsContainer {
    /// None until the game's content supplies it.
    static inline RunStatic<std::optional<PrefabsContainer>> Instance;

    std::vector<Template> Levels;
    /// On, the debug level is played in place of the saved one.
    bool IsDebug = false;
    Template DebugLevel;
    bool LevelRandomizerAfterAllLevelsCompleted = false;
};

struct SceneReference {
    std::string Path;

    /// -1 for a scene that is not part of the build.
    int BuildIndex() const;
};

/// The levels as scenes, each with a `Level` in it.
struct ScenesContainer {
    static inline RunStatic<std::optional<ScenesContainer>> Instance;

    std::vector<SceneReference> AllScenes;
    bool IsDebug = false;
    std::string DebugSceneLevel;
    bool LevelRandomizerAfterAllLevelsCompleted = false;

    /// Those that are part of the build, and their paths.
    std::vector<SceneReference> GetScenes() const;
    std::vector<std::string> GetActiveSceneNames() const;
};

}  // namespace Gameplay
