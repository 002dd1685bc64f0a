#pragma once

#include "playtest/answers.h"
#include "playtest/errands.h"
#include "playtest/walker.h"

namespace Playtest {

/// Plays one run as a sensible person would. It reads whatever it likes, and acts only by touching the screen.
class Player {
public:
    Player(const Surroundings& around, const Estate& estate, bool takesOffers);

    /// Once before every frame.
    void Act();
    void Rest() { _finger.Lift(); }
    /// What the player is about, in a few words.
    const std::string& Doing() const { return _errand.Name; }
    /// How long the hero has been on the way to the present target.
    float SecondsWalking() const { return _secondsWalking; }
    float SecondsReading() const { return _answers.SecondsReading(); }

private:
    bool IsErrandOver() const;
    void BeginErrand();
    void RunErrand();

    const Surroundings& _around;
    Finger _finger;
    Walker _walker{_finger};
    Answers _answers;
    Planner _planner;
    Errand _errand;
    std::optional<Vec3> _stepAside;
    float _secondsWalking = 0;
    float _secondsWaiting = 0;
};

}  // namespace Playtest
