#pragma once

#include "engine/scene/scenes.h"
#include "foundation/namespaces.h"

namespace Utils {

/// Switches its object off a fixed time after it was switched on.
class DisableAfterDelay : public Component {
public:
    float DisableDelay = 2;

private:
    void Enabled() override {
        StopAllRoutines();
        After(Seconds(DisableDelay), {this, [this] { Object().SetActive(false); }});
    }
};

/// Lets its object survive scene loads.
class KeepAcrossScenes : public Component {
    void Created() override { Scenes::KeepAcrossLoads(Object()); }
};

/// Tells when all the other components of its tree have started.
class HighExecutionLevel : public Component {
public:
    Event<> OnAwakeExecute;
    Event<> OnStartExecute;

private:
    void Created() override { OnAwakeExecute(); }
    void FirstFrame() override { OnStartExecute(); }
    bool StartsLast() const override { return true; }
};

}  // namespace Utils
