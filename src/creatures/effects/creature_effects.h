#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {
class Actor;
class VisitorFaint;
}  // namespace Gameplay

namespace VFX {

/// Stars over a fainted visitor.
class FaintVFX : public Component {
public:
    Ref<VisitorFaint> Faint;
    Ref<ParticleSystem> StarsStunnedVFX;

private:
    void Created() override;
};

/// Snores over a sleeping actor.
class SleepParticle : public Component {
public:
    Ref<Gameplay::Actor> Actor;
    /// Optional.
    Ref<ParticleSystem> Particles;

private:
    void Created() override;
};

/// Plays a tool's effect a moment after each time that the tool comes out.
class ToolVFX : public Component {
public:
    Ref<ParticleSystem> Particles;
    /// In real seconds.
    float Delay = 0;

private:
    void Enabled() override;
};

/// The water.
class BucketVFX : public ToolVFX {};
/// The sound waves.
class MegaphoneVFX : public ToolVFX {};

}  // namespace VFX

namespace Visual {

/// Lines new wheel marks up with the vehicle's heading.
class WheelMarksParticle : public Component {
public:
    Ref<ParticleSystem> Marks;
    Ref<SceneObject> ParentTransform;

private:
    void Frame() override;
};

}  // namespace Visual
