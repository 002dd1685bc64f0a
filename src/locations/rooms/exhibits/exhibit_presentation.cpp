/*
 * Shows the player what happens to an exhibit, driven by the events of its logic and model. A
 * purchase starts a routine that waits, then sets off the effect, the camera and the name window
 * together.
 */
#include "locations/rooms/exhibits/exhibit_presentation.h"

#include "engine/particles/particle_system.h"
#include "foundation/locator.h"
#include "locations/camera/camera_show_target.h"
#include "locations/rooms/exhibits/exhibit_logic.h"
#include "locations/rooms/exhibits/exhibit_model.h"

namespace Gameplay {

void ExhibitShower::Created() {
    ExhibitModel->OnBuyExhibitEvent.Add(this, [this] { StartRoutine(Present()); });
}

Routine ExhibitShower::Present() {
    co_await Seconds(ExhibitLogic->EnableDelay);
    if (BuyParticle) BuyParticle->Play();
    CameraShowTarget::Instance()->AddTargetForShowWithRotation(*CameraLookPoint, CameraShowTime, ShowDistance);
    Locator::UIManager()->ExhibitBoughtWindow->Open(ExhibitModel->ExhibitName(), TextShowTime);
}

void ExhibitVFX::Created() {
    ExhibitLogic->OnBreakExhibitEvent.Add(BreakParticle, &ParticleSystem::Play);
    ExhibitLogic->OnFixExhibitEvent.Add(FixParticle, &ParticleSystem::Play);
}

void ExhibitBoughtWindow::Open(std::string exhibitName, float showTime) {
    // This is the base window's overload. It stays visible here only through the using declaration
    // in the class, as the two-argument one would hide it.
    Open();
    Text->Text = std::move(exhibitName);
    After(Seconds(showTime), {this, &BaseWindow::Close});
}

}  // namespace Gameplay
