#pragma once

#include "content/game.h"
#include "creatures/hero/hero.h"
#include "engine/assets/assets.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"
#include "locations/location_loader.h"
#include "locations/location_logic.h"
#include "locations/rooms/room_component_holders.h"
#include "support/run_test.h"

namespace Testing {

/// A test on the shipped game. Unlike the playtester it may write game state, to get straight to its subject.
class GameTest : public RunTest {
protected:
    /// Starts the game on the device's save, and plays until the splash has gone. The policies count as accepted,
    /// and no interstitial interrupts.
    void StartNewPlayer() {
        RestartRun();
        for (const char* key : {"PrivacyPolicyAccepted", "TermOfServiceAccepted"}) Engine::Prefs().SetInt(key, 1);
        Engine::Assets::Override("AdsData.json",
                                 R"({"InterstitialFirstTimer": 1e9, "InterstitialAfterRewardTimer": 1e9})");
        Content::StartGame();
        Frames(3);
        WaitForLocation();
    }

    /// The same with the tutorial passed, and with the given paths ("Location1/Nursery") bought earlier.
    void StartGame(const std::vector<std::string>& bought = {}) {
        Engine::Prefs().SetInt("TutorPass", 1);
        for (std::string path : bought) {
            std::erase(path, '/');
            Engine::Prefs().SetInt(path + "isBuyed", 1);
        }
        StartNewPlayer();
    }

    void TravelTo(const std::string& locationId) {
        Gameplay::LocationLoader::Load(locationId, false, false, false);
        WaitForLocation();
    }

    /// As if its last instalment had just been paid.
    static void Buy(const std::string& path) { Gameplay::Id::FromPath(path).Data()->IsBought.SetValue(true); }
    static void PutHeroAt(const Engine::Vec3& point) { TheHero().Object().SetPosition(point); }

    static Gameplay::Hero& TheHero() { return *Utils::Locator::Hero(); }
    static Gameplay::LocationLogic& Location() { return *Utils::Locator::LocationLogic(); }
    static Gameplay::BaseRoomComponentHolder& Room(std::size_t index) { return *Location().Rooms().at(index); }
    static Utils::UIManager& Windows() { return *Utils::Locator::UIManager(); }
    static Utils::MoneyProperty& Money() { return Gameplay::PlayerSaves::I().Money; }

private:
    void WaitForLocation() {
        ASSERT_TRUE(PlayUntil([] { return !Gameplay::LocationLoader::Instance()->IsLoading(); }));
    }
};

}  // namespace Testing
