/*
 * Gathers small helpers for time, sums, text, input and tweens. Several only adapt their arguments
 * and pass them on: money texts to ToShortString, saved dates to GameUtils and delays to a tween
 * timer.
 */
#include "foundation/helpers/helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/pointer.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tweens/tweens.h"
#include "foundation/data/statistics.h"
#include "foundation/helpers/extensions.h"

namespace Utils {

bool IsRecent(double time) {
    // A time still to come counts as recent too.
    return Time::Now() < time + 0.1;
}

int SaturatingSum(std::int64_t a, std::int64_t b) {
    // The sum is made in 64 bits, so two ints cannot overflow it: 2147483647 and 1 are clamped
    // back to 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string FillIn(std::string format, const std::string& value) {
    // Moves on past the inserted value, so a value that itself contains {0} is not filled in again
    // and cannot loop forever.
    for (std::size_t at = 0; (at = format.find("{0}", at)) != std::string::npos; at += value.size())
        format.replace(at, 3, value);
    return format;
}

Ref<Camera> Helper::Camera() {
    return Engine::Camera::Main();
}

Routine Helper::WaitCoroutine(float duration, Action<> finished) {
    co_await Seconds(duration);
    finished();
}

bool Helper::IsPointerOverUI() {
    return Pointer::UiAt(Pointer::Position()) != nullptr;
}

Vec3 Helper::GetRandomPointOnPlane(const SceneObject& target, float radius) {
    return target.Position() + ToXZVector3(Random().InsideUnitCircle() * radius);
}

void Helper::DelayForSeconds(float delay, Action<> doAfterDelay) {
    // Only whole seconds count: 2.7 waits 2 and 0.9 waits 0, as do infinity and NaN. The timer
    // ignores the time scale.
    Tweens::Timer(Scenes::World(), std::isfinite(delay) ? std::trunc(delay) : 0, std::move(doAfterDelay)).SetUnscaled();
}

void Helper::PerformCuteScale(const Vec3& startScale, const Vec3& endScale, SceneObject& object, float duration,
                              Action<> doOnComplete, Ease ease) {
    // Growing from 0 to 1 peaks at 1.45. When shrinking to 0 the start scale is used, because a
    // peak taken from the end would be 0.
    const Vec3 bump = 1.45f * (endScale == Vec3(0) ? startScale : endScale);
    // The callback runs at the peak, halfway through the duration, before the object settles at
    // its end scale.
    Tweens::NewSequence(object.SetLocalScale(startScale))
        .Append(Tweens::Scale(object, bump, duration / 2).SetEase(ease))
        .AppendCallback(std::move(doOnComplete))
        .Append(Tweens::Scale(object, endScale, duration / 2).SetEase(ease));
}

std::string Helper::MoneyString(int moneyValue) {
    // Clamped before the cast, which would turn -1 into a huge unsigned number.
    return ToShortString(static_cast<std::uint64_t>(std::max(moneyValue, 0)));
}

void Helper::SaveDateTime(const std::string& saveKey, DateTime dateTime) {
    GameUtils::SetDateTime(saveKey, dateTime);
}

DateTime Helper::GetDateTime(const std::string& saveKey) {
    // Without a readable saved date the answer is the current local time.
    return GameUtils::GetDateTime(saveKey, Device::Current().LocalNow());
}

}  // namespace Utils
