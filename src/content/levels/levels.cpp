/*
 * Builds the level side of the game: the lists of levels and scenes, and the object that runs the
 * loop. Registration fills the prefab and scene containers with the same numbered levels, each an
 * object with little more than a level component. The loop builder creates the game, victory and
 * losing windows first, gathers them in one component, and hands that to the main controller
 * together with the level manager and the fireworks.
 */
#include "content/levels/levels.h"

#include <fmt/core.h>

#include "content/effects/effects.h"
#include "content/hud/hud_layout.h"
#include "content/kit/windows.h"
#include "foundation/helpers/canvas_group_extension.h"

namespace Content {
namespace {

// Must stay at 1 or more, because RegisterLevels takes the front of both lists as the debug level.
constexpr int LevelCount = 3;

/// A level is only the frame of a stay: the location loader builds what is played in it.
Template LevelTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) { root.Add<Level>(); });
}

/// The attraction has no levels to show, so the strip is switched off.
void AddLevelStrip(GameWindow& window) {
    SceneObject& strip = AddImage(window.Object(), Sprites::Card(), {{0, -210}, {330, 84}, Anchors::Top}).Object();
    strip.Name = "Level strip";
    strip.SetActive(false);
    // The window's fields are filled even though the strip is inactive, so whatever writes the
    // level, the money or the progress still has a target.
    window.CurrentLevelText = AddLeftLabel(strip, "LEVEL 1", 26, {{-85, 17}, {120, 32}});
    AddImage(strip, "💵", {{-4, 17}, {28, 28}});
    window.MoneyText = AddLeftLabel(strip, "0", 22, {{52, 17}, {76, 30}});
    window.ProgressImage = AddBar(strip, Palette::Orange, {{-30, -15}, {230, 22}});
    window.ResetProgressBar();
    window.RestartButton = AddIconButton(strip, "Restart level", "🔁", {{-40, 0}, {56, 56}, Anchors::Right});
}

GameWindow& AddGameWindow(SceneObject& hudCanvas, MyButton& settingsButton) {
    auto& window = hudCanvas.Add<GameWindow>();
    window.SettingsButton = settingsButton;
    AddLevelStrip(window);
    return window;
}

/// Laid out hidden, since no level ends in play.
template <class Window>
Window& AddResultScreen(SceneObject& parent, std::string name) {
    SceneObject& canvas = AddScreenCanvas(parent, std::move(name), SortOrders::LevelResult);
    // The object itself stays active and is hidden through its canvas group, with an alpha of 0
    // and both switches off.
    CanvasGroupExtension::Set(canvas.Add<CanvasGroup>(), 0, false, false);
    return canvas.Add<Window>();
}

VictoryWindow& AddVictoryWindow(SceneObject& parent) {
    auto& window = AddResultScreen<VictoryWindow>(parent, "Victory screen");
    // The last value turns the close button off, so the prompt's button pointer is null and only
    // its body is used. Continue is then the one button on this screen.
    SceneObject& body = AddPrompt(window.Object(), {"Frightful!", PrizeLayout::Size, Palette::Orange, false}).Body;
    AddPrize(body, "🏆");
    window.CompletedLevelNumberText = AddLabel(body, "LEVEL COMPLETED", 36, PrizeLayout::Amount, Palette::Lemon);
    AddLabel(body, "They ran all the way home.", 22, PrizeLayout::Note);
    window.ContinueButton = AddTextButton(body, "Continue", "Continue", Sprites::Confirm, PrizeLayout::Button);
    return window;
}

LosingWindow& AddLosingWindow(SceneObject& parent) {
    auto& window = AddResultScreen<LosingWindow>(parent, "Losing screen");
    SceneObject& body = AddPrompt(window.Object(), {"Oh dear", PrizeLayout::Size, Palette::Red, false}).Body;
    AddPrize(body, "🥱", Palette::Lilac);
    AddLabel(body, "LEVEL FAILED", 36, PrizeLayout::Amount, Palette::Pink);
    // Only the note is handed to the window as its faded text; the heading above it is not kept.
    window.FadedText = AddLabel(body, "Nobody so much as shivered.", 22, PrizeLayout::Note);
    window.RestartButton = AddTextButton(body, "Try again", "Try again", Sprites::Confirm, PrizeLayout::Button);
    return window;
}

ParticleSystem& AddFireworks(SceneObject& parent) {
    Emitter fireworks = Effects::Confetti(1.5f);
    // Rate and radius are overridden on a local emitter before it is moved into the effect, so
    // other users of the confetti keep their own values.
    fireworks.PerSecond = 80;
    fireworks.Radius = 12;
    return AddEffect(parent, std::move(fireworks), {0, 4, 0});
}

}  // namespace

Template BootScene() {
    return Template("Boot", [](SceneObject& root) { root.Add<Loader>(); });
}

void RegisterLevels() {
    // Both containers are created anew here, so entries added to them before this call do not
    // survive it.
    PrefabsContainer& prefabs = PrefabsContainer::Instance->emplace();
    ScenesContainer& scenes = ScenesContainer::Instance->emplace();
    for (int number = 1; number <= LevelCount; ++number) {
        prefabs.Levels.push_back(LevelTemplate(fmt::format("Level {}", number)));
        scenes.AllScenes.push_back({fmt::format("Levels/Level {}", number)});
        // Named after the path just stored, so that the list entry and the registered scene agree:
        // for number 2 both read "Levels/Level 2", while the prefab is plain "Level 2".
        Scenes::Register(LevelTemplate(scenes.AllScenes.back().Path));
    }
    prefabs.DebugLevel = prefabs.Levels.front();
    scenes.DebugSceneLevel = scenes.AllScenes.front().Path;
}

MainController& AddLevelLoop(SceneObject& scene, SceneObject& hudCanvas, MyButton& settingsButton,
                             LevelManagerBaseType managerType) {
    SceneObject& loop = scene.AddChild("Level loop");
    auto& screens = loop.Add<SceneUI>();
    // The game window is a component on the existing heads-up canvas, whereas the two result
    // screens get canvases of their own under the loop object.
    screens.GameWindow = AddGameWindow(hudCanvas, settingsButton);
    screens.VictoryWindow = AddVictoryWindow(loop);
    screens.LosingWindow = AddLosingWindow(loop);

    SceneObject& levels = loop.AddChild("Levels");
    levels.Add<PrefabBasedLevelHolder>();
    auto& controller = loop.Add<MainController>();
    controller.SceneUI = screens;
    // The level manager controller shares the "Levels" object with the prefab holder, apart from
    // the main controller, which sits on the loop object with the screens.
    controller.LevelManagerController = levels.Add<LevelManagerController>();
    controller.LevelManagerController->ChosenType = managerType;
    controller.FireworksParticleSystem = AddFireworks(loop);
    return controller;
}

}  // namespace Content
