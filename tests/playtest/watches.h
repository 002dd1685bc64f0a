#pragma once

#include <map>
#include <optional>
#include <stdexcept>

#include "playtest/estate.h"

namespace Playtest {

/// A promise of the game did not hold.
struct BrokenWatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What was picked up or granted equals the wallet plus what was paid. It outlasts restarts.
class MoneyWatch : public Tracked {
public:
    /// At the start of every run.
    void Begin();
    /// After every frame.
    void CheckIncome(const Surroundings& around);
    /// After a survey of the estate.
    void CheckSpending(const Estate& estate);
    bool HasSpentSinceCheck() const { return _spent != _checkedSpent; }

private:
    void OnWalletChanged(int now, int before);
    void FollowPickups(const Surroundings& around);

    std::optional<int> _wallet;
    std::int64_t _spent = 0;
    std::int64_t _checkedSpent = 0;
    /// Both since the last frame.
    std::int64_t _gained = 0;
    std::int64_t _pickedUp = 0;
    double _lastRewardTime = 0;
};

/// Nobody and nothing is stuck, in one run.
class StuckWatch {
public:
    /// After every frame.
    void Check(const Surroundings& around);

private:
    void CheckVisitors(const Surroundings& around);
    void CheckStaff(const Surroundings& around);
    void CheckRooms(const Surroundings& around);
    void CheckInput(const Surroundings& around);
    /// Breaks when `isSo` has been true of `subject` at every check for longer than the limit.
    void Limit(const SceneObject& subject, const char* complaint, bool isSo, double limitSeconds);

    using Since = std::map<std::pair<const SceneObject*, const char*>, double>;
    Since _since;
    Since _stillSo;
};

}  // namespace Playtest
