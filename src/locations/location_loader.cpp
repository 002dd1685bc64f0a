/*
 * Swaps one location for another while player input is locked. Both load methods look up the
 * target first, then BeginLoading saves its id and locks input, and Replace removes the old
 * location and instantiates the new prefab. The rest waits for the new location's
 * OnLocationLoaded: the hero is placed, OnLocationLoad is raised, and the callback given to
 * Replace either unlocks input at once or goes through HoldSplash and the fade to EndLoading.
 */
#include "locations/location_loader.h"

#include "creatures/hero/hero.h"
#include "economy/income/travel_and_income_window.h"
#include "engine/canvas/canvas_tweens.h"
#include "foundation/data/player_saves.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "foundation/locator.h"
#include "locations/location_logic.h"
#include "ui/input/input_manager.h"

namespace Gameplay {
namespace {

const LocationData* FindLocation(const std::string& locationId) {
    const LocationData* data = PlayerSaves::I().PlacementsData.GetLocationData(locationId);
    if (data && Template::Find(data->Def.Prefab)) return data;
    Log::Error("There is no location \"" + locationId + "\" to load");
    return nullptr;
}

void PutHeroAt(const SceneObject& point) {
    SceneObject& hero = Locator::Hero()->Object();
    // Keeps the hero's own height; only x and z come from the point.
    hero.SetPosition({point.Position().x, hero.Position().y, point.Position().z});
}

}  // namespace

void LocationLoader::Created() {
    Singleton::Created();
    // If the location is accepted, BeginLoading writes StartLocation over the id saved by the last
    // run.
    Load(StartLocation, false, true, false);
}

void LocationLoader::Load(const std::string& locationId, bool isTpHeroToElevator, bool verification,
                          bool awakeLoading) {
    const LocationData* data = FindLocation(locationId);
    if (!data || (verification && !data->CountsAsBought())) return;
    const Ref loader = Instance();
    loader->_awakeLoading = awakeLoading;
    loader->BeginLoading(locationId);
    Locator::UIManager()->TravelAndIncomeWindow->Close();
    EnableSplashScreen();
    loader->Replace(data->Def, isTpHeroToElevator, {loader, &LocationLoader::HoldSplash});
}

void LocationLoader::LoadWithoutSplashScreen(const std::string& locationId) {
    const LocationData* data = FindLocation(locationId);
    if (!data) return;
    const Ref loader = Instance();
    loader->BeginLoading(locationId);
    loader->Replace(data->Def, false, {loader, &LocationLoader::EndLoading});
}

void LocationLoader::BeginLoading(const std::string& locationId) {
    LastLoadedLocation().SetValue(locationId);
    // A second load may begin before the first has ended; the lock is taken only once, to match
    // the single UnLock in EndLoading.
    if (!std::exchange(_isLoading, true)) InputManager::Instance()->Locker.Lock(*this);
    Locator::Hero()->ReleaseVisitorsOnHands();
}

void LocationLoader::Replace(const LocationDef& def, bool toElevator, Action<> onStarted) {
    if (const Ref old = std::exchange(_currentLocationLogic, nullptr)) {
        // It lingers until the end of the frame, and must neither act nor be found meanwhile.
        old->Object().SetActive(false);
        old->Object().Destroy();
    }
    // Raised on the first load too, when there is no old location. Until the new one is assigned
    // below, CurrentLocationLogic gives null, to these handlers as well.
    OnLocationDestroy->Raise();
    _currentLocationLogic = Template::Find(def.Prefab).Instantiate().Get<LocationLogic>();
    _currentLocationLogic->OnLocationLoaded.Add(
        this, [toElevator, onStarted = std::move(onStarted)](LocationLogic& location) {
            // Done before OnLocationLoad is raised, so that its listeners find the hero in place.
            PutHeroAt(toElevator ? *location.ElevatorPoint : *location.HallPoint);
            OnLocationLoad->Raise();
            onStarted();
        });
}

void LocationLoader::HoldSplash() {
    const auto fadeOut = [this] { DisableSplashScreen({this, &LocationLoader::EndLoading}); };
    // An earlier timer still pending is killed, or it would fade the splash during the newer load.
    // The new one starts only once the location runs, so loading time is extra: with the defaults,
    // 1 second of hold and 0.25 of fade pass before input returns.
    _hold.Kill();
    _hold = Tweens::Timer(*this, MinTimeSplashScreen, {this, fadeOut});
}

void LocationLoader::EndLoading() {
    _isLoading = false;
    InputManager::Instance()->Locker.UnLock(*this);
}

void LocationLoader::EnableSplashScreen() {
    CanvasGroup& splash = *Instance()->SplashScreen;
    CanvasGroupExtension::Show(splash);
    splash.Object().SetActive(true);
}

void LocationLoader::DisableSplashScreen(Action<> onHidden) {
    CanvasGroup& splash = *Instance()->SplashScreen;
    const auto putAway = [&splash, onHidden = std::move(onHidden)] {
        splash.Object().SetActive(false);
        onHidden();
    };
    CanvasGroupExtension::Set(splash, 1, false, false);
    CanvasGroupExtension::Hide(splash, Instance()->TimeFade, 0, {&splash, putAway});
}

StringPersistentProperty& LocationLoader::LastLoadedLocation() {
    const Ref loader = Instance();
    if (!loader->_lastLoadedLocation)
        loader->_lastLoadedLocation.emplace(loader->StartLocation, "_startLocationForLocationLoader");
    return *loader->_lastLoadedLocation;
}

std::string LocationLoader::CurrentLocation() {
    return LastLoadedLocation().Value();
}

Ref<LocationLogic> LocationLoader::CurrentLocationLogic() {
    return Instance() ? Instance()->_currentLocationLogic : nullptr;
}

}  // namespace Gameplay
