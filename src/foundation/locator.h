#pragma once

#include "foundation/data/persistent_property.h"
#include "foundation/singleton.h"
#include "foundation/ui_manager.h"

namespace Gameplay {

class Hero;
class LocationLogic;

}  // namespace Gameplay

namespace UI {

class TutorArrow;

}  // namespace UI

namespace Utils {

/// The way to the few things that every part of the game needs. Each reads as none while it does not exist.
class Locator : public Singleton<Locator> {
public:
    static inline RunStatic<Event<bool>> OnReceptionChange;

    Ref<Gameplay::Hero> SceneHero;
    Ref<UI::TutorArrow> SceneTutorArrow;
    /// While it is set, carriers ignore visitors and rooms. Normal play clears it.
    bool SceneIsReception = true;

    static Ref<Gameplay::Hero> Hero();
    static Ref<UI::TutorArrow> TutorArrow();
    static bool IsReception();
    static void SetReception(bool isReception);
    static Ref<Utils::UIManager> UIManager();
    static Ref<Utils::PersistentPropertyManager> PersistentPropertyManager();
    static BoolPersistentProperty& IsTutorPassed();
    /// Defined beside `LocationLogic`, which this floor cannot include.
    static Ref<Gameplay::LocationLogic> LocationLogic();

private:
    template <class T>
    static Ref<T> Service();
};

}  // namespace Utils
