/*
 * Runs the level loop: loads a level from a template or a scene, listens for its win or loss and
 * saves which level comes next. The base class picks the index and handles the results, while the
 * two derived managers differ in how they load, unload and find the level. Loading leads to
 * LevelLoaded, which subscribes to the outcome; a win or loss unsubscribes before it is announced.
 * A controller keeps the manager of the chosen kind on its object.
 */
#include "locations/levels/level_managers.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "foundation/data/statistics.h"
#include "foundation/helpers/helper.h"
#include "services/analytics/my_analytics_manager.h"

namespace Gameplay {
namespace {

template <class Container>
const Container* SharedContainer() {
    // The result points into the shared container and owns nothing, so it holds only as long as
    // that container is not replaced.
    const std::optional<Container>& shared = *Container::Instance;
    if (!shared) Log::Error("Не создан " + TypeName(typeid(Container)));
    return shared ? &*shared : nullptr;
}

}  // namespace

void LevelManagerBase::FirstFrame() {
    // Created has already run Validate, so the container is normally in place and the count is
    // real.
    _randomLevelNumber.Init(LevelCount());
    MyAnalyticsManager::SetUniqueLevelsCount(LevelCount());
    MyAnalyticsManager::SetLevelsRandomizer(LevelRandomizerAfterAllLevelsCompleted);
}

void LevelManagerBase::LoadLevel() {
    // Also covers a missing container, which counts as 0 levels: LoadDebugLevel would dereference
    // it, and `clamp` needs an upper bound that is not below 0.
    if (LevelCount() == 0) return Log::Error("There is no level to load; add one to the level container");
    // A saved index of 12 with 10 levels becomes 9. The index is set even when the debug level is
    // played, so a win there moves on from the saved level.
    _currentLevelIndex = std::clamp(Statistics::CurrentLevelIndex(), 0, LevelCount() - 1);
    if (!LoadDebugLevel()) LoadLevel(_currentLevelIndex);
}

void LevelManagerBase::LoadLevel(int index) {
    if (index < 0 || index >= LevelCount()) {
        return Log::Error(
            fmt::format("There is no level {} to load; the level container holds {}", index, LevelCount()));
    }
    LoadAt(index);
}

// Needs `CurrentLevel` to be set. The template manager gets here through the level's own event,
// the scene manager once the scene has loaded.
void LevelManagerBase::LevelLoaded() {
    CurrentLevel->OnLevelCompleted.Add(this, &LevelManagerBase::LevelCompleted);
    CurrentLevel->OnLevelLosing.Add(this, &LevelManagerBase::LevelLost);
    OnLevelLoaded();
}

void LevelManagerBase::StopListening() {
    if (!CurrentLevel) return;
    CurrentLevel->OnLevelLoaded.RemoveAllOf(*this);
    CurrentLevel->OnLevelCompleted.RemoveAllOf(*this);
    CurrentLevel->OnLevelLosing.RemoveAllOf(*this);
}

void LevelManagerBase::LevelCompleted() {
    // Unsubscribing first means that a level reporting a second result, such as a loss after the
    // win, is not counted again.
    StopListening();
    IncreaseLevelNumber();
    OnLevelCompleted();
}

void LevelManagerBase::LevelLost() {
    StopListening();
    OnLevelNotPassed();
}

void LevelManagerBase::IncreaseLevelNumber() {
    // The player's level keeps growing up to the largest int, while the index below wraps around
    // within the list.
    Statistics::SetPlayerLevel(SaturatingSum(Statistics::PlayerLevel(), 1));
    // Must come before `isRandom` is worked out, so that winning the last level already draws the
    // next one at random.
    if (_currentLevelIndex >= LevelCount() - 1) Statistics::SetAllLevelsCompleted(true);
    const bool isRandom = LevelRandomizerAfterAllLevelsCompleted && Statistics::AllLevelsCompleted();
    // With 10 levels, winning index 3 leads to 4, and winning index 9 leads to 0 unless the
    // randomizer takes over.
    const int following = _currentLevelIndex + 1 < LevelCount() ? _currentLevelIndex + 1 : 0;
    _currentLevelIndex = isRandom ? _randomLevelNumber.GetAvailable() : following;
    Statistics::SetCurrentLevelIndex(_currentLevelIndex);
}

void PrefabBasedLevelManager::Validate() {
    if (!PrefabsContainer) PrefabsContainer = SharedContainer<Gameplay::PrefabsContainer>();
    // Found even on an inactive object; a parent that is already assigned is kept.
    if (!LevelParent) LevelParent = Scenes::Find<PrefabBasedLevelHolder>(Include::Inactive);
}

int PrefabBasedLevelManager::LevelCount() const {
    return PrefabsContainer ? static_cast<int>(PrefabsContainer->Levels.size()) : 0;
}

bool PrefabBasedLevelManager::LoadDebugLevel() {
    if (PrefabsContainer->IsDebug) Load(PrefabsContainer->DebugLevel);
    return PrefabsContainer->IsDebug;
}

void PrefabBasedLevelManager::Load(const Template& level) {
    UnloadLevel(false);
    CurrentLevel = level.Instantiate(&LevelParent->Object()).Get<Level>();
    // Subscribing after Instantiate is in time because the level raises this event from its
    // FirstFrame, not while it is being created.
    CurrentLevel->OnLevelLoaded.Add(this, &PrefabBasedLevelManager::LevelLoaded);
}

void PrefabBasedLevelManager::UnloadLevel(bool immediately) {
    if (!CurrentLevel) return;
    StopListening();
    immediately ? CurrentLevel->Object().DestroyImmediate() : CurrentLevel->Object().Destroy();
}

void SceneBasedLevelManager::Validate() {
    if (!ScenesContainer) ScenesContainer = SharedContainer<Gameplay::ScenesContainer>();
}

int SceneBasedLevelManager::LevelCount() const {
    return ScenesContainer ? static_cast<int>(ScenesContainer->GetScenes().size()) : 0;
}

bool SceneBasedLevelManager::LoadDebugLevel() {
    if (ScenesContainer->IsDebug) Load({ScenesContainer->DebugSceneLevel});
    return ScenesContainer->IsDebug;
}

void SceneBasedLevelManager::Load(const SceneReference& scene) {
    // Must run before `_currentSceneReference` is overwritten, since it unloads the scene that the
    // field still names.
    UnloadLevel(false);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAdditive(scene.BuildIndex());
    _currentSceneReference = scene;
    *AsyncOperationBasedOnCurrentLevelScene = load;
    load->OnCompleted.Add(this, &SceneBasedLevelManager::InitializeLevelAfterSceneLoad);
    RestartRoutine(_reporting, ReportProgress(load));
}

void SceneBasedLevelManager::UnloadLevel(bool /*immediately*/) {
    StopListening();
    // Keeps the progress of an abandoned load from being reported alongside that of the next.
    _reporting.Stop();
    if (_currentSceneReference) Scenes::Unload(_currentSceneReference->BuildIndex());
}

// Takes the pointer by value, so the load stays alive across the waits even when the static one is
// replaced.
Routine SceneBasedLevelManager::ReportProgress(std::shared_ptr<SceneLoad> load) {
    co_await EndOfFrame();
    // Checking after the event means the last report is made with the load done, and even an
    // instant load is reported once.
    do {
        co_await EndOfFrame();
        OnSceneChangeProgressChanged->Raise(load->Progress);
    } while (!load->IsDone);
}

void SceneBasedLevelManager::InitializeLevelAfterSceneLoad() {
    CurrentLevel = Scenes::Find<Level>();
    // Without a Level nothing is subscribed and OnLevelLoaded is not raised, so listeners hear
    // nothing of this load.
    if (!CurrentLevel) return Log::Error("The scene " + _currentSceneReference->Path + " holds no Level");
    LevelLoaded();
}

Ref<PrefabBasedLevelManager> LevelManagerController::PrefabBasedLevelManager() const {
    return dynamic_cast<Gameplay::PrefabBasedLevelManager*>(_current.Get());
}

Ref<SceneBasedLevelManager> LevelManagerController::SceneBasedLevelManager() const {
    return dynamic_cast<Gameplay::SceneBasedLevelManager*>(_current.Get());
}

// Reuses a manager that is already on the object, with its settings, and adds one otherwise.
// `_current` is moved to it before the other kind is destroyed, so it never refers to the removed
// component.
template <class Wanted, class Unwanted>
void LevelManagerController::Keep() {
    Wanted* wanted = Object().Get<Wanted>();
    _current = wanted ? wanted : &Object().Add<Wanted>();
    if (Unwanted* unwanted = Object().Get<Unwanted>()) unwanted->DestroyComponentImmediate();
}

void LevelManagerController::CheckComponents() {
    *BaseType = ChosenType;
    if (ChosenType == LevelManagerBaseType::Scenes) {
        Keep<Gameplay::SceneBasedLevelManager, Gameplay::PrefabBasedLevelManager>();
    } else {
        Keep<Gameplay::PrefabBasedLevelManager, Gameplay::SceneBasedLevelManager>();
    }
}

}  // namespace Gameplay
