/*
 * Keeps the list of registered scenes and swaps their trees below the world object. `Load` and
 * `LoadAdditive` only note a request; `FinishLoads` carries it out, first the replacement, then
 * one step for each added scene that is still loading. A scene is built under a root of its own,
 * and the `Kept` root beside them survives a replacement.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/scene/life_cycle.h"

namespace Engine::Scenes {
namespace {

/// An added scene is built in one go, on the frame in which its progress reaches 1.
constexpr float ProgressPerFrame = 0.5f;

struct PendingLoad {
    int BuildIndex;
    std::shared_ptr<SceneLoad> Load;
};

struct Stage {
    std::vector<Template> BuildList;
    Ref<SceneObject> Main;
    Ref<SceneObject> Kept;
    std::map<int, Ref<SceneObject>> Added;
    std::optional<int> Replacement;
    std::vector<PendingLoad> Loading;
};

RunStatic<Stage> stage;

int Checked(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(stage->BuildList)) {
        throw std::out_of_range("no scene has the build index " + std::to_string(buildIndex));
    }
    return buildIndex;
}

/// The root is known before the scene is built, so that the scene's hooks already see it as theirs.
void Build(int buildIndex, Ref<SceneObject>& root) {
    // A copy, so that a scene registered by code that runs during the build cannot move it by
    // growing the list.
    const Template scene = stage->BuildList[buildIndex];
    root = World().AddChild(scene.Name());
    // Inactive while it is filled, so that the hooks wait for the complete tree and run when it is
    // switched on below.
    root->SetActive(false);
    scene.Instantiate(root);
    root->SetActive(true);
}

void ReplaceAll(int buildIndex) {
    // The roots are searched afresh after each removal, because hooks may add or remove some
    // meanwhile.
    const auto isScene = [](const SceneObject* root) { return root != stage->Kept; };
    const auto& roots = World().Children();
    while (std::ranges::any_of(roots, isScene)) (*std::ranges::find_if(roots, isScene))->DestroyImmediate();
    // Drops the loads asked for so far, including those from hooks of the scenes just destroyed.
    // Those that the new scene asks for during `Build` stay.
    stage->Loading.clear();
    Build(buildIndex, stage->Main);
}

void Advance(const PendingLoad& pending) {
    // From 0, the first call gives 0.5 and puts the load back in the list; the second gives 1 and
    // builds the scene.
    pending.Load->Progress += ProgressPerFrame;
    if (pending.Load->Progress < 1) {
        stage->Loading.push_back(pending);
        return;
    }
    Build(pending.BuildIndex, stage->Added[pending.BuildIndex]);
    pending.Load->IsDone = true;
    Log::Guarded(typeid(SceneLoad), [&] { pending.Load->OnCompleted(); });
}

SceneObject* FindActiveBelow(const SceneObject& parent, std::string_view name) {
    for (SceneObject* child : parent.Children()) {
        // Passes over the whole subtree of an object that is switched off.
        if (!child->IsActiveSelf()) continue;
        if (child->Name == name) return child;
        if (SceneObject* found = FindActiveBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

int Register(Template scene) {
    stage->BuildList.push_back(std::move(scene));
    return static_cast<int>(stage->BuildList.size()) - 1;
}

int BuildIndexOf(std::string_view path) {
    const auto found = std::ranges::find(stage->BuildList, path, &Template::Name);
    // `Load` and `LoadAdditive` throw when they are given this -1.
    return found == stage->BuildList.end() ? -1 : static_cast<int>(found - stage->BuildList.begin());
}

void Load(int buildIndex) {
    // Checked here, so that a bad index throws at the caller. A second call before `FinishLoads`
    // replaces the first.
    stage->Replacement = Checked(buildIndex);
}

std::shared_ptr<SceneLoad> LoadAdditive(int buildIndex) {
    stage->Loading.push_back({Checked(buildIndex), std::make_shared<SceneLoad>()});
    return stage->Loading.back().Load;
}

void Unload(int buildIndex) {
    // A load cancelled here never calls its `OnCompleted`.
    std::erase_if(stage->Loading, [&](const PendingLoad& pending) { return pending.BuildIndex == buildIndex; });
    if (SceneObject* root = stage->Added[buildIndex]) root->Destroy();
}

void KeepAcrossLoads(SceneObject& object) {
    if (!stage->Kept) stage->Kept = World().AddChild("Kept across scenes");
    // With the default `Keep::World` the object stays where it is in the world.
    object.SetParent(stage->Kept);
}

SceneObject& World() {
    return LifeCycle::Current().World();
}

SceneObject& MainRoot() {
    // Stands in while no main scene exists; `ReplaceAll` destroys it like any other scene.
    if (!stage->Main) stage->Main = World().AddChild("Empty scene");
    return *stage->Main;
}

SceneObject* FindObject(std::string_view name) {
    return FindActiveBelow(World(), name);
}

void FinishLoads() {
    // Both requests are taken out before they are acted on, so a `Load` made by the hooks of the
    // new scene waits for the next call.
    if (const auto replacement = std::exchange(stage->Replacement, std::nullopt)) ReplaceAll(*replacement);
    // `Advance` puts unfinished loads into the emptied list, so each moves one step per call.
    for (const PendingLoad& pending : std::exchange(stage->Loading, {})) Advance(pending);
}

}  // namespace Engine::Scenes
