#pragma once

#include "locations/levels/level_managers.h"
#include "locations/levels/level_screens.h"

namespace Gameplay {

/// All that the boot scene holds: it hands over to the game scene.
class Loader : public Component {
public:
    static constexpr int GameSceneIndex = 1;

private:
    void FirstFrame() override { Scenes::Load(GameSceneIndex); }
};

/// The level loop: loads the current level, and answers its win or loss and the buttons of the three screens.
class MainController : public Component {
public:
    Ref<UI::SceneUI> SceneUI;
    Ref<Gameplay::LevelManagerController> LevelManagerController;
    Ref<ParticleSystem> FireworksParticleSystem;

    void LoadLevel();
    /// For a tap-to-play button.
    void StartLevel();
    void NextLevel();
    /// Does nothing until the level has been started.
    void RestartGameInGame();
    void RestartGameFailedScreen() { RestartGame(false); }

private:
    void Created() override;
    void FirstFrame() override;
    Ref<Level> CurrentLevel() const { return LevelManagerController->Current()->CurrentLevel; }
    void RestartGame(bool fromGameScreen);
    void LevelLoaded();
    void LevelCompleted();
    void LevelNotPassed();
    void ShowResult(FadingPanel& screen);

    Subscription _progress;
};

}  // namespace Gameplay
