#pragma once

#include <string>

#include "engine/canvas/sprite.h"
#include "ui/buttons/my_button.h"

namespace Gameplay {

/// A quest's icon, text and progress.
class SimpleQuestView : public Component {
public:
    static constexpr float FadeSeconds = 0.25f;

    Ref<Image> FillImage;
    Ref<Image> IconImage;
    Ref<Label> DefinitionView;
    Ref<Label> ProgressView;
    Ref<Image> CompleteQuestImage;
    Ref<Engine::CanvasGroup> CanvasGroup;

    /// Shows a running quest and fades in. "{0}" in `definition` stands for the goal.
    virtual void Construct(Sprite icon, int goal, int progress, int reward, const std::string& definition);
    void SetInfo(Sprite icon, int goal, const std::string& definition);
    void SetStartProgress(int goal, int progress);
    void UpdateProgress(int progress);
    virtual void SwitchToCompleteView();
    bool LooksComplete() const;
    void Open();
    void Close();

private:
    int _goal = 1;
};

/// A quest's card in the window. A button that was pressed stays off until the card is filled again.
class ButtonQuestView : public SimpleQuestView {
public:
    Event<> OnPressSkipButton;
    Event<> OnPressCollectReward;
    Event<> OnPressDoubleReward;

    Ref<MyButton> SkipButton;
    Ref<MyButton> CollectRewardButton;
    Ref<MyButton> DoubleRewardButton;

    void Construct(Sprite icon, int goal, int progress, int reward, const std::string& definition) override;
    void SetButtons(int reward);
    void SwitchToCompleteView() override;

private:
    void Created() override;
    void PassOn(MyButton& button, Event<>& pressed);
};

}  // namespace Gameplay
