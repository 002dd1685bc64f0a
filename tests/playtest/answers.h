#pragma once

#include "engine/core/random.h"
#include "engine/run.h"
#include "playtest/estate.h"
#include "playtest/finger.h"

namespace Gameplay {
class ImprovementsWindow;
class RoomUpgradePropsWindow;
class TravelAndIncomeWindow;
}  // namespace Gameplay

namespace Playtest {

/// An advertisement, a prompt or a window is waiting for a tap.
bool IsAskingSomething(const Surroundings& around);

/// The part of the player that presses buttons.
class Answers {
public:
    Answers(const Surroundings& around, const Estate& estate, Finger& finger, bool takesOffers)
        : _around(around), _estate(estate), _finger(finger), _takesOffers(takesOffers) {}

    /// Once before every frame. True while the player's attention is on the screen, and not on the hero.
    bool Act();
    /// How long the player has been looking at a question without finding anything to tap.
    float SecondsReading() const { return _secondsReading; }

private:
    /// Each of these says whether it has tapped something.
    bool AnswerAnything();
    bool AnswerWindow(BaseWindow& window);
    bool ChooseProp(const RoomUpgradePropsWindow& window);
    bool BuyImprovement(const ImprovementsWindow& window);
    bool UseTravelWindow(const TravelAndIncomeWindow& window);
    bool CollectQuest();
    bool TakeReward(const Component* withAdvertisement, const Component* plain);
    bool Close(const BaseWindow& window);
    bool UseHeadsUpDisplay();

    bool WantsAdvertisement() const;

    const Surroundings& _around;
    const Estate& _estate;
    Finger& _finger;
    bool _takesOffers;
    /// Apart from the game's own, so that a choice does not change what the game draws next.
    RandomSource _whim{Run::Current().Setup().Seed};
    float _secondsReading = 0;
};

}  // namespace Playtest
