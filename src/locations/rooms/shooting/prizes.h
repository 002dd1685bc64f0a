#pragma once

#include "creatures/stacking/stack_item.h"
#include "engine/scene/template.h"

namespace Gameplay {

class RoomUpgrades;
class Visitor;

class Present : public StackItem {};

/// Pops onto a visitor's face.
class FaceMask : public Component {
public:
    Ref<ParticleSystem> Poof;
    Ref<SceneObject> Model;

private:
    void FirstFrame() override;
};

class ShootingAssistant : public Component {
public:
    Ref<Engine::Animator> Animator;

    void Celebrate(bool value);
};

/// Hands out the shooting room's prizes; a fully upgraded room has finer ones.
class PresentGiver : public Component {
public:
    Ref<RoomUpgrades> Upgrades;
    Ref<SceneObject> SpawnPoint;
    /// Optional.
    Ref<ParticleSystem> SpawnParticle;
    std::vector<Template> MaskPrefabsLVL1;
    std::vector<Template> MaskPrefabsLVL3;
    std::vector<Template> PresentPrefabsLVL1;
    std::vector<Template> PresentPrefabsLVL3;
    float ScaleTime = 0.3f;

    int CurrentRoomLevel() const;
    /// With its list for the room's level empty, the visitor goes without.
    void GivePresent(Visitor& visitor);
    void PutMask(Visitor& visitor);

private:
    /// None, and an error, when the list for the room's level is empty.
    Template ChoosePrize(const std::vector<Template>& levelOne, const std::vector<Template>& levelThree,
                         std::string_view kind) const;
};

}  // namespace Gameplay
