/*
 * Implements the helpers for random values, short number texts, child objects, turning and
 * distances. The turning helpers and Dot drop the height difference to the point, while DistanceTo
 * and IsReached count it.
 */
#include "foundation/helpers/extensions.h"

#include <cmath>
#include <ranges>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tweens/tweens.h"

namespace Common {

int RandomIntValue(const Vec2i& range, bool includeMax) {
    // The upper bound of Range is exclusive for ints: 1 to 3 gives 1 or 2, and 3 as well with
    // includeMax.
    return Random().Range(range.x, range.y + (includeMax ? 1 : 0));
}

int RandomIntValue(const Vec2& range) {
    // Rounds inwards, so 1.2 to 4.7 gives 2, 3 or 4.
    return RandomIntValue(Vec2i(std::ceil(range.x), std::floor(range.y)), true);
}

float RandomValue(const Vec2& range) {
    return Random().Range(range.x, range.y);
}

std::string ToShortString(std::uint64_t value) {
    constexpr std::string_view Suffixes = " KMBtqQsSONdUDT";
    std::string digits = std::to_string(value);
    if (value < 10000) return digits;
    // Counts the groups of three to cut off. 1234567 has 7 digits, so 2 groups go and "1M" is
    // left. The rest is dropped, not rounded: 19999 gives "19K".
    const std::size_t groups = (digits.size() - 1) / 3;
    return digits.substr(0, digits.size() - 3 * groups) + Suffixes.at(groups);
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (SceneObject* object : objects) {
        if (object) object->SetActive(isActive);
    }
}

std::vector<Ref<SceneObject>> GetAllChilds(const SceneObject& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

void DestroyChildren(SceneObject& parent, bool immediate) {
    // Works on a copy, since destroying a child can change the parent's own list.
    std::vector<Ref<SceneObject>> children = GetAllChilds(parent);
    if (immediate) std::ranges::reverse(children);
    for (SceneObject* child : children) {
        if (!child) continue;
        // Stops the child's tweens first, so that none goes on driving an object that is being
        // destroyed.
        Tweens::Kill(*child);
        immediate ? child->DestroyImmediate() : child->Destroy();
    }
}

void HorizontalLookAt(SceneObject& object, const Vec3& point) {
    object.SetRotation(LookRotation(XZOnly(point - object.Position())));
}

void HorizontalSoftLookAt(SceneObject& object, const Vec3& point, float rotationSpeed) {
    // Covers a share of the turn that is left, so it slows down near the end: a frame of 0.02 s at
    // speed 5 covers a tenth.
    object.SetRotation(
        Lerp(object.Rotation(), LookRotation(XZOnly(point - object.Position())), Time::Delta() * rotationSpeed));
}

float DistanceTo(const SceneObject& object, const Vec3& point) {
    return Distance(object.Position(), point);
}

float Dot(const SceneObject& origin, const Vec3& point) {
    return glm::dot(origin.Forward(), Normalized(XZOnly(point - origin.Position())));
}

bool IsReached(const NavAgent& agent) {
    return IsReached(agent, agent.Destination());
}

bool IsReached(const NavAgent& agent, const Vec3& target) {
    return DistanceTo(agent.Object(), target) <= agent.StoppingDistance;
}

}  // namespace Common
