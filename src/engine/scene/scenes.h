#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace Engine {

/// A scene on its way in.
struct SceneLoad {
    float Progress = 0;
    bool IsDone = false;
    Event<> OnCompleted;
};

/// The loaded scenes. A scene is a template whose name is its path; its build index is its place in the run's list.
namespace Scenes {

/// Appends a scene to the run's list and returns its build index.
int Register(Template scene);
/// -1 for a path that is not part of the build.
int BuildIndexOf(std::string_view path);

/// Replaces every loaded scene at the end of the frame.
void Load(int buildIndex);
/// Adds a scene beside the others a few frames from now.
std::shared_ptr<SceneLoad> LoadAdditive(int buildIndex);
/// Removes an added scene at the end of the frame, or calls off its load.
void Unload(int buildIndex);
/// Takes `object` out of its scene, so that it survives `Load`.
void KeepAcrossLoads(SceneObject& object);

/// The object above all scenes.
SceneObject& World();
/// The parent of objects that were given none.
SceneObject& MainRoot();

/// The first active object of that name, or none.
SceneObject* FindObject(std::string_view name);

template <class T>
T* Find(Include include = Include::Active) {
    return World().GetInChildren<T>(include);
}

template <class T>
std::vector<Ref<T>> FindAll(Include include = Include::Active) {
    return World().GetAllInChildren<T>(include);
}

/// For the frame loop: carries out the loads that are due.
void FinishLoads();

}  // namespace Scenes
}  // namespace Engine
