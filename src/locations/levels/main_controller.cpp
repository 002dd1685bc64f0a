/*
 * Runs the loop of play by answering events. FirstFrame wires the buttons and the level manager's
 * events once, then asks for the first level. LevelLoaded brings up the game window, and a win or
 * loss goes through ShowResult, which swaps that window for a result panel. From there NextLevel
 * or RestartGame hands LoadLevel to the ad manager as a callback. _progress ties the progress bar
 * to one level and is dropped on a result or a restart.
 */
#include "locations/levels/main_controller.h"

#include "economy/money/money_handler.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "foundation/vibration.h"
#include "services/ads/my_ads_manager.h"
#include "services/analytics/my_analytics_manager.h"
#include "services/prompts/rate_us.h"

namespace Gameplay {
namespace {

constexpr int FrameRate = 60;

void SetShown(FadingPanel& screen, bool isShown) {
    screen.Enable(isShown, FadingPanel::Own, FadingPanel::Own);
}

}  // namespace

void MainController::Created() {
    Time::SetTargetFrameRate(FrameRate);
}

void MainController::FirstFrame() {
    SceneUI->GameWindow->RestartButton->OnClick.Add(this, &MainController::RestartGameInGame);
    SceneUI->VictoryWindow->ContinueButton->OnClick.Add(this, &MainController::NextLevel);
    SceneUI->LosingWindow->RestartButton->OnClick.Add(this, &MainController::RestartGameFailedScreen);
    // Subscribed before the LoadLevel call below, so that a level which loads at once still
    // reaches LevelLoaded.
    LevelManagerBase& manager = *LevelManagerController->Current();
    manager.OnLevelLoaded.Add(this, &MainController::LevelLoaded);
    manager.OnLevelCompleted.Add(this, &MainController::LevelCompleted);
    manager.OnLevelNotPassed.Add(this, &MainController::LevelNotPassed);
    LoadLevel();
}

void MainController::LoadLevel() {
    LevelManagerController->Current()->LoadLevel();
}

void MainController::StartLevel() {
    SceneUI->GameWindow->HideLevelTextAfterDelay();
    CurrentLevel()->StartGameProcess();
}

void MainController::NextLevel() {
    MoneyHandler::SaveMoneyData();
    MyAdsManager::InterstitialShow({this, &MainController::LoadLevel}, "Next Level");
}

void MainController::RestartGameInGame() {
    if (CurrentLevel() && CurrentLevel()->LevelStarted) RestartGame(true);
}

void MainController::RestartGame(bool fromGameScreen) {
    // A restart in mid-level has not been through ShowResult, so the bar's subscription is still
    // live and has to be dropped here.
    _progress.Dispose();
    SetShown(*SceneUI->LosingWindow, false);
    MoneyHandler::SaveMoneyData();
    MyAnalyticsManager::LevelRestart(fromGameScreen);
    MyAdsManager::InterstitialShow({this, &MainController::LoadLevel}, "Restart");
}

void MainController::LevelLoaded() {
    FireworksParticleSystem->Stop();
    FireworksParticleSystem->Object().SetActive(false);
    _progress = CurrentLevel()->OnProgressUpdated.Add(SceneUI->GameWindow, &GameWindow::UpdateProgressBar);
    // The victory panel stays up from the win until the next level is in, whereas RestartGame
    // hides the losing panel before the ad call.
    SetShown(*SceneUI->VictoryWindow, false);
    SceneUI->GameWindow->Enable(true, 0, 0);
}

void MainController::LevelCompleted() {
    // LevelLoaded switched the object off, so it has to come on again before the effect is played.
    FireworksParticleSystem->Object().SetActive(true);
    if (!FireworksParticleSystem->IsPlaying()) FireworksParticleSystem->Play();
    ShowResult(*SceneUI->VictoryWindow);
    RateUsManager::IncreaseNumberOfSessions();
    MyVibration::Haptic(MyHapticTypes::Selection);
    MyAnalyticsManager::LevelWin(0);
}

void MainController::LevelNotPassed() {
    ShowResult(*SceneUI->LosingWindow);
    MyVibration::Haptic(MyHapticTypes::Selection);
    MyAnalyticsManager::LevelFailed(0, 0);
}

void MainController::ShowResult(FadingPanel& screen) {
    _progress.Dispose();
    SceneUI->GameWindow->Enable(false, 0, 0);
    SetShown(screen, true);
}

}  // namespace Gameplay
