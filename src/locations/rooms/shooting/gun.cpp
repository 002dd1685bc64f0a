/*
 * Plays a gun's shot: the effects start, and the model kicks away from the rotation stored in
 * Created and back.
 */
#include "locations/rooms/shooting/gun.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace Gameplay {

void Gun::Created() {
    _defaultRotation = Model->LocalRotation();
}

void Gun::Shoot() {
    VFXShoot->Play();
    VFXHit->Play();
    // With the default times a recoil takes 0.25 seconds. A shot within that time starts again
    // from rest, so that tilts do not add up.
    Tweens::Kill(*Model);
    Model->SetLocalRotation(_defaultRotation);
    Tweens::NewSequence(*Model)
        .Append(Tweens::LocalRotate(*Model, _defaultRotation * Euler(0, 0, RecoilAmplitude), RecoilTime))
        .Append(Tweens::LocalRotate(*Model, _defaultRotation, RollbackTime));
}

}  // namespace Gameplay
