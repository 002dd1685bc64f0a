#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/device/key_value_store.h"
#include "engine/run.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/watches.h"

namespace Testing {
class FakeDevice;
}

namespace Playtest {

std::uint64_t ChecksumOf(const KeyValueStore& store);

struct PlaythroughSetup {
    std::uint64_t Seed = 1;
    bool TakesOffers = false;
    /// The real seconds for which the monkey has the screen before the player does.
    double MonkeySeconds = 0;
};

/// The shipped game without a screen, played and watched over any number of restarts. Whatever plays a frame throws
/// `BrokenWatch` when something goes wrong.
class Playthrough : private LogSink {
public:
    static constexpr float FrameTime = 1.f / 60;

    /// The device must outlive the playthrough.
    Playthrough(Testing::FakeDevice& device, const PlaythroughSetup& setup);
    ~Playthrough() override;

    Event<const Possession&> OnPurchase;

    /// `Touch`, `Step` and `Watch`, which a benchmark calls one by one.
    void PlayFrame();
    void Touch();
    void Step();
    void Watch();
    /// In place of `Touch`: the player keeps off the screen.
    void Rest();
    /// Quits, and starts again on the same save.
    void Restart();

    /// "tutorial", "complete", or the id of a location in which everything is to be bought.
    bool HasReached(const std::string& goal) const;
    double GameSeconds() const { return _gameSeconds; }
    /// Between two purchases.
    double LongestWait() const { return _longestWait; }
    int Errors() const { return static_cast<int>(_errors.size()); }
    /// Of the save and of where the hero stands.
    std::uint64_t Checksum() const;
    const Surroundings& Around() const;
    const std::string& Doing() const;

private:
    struct Sitting;

    void Write(LogLevel level, std::string_view message) override;
    void TakeStock();
    void CheckProgress();

    Testing::FakeDevice& _device;
    PlaythroughSetup _setup;
    Estate _estate;
    MoneyWatch _money;
    Monkey _monkey;
    std::vector<std::string> _errors;
    std::unique_ptr<Sitting> _sitting;
    int _starts = 0;
    double _realSeconds = 0;
    double _gameSeconds = 0;
    double _lastPurchaseTime = 0;
    double _longestWait = 0;
};

}  // namespace Playtest
