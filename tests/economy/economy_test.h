/*
 * Gives the economy tests their shared moves: finding a paying spot, walking the hero onto and off
 * it, tapping buttons and sitting through a rewarded advertisement. Taps go through the pointer at
 * the button's position, and time passes through Play. An ASSERT that fails in a helper ends only
 * that helper, and the test goes on after it.
 */
#pragma once

#include <gmock/gmock.h>

#include "economy/money_takers/money_taker_logic.h"
#include "economy/money_takers/upgrade_money_taker.h"
#include "economy/upgrades/room_exhibits_upgrade.h"
#include "economy/upgrades/room_upgrade_props_window.h"
#include "engine/input/pointer.h"
#include "locations/rooms/room_model.h"
#include "services/ads/local_mediation.h"
#include "services/ads/my_ads_manager.h"
#include "support/game_test.h"

namespace Gameplay {

enum class Viewing { Whole, ClosedEarly };

/// The shipped game, with the moves that spending and earning are tested by.
class EconomyTest : public Testing::GameTest {
protected:
    static inline const std::string Nursery = "Location1/Nursery";

    // Compares definitions rather than spot names, and searches inactive spots too. A path that no
    // spot sells throws, so a misspelt one cannot pass unnoticed.
    static MoneyTakerLogic& SpotSelling(const std::string& path) {
        for (MoneyTakerLogic* spot : Scenes::FindAll<MoneyTakerLogic>(Include::Inactive)) {
            if (spot->Sold.Def() == Id::FromPath(path).Def()) return *spot;
        }
        throw std::invalid_argument("no spot sells " + path);
    }

    static UpgradeMoneyTaker& ExhibitsSpot(std::size_t room = 0) {
        return *Room(room).Object().GetInChildren<RoomExhibitsUpgrade>(Include::Inactive)->MoneyTaker;
    }

    static RoomUpgradePropsWindow& PropsWindow() { return *Windows().RoomUpgradePropsWindow; }

    void StandOn(const Component& place, double seconds) {
        PutHeroAt(place.Object().Position());
        Play(seconds);
    }

    void StepOff() {
        PutHeroAt(Location().HallPoint->Position());
        Play(0.5);
    }

    /// Stands on the spot until its window has opened and grown.
    void PayForChoice(const PaySpot& spot) {
        StandOn(spot, 0);
        ASSERT_TRUE(PlayUntil([] { return PropsWindow().IsOpen(); }, 8));
        Play(0.4);
    }

    void Tap(const Component& button) {
        Pointer::Press(Vec2(button.Object().Position()));
        Pointer::Release();
        Frames(2);
    }

    /// Taps a button that asks for a rewarded advertisement, and returns to the game after it.
    void TapForAdvertisement(const Component& button, Viewing viewing) {
        ASSERT_TRUE(PlayUntil(&MyAdsManager::IsRewardedLoaded));
        const FullScreenAd& ad = *Scenes::Find<LocalMediation>()->RewardedView;
        Tap(button);
        ASSERT_TRUE(ad.IsShowing());
        // Whole stays half a second past the advertisement's own length, ClosedEarly leaves after
        // one second; both then use the same close button.
        Play(viewing == Viewing::Whole ? ad.Duration + 0.5 : 1);
        Tap(*ad.CloseButton);
        Play(0.5);
    }

    void TapRow(std::size_t row) { Tap(*PropsWindow().ConstructedWidgets().at(row)->GetButton); }

    /// The funnel steps reported so far that contain `part`.
    std::vector<std::string> Funnel(std::string_view part) const {
        constexpr std::string_view Mark = "Funnel: </b></color>";
        std::vector<std::string> steps;
        for (const std::string& line : Logged.Infos) {
            const std::size_t at = line.find(Mark);
            // The search for part begins at the mark, so text before it cannot match, and the mark
            // is cut from what is returned.
            if (at != line.npos && line.find(part, at) != line.npos) steps.push_back(line.substr(at + Mark.size()));
        }
        return steps;
    }
};

}  // namespace Gameplay
