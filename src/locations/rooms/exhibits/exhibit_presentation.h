#pragma once

#include "ui/windows/base_window.h"

namespace Gameplay {

class ExhibitLogic;
class ExhibitModel;

class ExhibitComponentsHolder : public Component {
public:
    Ref<Gameplay::ExhibitLogic> ExhibitLogic;
    Ref<Gameplay::ExhibitModel> ExhibitModel;
};

/// Presents an exhibit that has just been bought: an effect, the camera, and its name.
class ExhibitShower : public Component {
public:
    Ref<Gameplay::ExhibitModel> ExhibitModel;
    Ref<Gameplay::ExhibitLogic> ExhibitLogic;
    Ref<SceneObject> CameraLookPoint;
    /// Optional.
    Ref<ParticleSystem> BuyParticle;
    float CameraShowTime = 1;
    float TextShowTime = 1;
    float ShowDistance = 15;

private:
    void Created() override;
    Routine Present();
};

class ExhibitVFX : public Component {
public:
    Ref<Gameplay::ExhibitLogic> ExhibitLogic;
    Ref<ParticleSystem> BreakParticle;
    Ref<ParticleSystem> FixParticle;

private:
    void Created() override;
};

/// Names the new exhibit for a moment.
class ExhibitBoughtWindow : public BaseWindow {
public:
    Ref<Label> Text;

    using BaseWindow::Open;
    void Open(std::string exhibitName, float showTime);
};

}  // namespace Gameplay
