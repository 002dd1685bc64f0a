#pragma once

#include "engine/particles/particle_system.h"
#include "foundation/namespaces.h"

namespace Content {

/// A particle system on a child of its own, which waits for `Play`.
ParticleSystem& AddEffect(SceneObject& parent, Emitter emitter, const Vec3& position = {});
/// One that plays whenever its object is switched on.
ParticleSystem& AddRunningEffect(SceneObject& parent, Emitter emitter, const Vec3& position = {});
/// The same, switched off: for the rules that show an effect by activating its object.
SceneObject& AddHiddenEffect(SceneObject& parent, Emitter emitter, const Vec3& position = {});

/// The game's particle recipes. Those that have a direction send along their object's +z.
namespace Effects {

// One burst for each `Play`.
Emitter Poof(float size = 1);
Emitter Confetti(float size = 1);
Emitter Sparkles(float size = 1);
Emitter Splinters();
Emitter Splash();
Emitter MuzzleFlash();
Emitter Ghost();

// Until they are stopped.
Emitter FootDust();
Emitter WheelMarks();
Emitter DizzyStars();
Emitter Snores();
Emitter SoundWaves(Color colour);
Emitter SoapBubbles();
Emitter Fog(Color colour, float radius);
Emitter Embers(Color colour, float radius);
Emitter Flames(Color colour);
Emitter Lightning();
/// Throws an emoji into the air, again and again.
Emitter Fountain(const char* emoji, float gravity = 0);

}  // namespace Effects
}  // namespace Content
