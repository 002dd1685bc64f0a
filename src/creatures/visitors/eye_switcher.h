/*
 * Keeps a creature's pairs of eyes exclusive: each public call names one pair, and a shared helper
 * switches that one on and the others off, whichever was shown before.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// Shows one of a creature's four pairs of eyes.
class EyeSwitcher : public Component {
public:
    // All four must be assigned, since every switch touches each of them.
    Ref<SceneObject> DefaultEyes;
    Ref<SceneObject> JoyEyes;
    Ref<SceneObject> FrightEyes;
    Ref<SceneObject> DeadEyes;

    void EnableDefaultEyes() const { ShowOnly(DefaultEyes); }
    void EnableJoyEyes() const { ShowOnly(JoyEyes); }
    void EnableFrightEyes() const { ShowOnly(FrightEyes); }
    void EnableDeadEyes() const { ShowOnly(DeadEyes); }

private:
    void ShowOnly(const SceneObject* wanted) const {
        for (const auto& eyes : {DefaultEyes, JoyEyes, FrightEyes, DeadEyes}) eyes->SetActive(eyes == wanted);
    }
};

}  // namespace Gameplay
