/*
 * Ties the state of a busy hero to an object's lifetime: the constructor locks the input in the
 * owner's name, switches the pose on and shows an empty bar, and the destructor takes these back.
 * In between, the routine that holds the object fills the bar and can draw the hero closer.
 */
#include "creatures/hero/hero_chore.h"

#include "creatures/hero/hero.h"
#include "ui/bars/progress_bars.h"
#include "ui/input/input_manager.h"

namespace Gameplay {
namespace {

constexpr float PullShare = 0.1f;

}  // namespace

HeroChore::HeroChore(const Component& owner, Hero& hero, Pose pose)
    : _owner(owner), _hero(hero), _input(InputManager::Instance()), _pose(pose) {
    _input->Locker.Lock(owner);
    SetPosed(true);
    ShowProgress(0);
    hero.PlaceVisitorProgressBar->SetActive(true);
}

HeroChore::~HeroChore() {
    // The locker itself frees an owner that has been destroyed.
    if (_input && _owner) _input->Locker.UnLock(*_owner);
    // The hero can be gone before the chore ends. The input is already unlocked by then, and only
    // the hero's own state is skipped.
    if (!_hero) return;
    SetPosed(false);
    ShowProgress(1);
    _hero->PlaceVisitorProgressBar->SetActive(false);
}

void HeroChore::ShowProgress(float share) const {
    _hero->PlaceVisitorProgressBar->SetProgress(share);
}

void HeroChore::PullHeroTowards(const Vec3& point) const {
    const Vec3 position = _hero->Object().Position();
    // The hero keeps its own height, and each call covers a tenth of what is left: 10 units away
    // it moves 1, then 0.9.
    _hero->Object().SetPosition(Lerp(position, {point.x, position.y, point.z}, PullShare));
}

void HeroChore::SetPosed(bool isPosed) const {
    if (_pose == Pose::Cleaning) _hero->SetCleaningAnimActive(isPosed);
    if (_pose == Pose::Repairing) _hero->SetRepairingAnimActive(isPosed);
}

}  // namespace Gameplay
