#pragma once

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

// Small conveniences for vectors, numbers and scene objects.
namespace Common {

inline Vec2 ToXZVector2(const Vec3& v) {
    return {v.x, v.z};
}

inline Vec3 ToXZVector3(const Vec2& v) {
    return {v.x, 0, v.y};
}

inline Vec3 XZOnly(const Vec3& v) {
    return {v.x, 0, v.z};
}

int RandomIntValue(const Vec2i& range, bool includeMax);
/// Among the whole numbers within the range.
int RandomIntValue(const Vec2& range);
float RandomValue(const Vec2& range);

constexpr int Sign(bool value) {
    return value ? 1 : -1;
}

constexpr int Sign(float value) {
    return Sign(value > 0);
}

constexpr bool IsEven(int number) {
    return number % 2 == 0;
}

template <class T>
void Clamp(T& value, const T& min, const T& max) {
    value = std::clamp(value, min, max);
}

/// Plain digits below 10000, and above that the leading group of digits with a letter: 12345 gives "12K".
std::string ToShortString(std::uint64_t value);

/// The values of an enumeration that counts from 0 to `last`.
template <class Enum>
std::vector<Enum> ToList(Enum last) {
    std::vector<Enum> values;
    for (int i = 0; i <= static_cast<int>(last); ++i) values.push_back(static_cast<Enum>(i));
    return values;
}

/// Applies `action` to `self` if the condition, a flag or a function, holds.
template <class T, class Apply, class Condition = bool>
T& With(T& self, Apply action, Condition condition = true) {
    if constexpr (std::is_invocable_v<Condition>) {
        return With(self, action, static_cast<bool>(condition()));
    } else {
        if (condition) action(self);
        return self;
    }
}

inline void Activate(SceneObject& object) {
    object.SetActive(true);
}

inline void Deactivate(SceneObject& object) {
    object.SetActive(false);
}

/// Skips the empty entries.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive);

inline bool IsInLayer(const SceneObject& object, LayerMask mask) {
    return mask.Contains(object.Layer);
}

template <class Interface>
Interface* GetInterface(const SceneObject& object) {
    return object.Get<Interface>();
}

std::vector<Ref<SceneObject>> GetAllChilds(const SceneObject& parent);
void DestroyChildren(SceneObject& parent, bool immediate);

void HorizontalLookAt(SceneObject& object, const Vec3& point);
/// One step of the turn; call it every frame.
void HorizontalSoftLookAt(SceneObject& object, const Vec3& point, float rotationSpeed);
float DistanceTo(const SceneObject& object, const Vec3& point);
/// 1 when `point` lies straight ahead of `origin` on the floor, and -1 when it lies behind.
float Dot(const SceneObject& origin, const Vec3& point);

bool IsReached(const NavAgent& agent);
bool IsReached(const NavAgent& agent, const Vec3& target);

/// The only entry of a search's result. With none or several it logs the matching error and gives none.
template <class T>
Ref<T> TheOnly(const std::vector<Ref<T>>& found, const char* noneError, const char* severalError) {
    if (found.size() == 1) return found.front();
    Log::Error(found.empty() ? noneError : severalError);
    return nullptr;
}

}  // namespace Common
