#pragma once

#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Pemberlith {
class GUID;
}

namespace Gameplay {

/// An actor's looks: the costumes to choose from, and the stronger models of levels 2 and 3.
class ActorUpgrade : public Component {
public:
    /// One for each of `ActorBaseModels`.
    std::vector<Sprite> ActorIcons;
    std::vector<Ref<SceneObject>> ActorBaseModels;
    std::vector<Ref<SceneObject>> ActorUpgradeModels;
    /// Optional.
    Ref<ParticleSystem> UpgradeParticle;
    /// The key of the chosen costume.
    Ref<GUID> Identifier;

    void SetActorModelByIndex(int index);
    void SetActorModelByLevel(int level);

private:
    void Created() override;

    void ShowOnly(const SceneObject* model);

    bool _hasLook = false;
};

}  // namespace Gameplay
