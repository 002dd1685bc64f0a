#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Whether a search also looks into objects that are switched off.
enum class Include { Active, Inactive };
/// Which pose an object keeps when it moves to another parent.
enum class Keep { World, Local };

/// A named place in the scene's tree. It owns its children and its components.
class SceneObject final : public Tracked {
public:
    /// A new, active object under `parent`, or at the top of the main scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name, const Vec3& localPosition = {});

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    /// At the end of the frame, with everything below it.
    void Destroy();
    /// At once. Code of the object that is running meanwhile may run to its end.
    void DestroyImmediate();

    std::string Name;
    std::string Tag = "Untagged";
    Engine::Layer Layer = 0;

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    SceneObject* Parent() const { return _parent; }
    /// No parent means the top of the main scene. The object becomes the last child.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// Valid until a child is added, moved or destroyed.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// The first object of that name below this one, depth first, active or not.
    SceneObject* Find(std::string_view name) const;
    bool IsBelow(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    SceneObject& SetLocalPosition(const Vec3& position);
    SceneObject& SetLocalRotation(const Quat& rotation);
    SceneObject& SetLocalScale(const Vec3& scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    /// The point in the parent's space that the local position counts from. The canvas sets it from the anchors.
    void SetAnchorPoint(const Vec3& point);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    const Quat& Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axes::Forward; }
    const Mat4& WorldMatrix() const;
    SceneObject& SetPosition(const Vec3& position);
    SceneObject& SetRotation(const Quat& rotation);
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }
    Vec3 ToWorld(const Vec3& localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(const Vec3& worldPoint) const;

    /// On an object that is active in the hierarchy, the component is created before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(std::unique_ptr<Component>(component));
        return *component;
    }
    /// In the order of adding. Valid until a component is added or destroyed.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component of this object that is a `T` (a class or an interface), or none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Looks at this object first, then below it in hierarchy order.
    template <class T>
    T* GetInChildren(Include include = Include::Active) const {
        T* found = nullptr;
        SearchDown(include, [&](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) const {
        std::vector<Ref<T>> all;
        SearchDown(include, [&](Component& component) { return Collect(component, all); });
        return all;
    }

    /// Looks at this object first, then upwards, whether the objects are active or not.
    template <class T>
    T* GetInParents() const {
        T* found = nullptr;
        SearchUp([&](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInParents() const {
        std::vector<Ref<T>> all;
        SearchUp([&](Component& component) { return Collect(component, all); });
        return all;
    }

private:
    friend class LifeCycle;
    friend struct RunningRoutine;

    /// Answers true to end the search.
    using Search = FunctionRef<bool(Component&)>;

    template <class T>
    static bool Collect(Component& component, std::vector<Ref<T>>& all) {
        if (T* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
        return false;
    }

    explicit SceneObject(std::string name);

    void Adopt(std::unique_ptr<Component> component);
    bool SearchOwn(Search search) const;
    bool SearchDown(Include include, Search search) const;
    void SearchUp(Search search) const;
    void LeaveParent();
    void RefreshActivity();
    void MarkActivity(bool isActive);
    void MarkMoved();

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    Vec3 _anchorPoint;
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable bool _isPoseStale = true;

    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDying = false;
    /// Routines remember this, and so notice that the object was off even if it is on again.
    unsigned _timesSwitchedOff = 0;
};

}  // namespace Engine
