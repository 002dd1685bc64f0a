#pragma once

#include <string_view>
#include <vector>

#include "locations/rooms/scarecrows/exhibit_scarecrow.h"

// The scares that switch something on: an animation, an effect or a second look.
namespace Gameplay {

class AnimatorsScarecrow : public ExhibitScarecrow {
public:
    static constexpr std::string_view IsScareKey = "is-scare";

    /// An entry may be empty.
    std::vector<Ref<Animator>> Animators;

protected:
    void Scare() override { SetScaring(true); }
    void Calm() override { SetScaring(false); }

private:
    void SetScaring(bool isScaring);
};

class AnimatorsAndParticlesScarecrow : public AnimatorsScarecrow {
public:
    /// Those that are switched off are left alone.
    std::vector<Ref<ParticleSystem>> ParticleSystems;
    float AdditionalStopParticlesDelay = 0;

private:
    void Scare() override;
    void Calm() override;
    void StopParticles();
};

/// Flips its targets on or off, and back again a while after the latest scare.
class EnableDisableScarecrow : public ExhibitScarecrow {
public:
    std::vector<Ref<SceneObject>> Targets;
    float DisableDelay = 5;

private:
    void Scare() override;
    void FlipTargets();

    RoutineHandle _restore;
};

class ParticleScarecrow : public ExhibitScarecrow {
public:
    /// Optional.
    Ref<SceneObject> Particle;
    bool IsDisableParticle = true;

private:
    void Scare() override;
    void Calm() override;
};

}  // namespace Gameplay
