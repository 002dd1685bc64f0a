#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// A toy rifle on the shooting room's counter.
class Gun : public Component {
public:
    Ref<ParticleSystem> VFXShoot;
    Ref<ParticleSystem> VFXHit;
    /// Its barrel lies along x: the recoil rolls it about z.
    Ref<SceneObject> Model;
    float RecoilTime = 0.1f;
    float RollbackTime = 0.15f;
    float RecoilAmplitude = 10;

    void Shoot();

private:
    void Created() override;

    Quat _defaultRotation;
};

/// Where one visitor stands to shoot, and which way it faces.
class ShootingPoint : public Component {
public:
    Ref<Gameplay::Gun> Gun;

    SceneObject& VisitorShootPoint() const { return Object(); }
};

}  // namespace Gameplay
