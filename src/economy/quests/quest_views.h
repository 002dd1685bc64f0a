#pragma once

#include "ui/buttons/my_button.h"

namespace Gameplay {

/// A quest's icon, text and progress.
class SimpleQuestView : public Component {
public:
    struct Shown {
        Sprite Icon;
        std::string Description;
        int Goal;
        int Progress;
        int Reward;
    };

    Ref<Image> FillImage;
    Ref<Image> IconImage;
    Ref<Label> DefinitionView;
    Ref<Label> ProgressView;
    Ref<Image> CompleteQuestImage;
    Ref<Engine::CanvasGroup> CanvasGroup;

    /// Fills the view and fades it in.
    virtual void Construct(const Shown& quest);
    virtual void SwitchToCompleteView();
    void UpdateProgress(int progress);
    void Open();
    void Close();

private:
    int _goal = 1;
};

/// A card of the quest window. Each of its buttons answers once.
class ButtonQuestView : public SimpleQuestView {
public:
    Event<> OnPressSkipButton;
    Event<> OnPressCollectReward;
    Event<> OnPressDoubleReward;
    Ref<MyButton> SkipButton;
    Ref<MyButton> CollectRewardButton;
    Ref<MyButton> DoubleRewardButton;

    void Construct(const Shown& quest) override;
    void SwitchToCompleteView() override;

private:
    void Created() override;

    void Relay(MyButton& button, const Event<>& pressed);
};

}  // namespace Gameplay
