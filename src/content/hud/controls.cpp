/*
 * Puts the player's controls on the canvases: the joystick, the settings with their fold-out
 * panel, and the keys for vehicles. Each function creates objects, then fills in the references
 * that their components need, so an element must exist before it is handed over. The order of
 * creation is also the order of layers: what is added later lies above its earlier siblings. That
 * decides which element takes a touch where two of them overlap.
 */
#include "content/hud/controls.h"

#include <cmath>

#include "content/hud/hud_layout.h"
#include "content/kit/windows.h"
#include "engine/core/time.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "ui/buttons/settings_buttons.h"
#include "ui/input/input_manager.h"
#include "ui/widgets/small_widgets.h"

namespace Content {
namespace {

using namespace Palette;

/// Leads its object along a lying figure of eight.
class Wander : public Component {
    void Frame() override {
        // The remainder is taken before the cast to float, so the angle stays below one full turn
        // and keeps its precision however long the game runs. A quarter turn gives x = 62, y = 0;
        // an eighth gives about x = 44, y = 24. The doubled angle in y makes the path cross itself
        // in the middle.
        const auto turn = static_cast<float>(std::fmod(Time::RealNow() * 2.4, 2 * Pi));
        Object().SetLocalPosition({std::sin(turn) * 62, std::sin(2 * turn) * 24, 0});
    }
};

Joystick& AddJoystick(SceneObject& canvas) {
    // The area has no picture, but it fills the canvas and is a touch target, so a drag can begin
    // anywhere.
    SceneObject& area = AddSolid(canvas, {}, Box::Fill()).Object();
    auto& joystick = area.Add<Joystick>();
    joystick.CanvasGroup = area.Add<CanvasGroup>();
    joystick.DeadZone = 0.08f;
    SceneObject& base = AddImage(area, Sprites::Dot(), {{}, {150, 150}}, Ink.WithAlpha(0.3f)).Object();
    // A negative margin makes the ring larger than its parent: 158 units round a base of 150.
    AddImage(base, Sprites::Ring(), Box::Fill(-4), Snow.WithAlpha(0.5f));
    joystick.Background = base.Get<UiRect>();
    joystick.Handle = AddImage(base, Sprites::Disc(Lilac), {{}, {72, 72}}, Snow.WithAlpha(0.9f)).Object();
    return joystick;
}

void AddDragHint(SceneObject& canvas, Joystick& joystick) {
    SceneObject& hint = AddRect(canvas, "Drag hint", {{0, 162}, {}, Anchors::Bottom});
    AddImage(hint, Sprites::Pill(), {{}, {190, 84}}, Snow.WithAlpha(0.55f));
    AddLabel(hint, "DRAG TO MOVE", 32, {{0, 66}, {300, 40}});
    SceneObject& finger = AddImage(hint, Sprites::Disc(Lilac), {{}, {44, 44}}).Object();
    AddImage(finger, "👆", {{12, -36}, {76, 76}});
    finger.Add<Wander>();
    auto& widget = hint.Add<DragToMoveWidget>();
    widget.Joystick = joystick;
    widget.CanvasGroup = hint.Add<CanvasGroup>();
}

void AddVibrationSwitch(SceneObject& panel) {
    // In the panel of 328 units the label spans 30 to 206 and the switch 218 to 306, so a longer
    // text needs a wider panel.
    AddLeftLabel(panel, "Vibration", 26, {{118, 0}, {176, 34}, Anchors::Left});
    auto& toggle = AddButton<VibroButton>(panel, "Vibration", {}, {{-66, 0}, {88, 52}, Anchors::Right});
    toggle.TargetImage = toggle.Image();
    toggle.OnImage = Sprites::Switch(true);
    toggle.OffImage = Sprites::Switch(false);
}

}  // namespace

void AddSteering(SceneObject& canvas) {
    auto& input = canvas.Add<InputManager>();
    input.CorrectDirection = true;
    input.Joystick = AddJoystick(canvas);
    AddDragHint(canvas, *input.Joystick);
}

MyButton& AddSettings(SceneObject& canvas, SceneObject& overlay) {
    auto& button = AddIconButton<SettingsExpandButton>(canvas, "Settings", "⚙️", HudLayout::Settings);
    SceneObject& fold = AddRect(overlay, "Settings panel", Box::Fill());
    button.ChildCanvas = fold.Add<CanvasGroup>();
    CanvasGroupExtension::Set(*button.ChildCanvas, 0, false, false);
    // A touch anywhere beside the panel folds it in again.
    button.SettingsButton = AddButton<HideSettingsButton>(fold, "Hide settings", Sprite::White(), Box::Fill());
    button.SettingsButton->Image()->Tint = Ink.WithAlpha(0.45f);
    // The panel comes after the full-size hide button and is solid, so touches on it do not fold
    // it in. Its top edge lies 84 units below the screen's top, 8 below the settings button.
    AddVibrationSwitch(AddSolid(fold, Sprites::Panel(), {{178, -134}, {328, 100}, Anchors::TopLeft}).Object());
    return button;
}

VehicleWindow& AddVehiclePanel(SceneObject& canvas) {
    SceneObject& panel = AddRect(canvas, "Vehicle panel", HudLayout::VehiclePanel);
    // Both keys fill the same box, so GET OFF, added last, covers GET ON while both are shown.
    const Box key{{}, HudLayout::VehiclePanel.Size};
    auto& window = panel.Add<VehicleWindow>();
    window.CanvasGroup = panel.Add<CanvasGroup>();
    window.GetOn = AddTextButton(panel, "Get on", "GET ON", Sprites::Confirm, key);
    window.GetOff = AddTextButton(panel, "Get off", "GET OFF", Sprites::Neutral, key);
    return window;
}

}  // namespace Content
