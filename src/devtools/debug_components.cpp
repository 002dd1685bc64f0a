/*
 * Developer helpers that jump to a location, scale time, add money on a click and turn the camera
 * when an object enters or leaves a trigger. They share no state with one another.
 */
#include "devtools/debug_components.h"

#include "engine/core/time.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"
#include "locations/location_loader.h"
#include "ui/pointers/tutor_arrow.h"

namespace Utils {
namespace {

constexpr float UsualPhysicsStep = 0.02f;

}  // namespace

void DebugLocationLoader::UploadTheSelectedLocation() {
    LocationLoader::Load(LocationId, /*isTpHeroToElevator=*/true, /*verification=*/false, /*awakeLoading=*/false);
    if (const auto arrow = Locator::TutorArrow()) arrow->RemoveAllTargets();
}

void DebugTimeScaleChanger::SetTimeScale(float scale) {
    Time::SetScale(scale);
    // At a scale of 2 the step becomes 0.04, which keeps 50 steps per real second.
    if (scale > 0) Time::SetFixedDelta(UsualPhysicsStep * scale);
}

}  // namespace Utils

namespace InnerDebug {

void CheatMoney::FirstFrame() {
    Button->OnClick.Add(this, [this] { PlayerSaves::I().Money.Add(Value); });
}

}  // namespace InnerDebug

namespace Gameplay {

void CameraTestScript::TurnCamera(const Collider& other, Gameplay::CameraLocation side) const {
    CameraRotator* rotator = CameraRotator::Instance();
    // Objects on layers outside HeroMask pass through without turning the camera.
    if (rotator && HeroMask.Contains(other.Object().Layer)) rotator->SetCameraLocation(side);
}

}  // namespace Gameplay
