#pragma once

#include "engine/canvas/graphics.h"
#include "engine/core/event.h"
#include "foundation/namespaces.h"

namespace Utils {

/// Writes the frame rate on the debug layer.
class Fps : public Component {
public:
    int FontSize = 20;

    std::string Text() const;

private:
    void Enabled() override;
    void Disabled() override;
    Routine Measure();

    RoutineHandle _measuring;
    float _count = 0;
};

/// Shows the version in a debug build, and destroys its object in any other.
class VersionShower : public Component {
public:
    Ref<Label> VersionText;

private:
    void Created() override;
};

}  // namespace Utils

namespace Common {

/// The switch of the frame read-out, which every run starts with on.
class FpsCounter : public Component {
public:
    static constexpr const char* ShowFpsCounterKey = "showFpsCounterKey";

    Ref<SceneObject> Readout;

    bool IsShow() const { return _isShow; }
    void SetActiveFpsCounter(bool isShown);

private:
    bool _isShow = true;
};

}  // namespace Common
