/*
 * Drives the whole game frame by frame and checks it after each step. A frame is a touch, a step
 * of the run and a watch, in that order, so the watches see the outcome of the latest touch. What
 * belongs to one run lives in a sitting that a restart replaces, while the estate, the money
 * watch, the errors and the clocks carry on across restarts.
 */
#include "playtest/playthrough.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/game.h"
#include "engine/core/time.h"
#include "foundation/locator.h"
#include "support/fake_device.h"

namespace Playtest {
namespace {

constexpr double LongestWalk = 60;
constexpr double LongestQuestion = 20;
constexpr double LongestDrySpell = 15 * 60;

/// FNV-1a, which gives the same on every machine.
void Mix(std::uint64_t& hash, std::string_view text) {
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
}

}  // namespace

std::uint64_t ChecksumOf(const KeyValueStore& store) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const auto& [key, entry] : store.All()) {
        // The separators keep neighbours apart: without them "ab" with "c" would mix the same
        // bytes as "a" with "bc".
        std::visit([&, &key = key](const auto& value) { Mix(hash, fmt::format("{}={};", key, value)); }, entry.Held);
    }
    return hash;
}

/// From one start of the game to its end.
struct Playthrough::Sitting {
    Sitting(const RunSetup& setup, const Estate& estate, bool takesOffers)
        : Game(setup), Person(Around, estate, takesOffers) {}

    // Members are destroyed in reverse order, so the run goes last, after everything that refers
    // to its scene.
    Run Game;
    Surroundings Around;
    Player Person;
    StuckWatch Stuck;
};

Playthrough::Playthrough(Testing::FakeDevice& device, const PlaythroughSetup& setup)
    : _device(device), _setup(setup), _monkey(setup.Seed) {
    Restart();
}

// Defined here because the unique pointer can only delete a sitting where its type is complete.
Playthrough::~Playthrough() = default;

void Playthrough::PlayFrame() {
    Touch();
    Step();
    Watch();
}

void Playthrough::Touch() {
    // Undoes the short sight that `Rest` leaves behind.
    _sitting->Around.Sight = INFINITY;
    if (_realSeconds >= _setup.MonkeySeconds) return _sitting->Person.Act();
    _monkey.Act();
    // The monkey's time does not count towards a dry spell or the longest wait.
    _lastPurchaseTime = _gameSeconds;
}

void Playthrough::Rest() {
    // Hours of banknotes take long to list, and only those at the hero's feet can be picked up.
    _sitting->Around.Sight = 5;
    _sitting->Person.Rest();
    _lastPurchaseTime = _gameSeconds;
}

void Playthrough::Step() {
    _device.PassSeconds(FrameTime);
    _sitting->Game.Step(FrameTime);
    _realSeconds += FrameTime;
    // Game time follows the run's own clock, which can differ from the fixed frame time, for
    // instance during a pause.
    _gameSeconds += Time::Delta();
}

void Playthrough::Watch() {
    // Comes before the readiness check, so errors logged while a location loads also end the
    // playthrough.
    if (!_errors.empty()) throw BrokenWatch("logged: " + _errors.front());
    Surroundings& around = _sitting->Around;
    around.Look();
    if (!around.IsReady()) return;
    _money.CheckIncome(around);
    _sitting->Stuck.Check(around);
    if (around.IsFresh() || _money.HasSpentSinceCheck()) TakeStock();
    if (around.IsFresh()) CheckProgress();
}

void Playthrough::Restart() {
    // The old run must be gone before the next is built; plain assignment would construct the new
    // one first.
    _sitting.reset();
    // Each start gets its own seed: with seed 1 they are 1, 1001, 2001 and so on.
    const RunSetup setup{.Seed = _setup.Seed + 1000 * _starts++, .Log = this, .Machine = &_device};
    _sitting = std::make_unique<Sitting>(setup, _estate, _setup.TakesOffers);
    Content::StartGame();
    _money.Begin();
}

bool Playthrough::HasReached(const std::string& goal) const {
    if (!Around().IsReady()) return false;
    if (goal == "tutorial") return Locator::IsTutorPassed().Value();
    return goal == "complete" ? _estate.IsComplete() : _estate.IsFinished(goal);
}

std::uint64_t Playthrough::Checksum() const {
    std::uint64_t hash = ChecksumOf(_device.Store());
    if (Around().IsReady()) Mix(hash, fmt::format("{} {}", HeroPosition().x, HeroPosition().z));
    return hash;
}

const Surroundings& Playthrough::Around() const {
    return _sitting->Around;
}

const std::string& Playthrough::Doing() const {
    return _sitting->Person.Doing();
}

void Playthrough::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) _errors.emplace_back(message);
}

void Playthrough::TakeStock() {
    for (const Possession& purchase : _estate.Survey(Around())) {
        // The exchange restarts the wait at each purchase, so a second one found in the same
        // survey adds a wait of 0.
        _longestWait = std::max(_longestWait, _gameSeconds - std::exchange(_lastPurchaseTime, _gameSeconds));
        OnPurchase(purchase);
    }
    _money.CheckSpending(_estate);
}

void Playthrough::CheckProgress() {
    if (_sitting->Person.SecondsWalking() > LongestWalk) {
        const Vec3 at = HeroPosition();
        throw BrokenWatch(fmt::format("the hero does not get past ({:.1f}, {:.1f})", at.x, at.z));
    }
    if (_sitting->Person.SecondsReading() > LongestQuestion) throw BrokenWatch("the screen cannot be answered");
    if (_gameSeconds > _lastPurchaseTime + LongestDrySpell && !_estate.IsComplete()) {
        throw BrokenWatch("the game is not complete, and nothing more gets bought");
    }
}

}  // namespace Playtest
