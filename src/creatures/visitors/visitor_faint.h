#pragma once

#include "creatures/hero/wake_up_zone.h"

namespace Gameplay {

class EyeSwitcher;

/// A visitor lying on the floor until the hero empties a bucket over it.
class VisitorFaint : public WakeUpZone {
public:
    Event<> OnFaintEvent;
    Event<> OnStandUpEvent;

    Ref<Gameplay::EyeSwitcher> EyeSwitcher;

    void Fainting();

private:
    void StrikePose(Hero& hero) override;
    void WakeUp() override;
};

}  // namespace Gameplay
