/*
 * Gives a test a running level loop. Boot registers the scenes and levels, loads the boot scene
 * and plays eight frames, by the end of which the game scene should have been built and have
 * filled Hud and Loop. Manager and LevelNumber go through Loop, so they may be used only after
 * Boot.
 */
#pragma once

#include "content/devtools/dev_tools.h"
#include "content/kit/windows.h"
#include "content/levels/levels.h"
#include "content/services/services.h"
#include "services/prompts/policies.h"
#include "support/run_test.h"

namespace Content {

/// Boots into a game scene that has the services, the level loop and the developer tools, but no attraction.
class LevelLoopTest : public Testing::RunTest {
protected:
    void Boot(LevelManagerBaseType managerType = LevelManagerBaseType::Prefabs) {
        MyPoliciesHandler::SetPrivacyPolicyAccepted(true);
        MyPoliciesHandler::SetTermsOfServiceAccepted(true);
        const int boot = Scenes::Register(BootScene());
        // Keeps a pointer to the fixture, which must therefore outlive any building of this scene.
        Scenes::Register(Template("Game", [=, this](SceneObject& scene) {
            AddServices(scene);
            Hud = AddScreenCanvas(scene, "Heads-up display", 0);
            Loop = AddLevelLoop(scene, *Hud, AddIconButton(*Hud, "Settings", "⚙", {{}, {60, 60}}), managerType);
            AddDevTools(scene);
        }));
        RegisterLevels();
        Scenes::Load(boot);
        Frames(8);
    }

    LevelManagerBase& Manager() const { return *Loop->LevelManagerController->Current(); }
    /// Counts from 1.
    int LevelNumber() const { return Manager().CurrentLevel->Object().Name.back() - '0'; }

    Ref<SceneObject> Hud;
    Ref<MainController> Loop;
};

}  // namespace Content
