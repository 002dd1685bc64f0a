#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/device/date_time.h"
#include "engine/fwd.h"
#include "engine/routines/routine.h"
#include "engine/tweens/ease.h"
#include "foundation/namespaces.h"

namespace Utils {

/// Whether a game time lies within the last tenth of a second: how the game tells that something that is reported on
/// every physics step is still going on.
bool IsRecent(double time);

/// The sum, held within the range of int.
int SaturatingSum(std::int64_t a, std::int64_t b);

/// `format` with every "{0}" replaced. Authored texts go through this rather than a formatter, so no brace can throw.
std::string FillIn(std::string format, const std::string& value);

/// Shuffles in place.
template <class List>
void ShuffleWith(RandomSource& source, List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[source.Range(0, count)], list[count - 1]);
}

class Helper {
public:
    static Ref<Engine::Camera> Camera();
    static constexpr Wait GetWait(double seconds) { return Seconds(seconds); }
    static Routine WaitCoroutine(float duration, Action<> finished);
    static bool IsPointerOverUI();
    static Vec3 GetRandomPointOnPlane(const SceneObject& target, float radius);
    /// Waits whole seconds of real time, whatever happens to the scenes meanwhile.
    static void DelayForSeconds(float delay, Action<> doAfterDelay);
    /// Swells past the end scale in the first half of `duration`, completes, and settles in the second half.
    static void PerformCuteScale(const Vec3& startScale, const Vec3& endScale, SceneObject& object, float duration,
                                 Action<> doOnComplete, Ease ease);
    /// At most four digits and a letter; cut, never rounded.
    static std::string MoneyString(int moneyValue);
    static void SaveDateTime(const std::string& saveKey, DateTime dateTime);
    /// The local time when nothing is stored.
    static DateTime GetDateTime(const std::string& saveKey);

    template <class List>
    static List& ShuffleList(List& list) {
        ShuffleWith(Random(), list);
        return list;
    }
};

struct Waiters {
    static constexpr Wait Second = Seconds(1);
    static constexpr Wait HalfSecond = Seconds(0.5);
    static constexpr Wait FixedUpdate = NextPhysicsStep();
};

}  // namespace Utils
