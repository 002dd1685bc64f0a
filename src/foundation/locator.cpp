/*
 * Answers static lookups through the one locator instance, and falls back to null, or to reception
 * being on, while there is none. The hero and the arrow are read from its fields at each call,
 * whereas services are searched for by type below its object and then remembered.
 */
#include "foundation/locator.h"

namespace Utils {

template <class T>
Ref<T> Locator::Service() {
    static RunStatic<Ref<T>> cache;
    // A search that finds nothing leaves the cache empty, so the next call searches again.
    if (!*cache && Instance()) *cache = Instance()->Object().GetInChildren<T>();
    return *cache;
}

Ref<Hero> Locator::Hero() {
    return Instance() ? Instance()->SceneHero : nullptr;
}

Ref<TutorArrow> Locator::TutorArrow() {
    return Instance() ? Instance()->SceneTutorArrow : nullptr;
}

bool Locator::IsReception() {
    return !Instance() || Instance()->SceneIsReception;
}

void Locator::SetReception(bool isReception) {
    if (Instance()) Instance()->SceneIsReception = isReception;
    // Raised on every call, even when the value stays the same.
    OnReceptionChange->Raise(isReception);
}

Ref<UIManager> Locator::UIManager() {
    const auto manager = Service<Utils::UIManager>();
    if (!manager) Log::Error("UIManager not found!");
    return manager;
}

Ref<PersistentPropertyManager> Locator::PersistentPropertyManager() {
    return Service<Utils::PersistentPropertyManager>();
}

BoolPersistentProperty& Locator::IsTutorPassed() {
    struct TutorPass : BoolPersistentProperty {
        TutorPass() : BoolPersistentProperty(false, "TutorPass") {}
    };
    static RunStatic<TutorPass> flag;
    return *flag;
}

}  // namespace Utils
