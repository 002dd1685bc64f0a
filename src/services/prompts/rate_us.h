#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "foundation/singleton.h"
#include "ui/buttons/my_button.h"

namespace Quillmont {

struct RateUsData {
    /// All but the template, which the scene supplies.
    static RateUsData Load();

    Template RateUsPopUpPrefab;
    int NumberOfSessionsToShow = 3;
};

/// The two saved values of the prompt.
class RateUsHandler {
public:
    static bool NeverShowPopup();
    static void SetNeverShowPopup(bool isNeverShown);
    static int NumberOfSessions();
    static void SetNumberOfSessions(int count);
};

class RateUsStarElement : public Component, public PointerListener {
public:
    Event<RateUsStarElement&> OnSelected;
    /// The filled star.
    Ref<SceneObject> Star;

    void Enable(bool isLit) { Star->SetActive(isLit); }

private:
    void PointerClicked() override { OnSelected(*this); }
};

/// Asks for one to five stars. Only the first choice counts.
class RateUsPopUp : public Component {
public:
    Event<> OnRatedHigh;
    Event<> OnRatedNotHigh;
    Event<> OnClosed;
    /// The part that scales in and out.
    Ref<SceneObject> Content;
    Ref<MyButton> CloseButton;
    /// From one star upwards.
    std::vector<Ref<RateUsStarElement>> StarElements;

    void Reset();

private:
    void Created() override;
    void Choose(RateUsStarElement& chosen);
};

/// Asks for a rating after every few completed levels, until the player gives a high one.
class RateUsManager : public Singleton<RateUsManager> {
public:
    Quillmont::RateUsData RateUsData;

    static bool NeverShowPopup() { return RateUsHandler::NeverShowPopup(); }
    static void IncreaseNumberOfSessions();
    void Display();

private:
    void FirstFrame() override;
    void OpenStorePage();
    void Dismiss();

    Ref<RateUsPopUp> _currentPopUp;
};

}  // namespace Quillmont
