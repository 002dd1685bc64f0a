#pragma once

#include "engine/scene/scenes.h"
#include "locations/levels/level.h"
#include "locations/levels/level_containers.h"
#include "locations/levels/random_no_repeate.h"

namespace Gameplay {

/// Loads the current level, and moves the saved level number on when it is won.
class LevelManagerBase : public Component {
public:
    Event<> OnLevelLoaded;
    /// After the level number has moved on.
    Event<> OnLevelCompleted;
    Event<> OnLevelNotPassed;
    Ref<Level> CurrentLevel;
    /// Once every level has been played, the next is drawn at random instead of starting over.
    bool LevelRandomizerAfterAllLevelsCompleted = false;

    /// The saved level, or the nearest one that exists.
    void LoadLevel();
    /// Leaves the saved index, and the one that the next win counts from, as they are. An index outside the list is
    /// logged, and loads nothing.
    void LoadLevel(int index);
    virtual void UnloadLevel(bool immediately) = 0;
    void IncreaseLevelNumber();
    virtual int LevelCount() const = 0;
    /// Fills in the references that the scene has left empty.
    virtual void Validate() = 0;

protected:
    /// `index` lies within the list.
    virtual void LoadAt(int index) = 0;
    /// False when no debug level is asked for.
    virtual bool LoadDebugLevel() = 0;
    void LevelLoaded();
    void StopListening();

private:
    void Created() override { Validate(); }
    void FirstFrame() override;
    void LevelCompleted();
    void LevelLost();

    RandomNoRepeate _randomLevelNumber;
    int _currentLevelIndex = 0;
};

/// Marks the parent of the levels that are made from templates.
class PrefabBasedLevelHolder : public Component {};

class PrefabBasedLevelManager : public LevelManagerBase {
public:
    Ref<PrefabBasedLevelHolder> LevelParent;
    const Gameplay::PrefabsContainer* PrefabsContainer = nullptr;

    void UnloadLevel(bool immediately) override;
    int LevelCount() const override;
    void Validate() override;

private:
    void LoadAt(int index) override { Load(PrefabsContainer->Levels[index]); }
    bool LoadDebugLevel() override;
    void Load(const Template& level);
};

/// Adds each level as a scene beside the game's.
class SceneBasedLevelManager : public LevelManagerBase {
public:
    /// From 0 to 1, at the end of each frame of a load.
    static inline RunStatic<Event<float>> OnSceneChangeProgressChanged;
    static inline RunStatic<std::shared_ptr<SceneLoad>> AsyncOperationBasedOnCurrentLevelScene;

    const Gameplay::ScenesContainer* ScenesContainer = nullptr;

    void UnloadLevel(bool immediately) override;
    int LevelCount() const override;
    void Validate() override;

private:
    void LoadAt(int index) override { Load(ScenesContainer->GetScenes()[index]); }
    bool LoadDebugLevel() override;
    void Load(const SceneReference& scene);
    void InitializeLevelAfterSceneLoad();
    Routine ReportProgress(std::shared_ptr<SceneLoad> load);

    std::optional<SceneReference> _currentSceneReference;
    RoutineHandle _reporting;
};

enum class LevelManagerBaseType { Prefabs, Scenes };

/// Sees to it that its object carries the manager of the chosen kind, and not the other.
class LevelManagerController : public Component {
public:
    /// The choice of the last controller that was created.
    static inline RunStatic<LevelManagerBaseType> BaseType;

    LevelManagerBaseType ChosenType = LevelManagerBaseType::Prefabs;

    Ref<LevelManagerBase> Current() const { return _current; }
    /// None for the kind that was not chosen.
    Ref<Gameplay::PrefabBasedLevelManager> PrefabBasedLevelManager() const;
    Ref<Gameplay::SceneBasedLevelManager> SceneBasedLevelManager() const;
    /// Again after a change of `ChosenType`.
    void CheckComponents();

private:
    template <class Wanted, class Unwanted>
    void Keep();

    void Created() override { CheckComponents(); }

    Ref<LevelManagerBase> _current;
};

}  // namespace Gameplay
