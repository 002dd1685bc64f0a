/*
 * Fills and fades the quest views, and turns clicks on a card's buttons into events. Construct
 * resets a view for a running quest, UpdateProgress keeps it current, and SwitchToCompleteView
 * marks it as done. The card builds on the plain view and swaps its skip button for the two reward
 * buttons at completion.
 */
#include "economy/quests/quest_views.h"

#include <fmt/core.h>

#include "engine/canvas/graphics.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "foundation/helpers/helper.h"

namespace Gameplay {

void SimpleQuestView::Construct(Sprite icon, int goal, int progress, int /*reward*/, const std::string& definition) {
    // Views are used again for other quests, so the mark of an earlier completion has to go.
    CompleteQuestImage->Object().SetActive(false);
    SetStartProgress(goal, progress);
    SetInfo(icon, goal, definition);
    Open();
}

void SimpleQuestView::SetInfo(Sprite icon, int goal, const std::string& definition) {
    IconImage->Picture = icon;
    DefinitionView->Text = FillIn(definition, std::to_string(goal));
}

void SimpleQuestView::SetStartProgress(int goal, int progress) {
    // Has to be stored first, because UpdateProgress divides by it.
    _goal = goal;
    UpdateProgress(progress);
}

void SimpleQuestView::UpdateProgress(int progress) {
    // Both numbers are cast to avoid integer division: 3 of 4 fills 0.75, not 0. The goal must not
    // be 0.
    FillImage->FillAmount = static_cast<float>(progress) / static_cast<float>(_goal);
    ProgressView->Text = fmt::format("{}/{}", progress, _goal);
}

void SimpleQuestView::SwitchToCompleteView() {
    CompleteQuestImage->Object().SetActive(true);
}

bool SimpleQuestView::LooksComplete() const {
    // The image itself holds the completed state; there is no separate flag to keep in step.
    return CompleteQuestImage->Object().IsActiveSelf();
}

void SimpleQuestView::Open() {
    CanvasGroupExtension::Show(*CanvasGroup, FadeSeconds);
}

void SimpleQuestView::Close() {
    CanvasGroupExtension::Hide(*CanvasGroup, FadeSeconds);
}

void ButtonQuestView::Construct(Sprite icon, int goal, int progress, int reward, const std::string& definition) {
    SimpleQuestView::Construct(icon, goal, progress, reward, definition);
    SetButtons(reward);
}

void ButtonQuestView::SetButtons(int reward) {
    CollectRewardButton->SetText("GET " + std::to_string(reward));
    CollectRewardButton->Show(false);
    DoubleRewardButton->Show(false);
    SkipButton->Show(true);
    SkipButton->SetInteractable(true);
}

void ButtonQuestView::SwitchToCompleteView() {
    SimpleQuestView::SwitchToCompleteView();
    SkipButton->Show(false);
    SkipButton->SetInteractable(false);
    for (MyButton* button : {CollectRewardButton, DoubleRewardButton}) {
        button->AnimateShow();
        button->SetInteractable(true);
    }
}

void ButtonQuestView::Created() {
    PassOn(*SkipButton, OnPressSkipButton);
    PassOn(*CollectRewardButton, OnPressCollectReward);
    PassOn(*DoubleRewardButton, OnPressDoubleReward);
}

void ButtonQuestView::PassOn(MyButton& button, Event<>& pressed) {
    button.OnClick.Add(this, [button = Ref(button), &pressed] {
        // Turned off before the event, so that a handler may turn the button on again and have
        // that last.
        button->SetInteractable(false);
        pressed();
    });
}

}  // namespace Gameplay
