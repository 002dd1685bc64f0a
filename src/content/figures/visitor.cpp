/*
 * Builds the visitor template: a dressed figure with exchangeable faces, movement, fainting,
 * things to carry and the signs shown beside its head. `BuildVisitor` runs for a new visitor and
 * hands the parts to the `Visitor` component, which holds the references that the rest of the game
 * works with. The signs and bubbles start hidden. A counter shared by all visitors varies their
 * outfits.
 */
#include "content/figures/visitor.h"

#include "content/effects/effects.h"
#include "content/figures/fittings.h"
#include "content/figures/graphs.h"
#include "content/figures/outfits.h"
#include "creatures/effects/creature_effects.h"
#include "creatures/visitors/eye_switcher.h"
#include "creatures/visitors/visitor.h"
#include "creatures/visitors/visitor_faint.h"
#include "engine/animation/animator.h"
#include "foundation/game_layers.h"
#include "foundation/pool/pool.h"
#include "ui/widgets/emoji_bubble.h"

namespace Content {
namespace {

constexpr float WalkingSpeed = 3;
constexpr float BubbleHeight = 2.2f;

RunStatic<int> visitorsMade;

EyeSwitcher& AddEyes(const Figure& figure) {
    // The outfit comes without a face, so all four are built here in the same spot, for the
    // switcher to choose from.
    const auto addFace = [&](Expression expression) -> SceneObject& {
        return AddPart(figure.Face, "Face", {}, VisitorFace(expression));
    };
    auto& eyes = figure.Face.Add<EyeSwitcher>();
    eyes.DefaultEyes = addFace(Expression::Default);
    eyes.JoyEyes = addFace(Expression::Joy);
    eyes.FrightEyes = addFace(Expression::Fright);
    eyes.DeadEyes = addFace(Expression::Dead);
    return eyes;
}

/// Beside the head, since above it is whatever the visitor is looking at. Returns the picture, whose parent is the
/// bubble.
Image& AddBubble(SceneObject& board, Sprite picture, float size) {
    // Half the size is taken off, so the bubble's right edge stays 20 left of the middle whatever
    // its size: a sign of 38 is centred at -39 and a mood of 54 at -47.
    SceneObject& bubble = AddImage(board, Sprites::Disc(Palette::Snow), {{-20 - size / 2, -4}, Vec2(size)}).Object();
    bubble.SetActive(false);
    return AddImage(bubble, picture, Box::Fill(size * 0.16f));
}

SceneObject& AddSign(SceneObject& visitor, const char* name, const char* emoji) {
    SceneObject& board = AddBillboard(visitor, name, BubbleHeight);
    // The bubble is opened for good and the board hidden instead, so switching the board on is
    // enough to show the sign. `AddMoods` does the opposite: its board stays on, and the bubble is
    // the target to open.
    AddBubble(board, emoji, 38).Object().Parent()->SetActive(true);
    board.SetActive(false);
    return board;
}

EmojiBubble& AddMoods(SceneObject& visitor) {
    auto& moods = AddBillboard(visitor, "Mood", BubbleHeight).Add<EmojiBubble>();
    moods.Image = AddBubble(moods.Object(), {}, 54);
    moods.Target = moods.Image->Object().Parent();
    moods.SlightSmileEmojis = {"🙂", "😊", "😅"};
    moods.DelightEmojis = {"🤩", "😍", "😆", "🥳"};
    moods.FrightEmojis = {"😱", "😨", "😰", "🙀"};
    moods.EmbarrassedEmojis = {"😳", "🙈"};
    moods.SickEmojis = {"🤢", "🤮"};
    return moods;
}

VisitorFaint& AddFainting(Visitor& visitor, const Figure& figure) {
    auto& faint = visitor.Object().Add<VisitorFaint>();
    faint.EyeSwitcher = visitor.EyeSwitcher;
    FitWakeUpZone(faint, 1.3f);
    auto& stars = visitor.Object().Add<FaintVFX>();
    stars.Faint = faint;
    stars.StarsStunnedVFX = AddEffect(figure.Face, Effects::DizzyStars(), {0, 0.5, 0.8});
    return faint;
}

VisitorAnimationHandler& AddAnimationHandler(Visitor& visitor, const Figure& figure) {
    auto& handler = visitor.Object().Add<VisitorAnimationHandler>();
    handler.Animator = figure.Animation;
    handler.Movement = visitor.Movement;
    handler.StackItem = visitor.Object().Add<StackItem>();
    // Makes the visitor itself something that can be stacked, as on an employee or in a wagon.
    handler.StackItem->ID = StackItemId::Visitor;
    handler.StackItem->Height = 3;
    // Slack enough for a tower to lean into every start and stop.
    handler.StackItem->ParabolaFactorPosition = 1.5f;
    return handler;
}

// The order matters: `AddAnimationHandler` reads `visitor.Movement`, and `AddFainting` reads
// `visitor.EyeSwitcher`, so both must be set before those calls.
void BuildVisitor(SceneObject& root) {
    // The count is read before it is raised, so the first visitor gets look 0 and the next one
    // look 1.
    const Figure figure = AddFigure(root, VisitorOutfit((*visitorsMade)++), Graphs::ForVisitor());
    auto& visitor = root.Add<Visitor>();
    visitor.PoolItem = root.Add<PoolItem>();
    visitor.Movement = AddMovement(root, GameLayers::Visitor, WalkingSpeed);
    visitor.Movement->Animators = {figure.Animation};
    visitor.ScaryRunSpeedModifier = 2.6f;
    visitor.SuperRunSpeedModifier = 3;
    visitor.AnimationHandler = AddAnimationHandler(visitor, figure);
    // Sits on the figure and not on the visitor's root, because the "stand up" state looks for it
    // on the animator's own object to report that the visitor is on its feet.
    visitor.AnimationEventsHolder = figure.Root.Add<VisitorAnimationEventsHolder>();
    visitor.EyeSwitcher = AddEyes(figure);
    visitor.MaskPoint = figure.Face.AddChild("Mask point");
    visitor.Fainter = AddFainting(visitor, figure);

    visitor.Inv = root.Add<StackInventory>();
    FitForVisitors(*visitor.Inv, {0, 2.05, 0});
    visitor.Inv->AddPermittedId(StackItemId::Present);
    // Found by name, so the banknote has to be registered before a visitor is built.
    visitor.MoneyPrefab = Template::Find("Banknote");
    visitor.MoneySpawnPoint = root.AddChild("Pocket", {0, 1, 0});

    visitor.WaitingBubble = AddSign(root, "Waiting", "⏳");
    visitor.FixingBubble = AddSign(root, "Fixing", "🔧");
    visitor.EmojiBubble = AddMoods(root);
    visitor.ProgressBar = AddBillboard(root, "Take bar", BubbleHeight).Add<ProgressBarWidget>();
    FillBar(*visitor.ProgressBar, Palette::Gold, {{0, 22}, {68, 18}});
    visitor.BarSpeed = 0.5f;
}

}  // namespace

Template VisitorTemplate() {
    return SharedTemplate("Visitor", BuildVisitor);
}

}  // namespace Content
