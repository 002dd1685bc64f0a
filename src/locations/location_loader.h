#pragma once

#include <optional>

#include "engine/tweens/tween.h"
#include "foundation/data/persistent_property.h"
#include "foundation/singleton.h"

namespace Gameplay {

class LocationLogic;
struct LocationDef;

/// Replaces the current location by another, behind the splash screen. Every run begins in the start location.
class LocationLoader : public Singleton<LocationLoader> {
public:
    /// The new location has started, and the hero stands in it.
    static inline RunStatic<Event<>> OnLocationLoad;
    /// The current location is about to be replaced.
    static inline RunStatic<Event<>> OnLocationDestroy;

    std::string StartLocation;
    Ref<CanvasGroup> SplashScreen;
    float MinTimeSplashScreen = 1;
    float TimeFade = 0.25f;

    /// With `verification`, a location that is not bought is refused. A refused or unknown one changes nothing.
    static void Load(const std::string& locationId, bool isTpHeroToElevator, bool verification, bool awakeLoading);
    static void LoadWithoutSplashScreen(const std::string& locationId);
    static void EnableSplashScreen();
    static void DisableSplashScreen(Action<> onHidden = {});

    static StringPersistentProperty& LastLoadedLocation();
    static std::string CurrentLocation();
    static Ref<LocationLogic> CurrentLocationLogic();
    static bool AwakeLoading() { return Instance()->_awakeLoading; }
    /// From the start of a load until input comes back.
    bool IsLoading() const { return _isLoading; }

private:
    void Created() override;
    void BeginLoading(const std::string& locationId);
    void Replace(const LocationDef& def, bool toElevator, Action<> onStarted);
    void HoldSplash();
    void EndLoading();

    std::optional<StringPersistentProperty> _lastLoadedLocation;
    Ref<LocationLogic> _currentLocationLogic;
    Tween _hold;
    bool _awakeLoading = false;
    bool _isLoading = false;
};

}  // namespace Gameplay
