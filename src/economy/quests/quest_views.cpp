#include "economy/quests/quest_views.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "foundation/helpers/canvas_group_extension.h"

namespace Gameplay {
namespace {

constexpr float FadeTime = 0.25f;

}  // namespace

void SimpleQuestView::Construct(const Shown& quest) {
    CompleteQuestImage->Object().SetActive(false);
    _goal = quest.Goal;
    UpdateProgress(quest.Progress);
    IconImage->Picture = quest.Icon;
    DefinitionView->Text = quest.Description;
    Open();
}

void SimpleQuestView::SwitchToCompleteView() {
    CompleteQuestImage->Object().SetActive(true);
}

void SimpleQuestView::UpdateProgress(int progress) {
    FillImage->FillAmount = static_cast<float>(progress) / static_cast<float>(_goal);
    ProgressView->Text = fmt::format("{}/{}", progress, _goal);
}

void SimpleQuestView::Open() {
    CanvasGroupExtension::Show(*CanvasGroup, FadeTime);
}

void SimpleQuestView::Close() {
    CanvasGroupExtension::Hide(*CanvasGroup, FadeTime);
}

void ButtonQuestView::Construct(const Shown& quest) {
    SimpleQuestView::Construct(quest);
    CollectRewardButton->SetText(fmt::format("GET {}", quest.Reward));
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
    Relay(*SkipButton, OnPressSkipButton);
    Relay(*CollectRewardButton, OnPressCollectReward);
    Relay(*DoubleRewardButton, OnPressDoubleReward);
}

void ButtonQuestView::Relay(MyButton& button, const Event<>& pressed) {
    button.OnClick.Add(this, [&button, &pressed] {
        button.SetInteractable(false);
        pressed();
    });
}

}  // namespace Gameplay
