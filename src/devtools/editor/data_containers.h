#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "locations/levels/level_containers.h"

// How a tool groups the game's data assets for a designer.
namespace Quillmont {

struct LevelSettingsData {
    const Gameplay::PrefabsContainer* PrefabsContainer = nullptr;
    const Gameplay::ScenesContainer* ScenesContainer = nullptr;
};

struct OverrideIconData {
    std::string Path;
    Sprite Icon;
};

struct CustomDataContainer {
    struct DataGroup {
        std::string Name;
        Sprite Icon;
        /// The names of assets.
        std::vector<std::string> Data;

        std::string GetGroupLabel() const { return "Group \"" + Name + '"'; }
        bool NameCondition() const { return Name.find_first_not_of(" \t\n\v\f\r") != std::string::npos; }
    };

    bool AutomaticGroups = true;
    std::vector<DataGroup> DataGroups;
    /// The folder of the data assets.
    std::string Path;
    bool UseOverrideIcons = false;
    std::vector<OverrideIconData> OverrideIcons;

    bool UseOverrideIconsView() const { return AutomaticGroups && UseOverrideIcons; }
};

}  // namespace Quillmont
