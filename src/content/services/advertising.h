#pragma once

#include "engine/scene/template.h"
#include "services/ads/local_mediation.h"
#include "services/ads/my_ads_manager.h"

namespace Content {

/// The manager, its adapter, and the game's own mediation service with its three kinds of advertisement.
LocalMediation& AddAdvertising(SceneObject& parent, const AdsData& settings);

/// Three ways to announce an interstitial; a scene places one.
Template ContinuousAlert();
Template PausingAlert();
Template FillingAlert();

}  // namespace Content
