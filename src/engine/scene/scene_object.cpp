/*
 * Keeps the tree of objects: who owns whom, which are active and where they stand. World poses are
 * worked out on demand: a change marks the object and what is below it stale, and `WorldMatrix`
 * recomputes on the next read, parents first. A change of activity marks the whole affected
 * subtree before `LifeCycle` calls any hook. The searches pass components to a callback and stop
 * at the first true answer.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

/// `value / divisor` for each axis, and `fallback` where the divisor is nothing.
Vec3 DivideOr(const Vec3& value, const Vec3& divisor, Vec3 fallback) {
    // `fallback` doubles as the result: (6, 5, 2) by (2, 0, 1) with a fallback of (1, 1, 1) gives
    // (3, 1, 2).
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > 1e-8f) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

SceneObject::SceneObject(std::string name) : Name(std::move(name)) {}

SceneObject::~SceneObject() {
    // The children are owned through plain pointers. An object that is freed on its own must have
    // left its parent first, or it would be deleted twice.
    for (SceneObject* child : _children) delete child;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return (parent ? *parent : Scenes::MainRoot()).AddChild(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string name, const Vec3& localPosition) {
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._parent = this;
    // Copied without calling hooks, since the new child has no components yet.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    child._localPosition = localPosition;
    return child;
}

void SceneObject::Destroy() {
    LifeCycle::Current().DestroyLater(*this);
}

void SceneObject::DestroyImmediate() {
    LifeCycle::Current().DestroyNow(*this);
}

void SceneObject::SetActive(bool isActive) {
    if (_isActiveSelf == isActive) return;
    _isActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Switching on an object below an inactive parent changes nothing here. Its hooks come when
    // the parent is switched on.
    const bool isActive = _isActiveSelf && _parent && _parent->_isActiveInHierarchy;
    if (isActive == _isActiveInHierarchy) return;
    // Marks the whole subtree first, so that a hook sees the new state of every object in it.
    MarkActivity(isActive);
    LifeCycle::Current().ReconcileTree(*this);
}

void SceneObject::MarkActivity(bool isActive) {
    _isActiveInHierarchy = isActive;
    if (!isActive) ++_timesSwitchedOff;
    for (SceneObject* child : _children) {
        // A child with its own switch off is inactive either way, and so is everything below it.
        if (child->_isActiveSelf) child->MarkActivity(isActive);
    }
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (_isDying) return;
    if (!parent) parent = &Scenes::MainRoot();
    if (parent == this || parent->IsBelow(*this)) throw std::invalid_argument(Name + " cannot be put below itself");
    if (keep == Keep::World) {
        // Worked out while the old parent is still in place, as the world pose depends on it.
        // Under a plain parent at x = 10, an object at x = 12 gets a local x of 2, less its anchor
        // point.
        const Vec3 position = parent->ToLocal(Position()) - _anchorPoint;
        _localRotation = Inverse(parent->Rotation()) * Rotation();
        // On an axis where the new parent's scale is nothing, the local scale stays as it was.
        _localScale = DivideOr(WorldScale(), parent->WorldScale(), _localScale);
        _localPosition = position;
    }
    LeaveParent();
    _parent = parent;
    parent->_children.push_back(this);
    // Comes before `RefreshActivity`, so that the hooks called there read the pose under the new
    // parent.
    MarkMoved();
    RefreshActivity();
}

void SceneObject::LeaveParent() {
    if (!_parent) return;
    // Frees nothing: the caller must find the object a new owner.
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    siblings.erase(std::ranges::find(siblings, this));
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->Name == name) return child;
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsBelow(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The range is clamped after the removal: of 4 siblings 3 are left, so 9 becomes 3, the last
    // place, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject& SceneObject::SetLocalPosition(const Vec3& position) {
    // `exchange` returns the old value, so setting an equal position marks nothing stale and calls
    // no `Moved`.
    if (std::exchange(_localPosition, position) != position) MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
    return *this;
}

void SceneObject::SetAnchorPoint(const Vec3& point) {
    if (std::exchange(_anchorPoint, point) != point) MarkMoved();
}

void SceneObject::MarkMoved() {
    // Everything below a stale pose is stale already.
    if (std::exchange(_isPoseStale, true)) return;
    for (const auto& component : _components) {
        // The default `Moved` clears this flag, so a class without an override is called only
        // once.
        if (component->_watchesMoves) component->Moved();
    }
    for (SceneObject* child : _children) child->MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (!_isPoseStale) return _worldMatrix;
    _worldMatrix = Compose(_anchorPoint + _localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        // This call also refreshes the parent's rotation, which the next line reads straight from
        // the field. It keeps the rule that `MarkMoved` relies on: a fresh pose never sits below a
        // stale one.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _isPoseStale = false;
    return _worldMatrix;
}

const Quat& SceneObject::Rotation() const {
    WorldMatrix();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    // Multiplies axis by axis up the tree and leaves the rotations in between out of account.
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

SceneObject& SceneObject::SetPosition(const Vec3& position) {
    return SetLocalPosition((_parent ? _parent->ToLocal(position) : position) - _anchorPoint);
}

SceneObject& SceneObject::SetRotation(const Quat& rotation) {
    return SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the object's own pose from the outside in: offset, rotation, scale. Without rotation
    // or anchor, a point at 5 under position 1 and scale 2 gives (5 - 1) / 2 = 2.
    return DivideOr(Inverse(_localRotation) * (inParent - _anchorPoint - _localPosition), _localScale, Vec3(0));
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *_components.emplace_back(std::move(component));
    // Must be set before `Reconcile`, which reads the object and may call `Created`.
    adopted._object = this;
    LifeCycle::Current().Reconcile(adopted);
}

bool SceneObject::SearchOwn(Search search) const {
    return std::ranges::any_of(_components, [&](const auto& component) { return search(*component); });
}

bool SceneObject::SearchDown(Include include, Search search) const {
    // Only the children's switches are tested, not that of the object where the search starts. A
    // callback that keeps answering false, like `Collect`, sees everything.
    return SearchOwn(search) || std::ranges::any_of(_children, [&](const SceneObject* child) {
               return (child->_isActiveSelf || include == Include::Inactive) && child->SearchDown(include, search);
           });
}

void SceneObject::SearchUp(Search search) const {
    if (!SearchOwn(search) && _parent) _parent->SearchUp(search);
}

}  // namespace Engine
