/*
 * Hands out reusable components of one template and judges by each object's active state whether
 * it is taken. The constructor fills the list with switched-off objects, and a request switches on
 * the first free one. A caller gives an element back simply by switching its object off, since
 * elements never leave the list.
 */
#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Common {

/// A list of objects of one template, where switched off means free.
template <class T>
class ComponentPool {
public:
    ComponentPool(Template prefab, int count, SceneObject* container = nullptr, bool autoExpand = false)
        : Prefab(std::move(prefab)), AutoExpand(autoExpand), Container(container) {
        for (int i = 0; i < count; ++i) Create().Object().SetActive(false);
    }

    Template Prefab;
    bool AutoExpand;
    Ref<SceneObject> Container;

    /// Switches the first free element on, at its local origin.
    bool HasFreeElement(T*& element) {
        const auto free = std::ranges::find_if(_pool, IsFree);
        element = free == _pool.end() ? nullptr : free->Get();
        if (element) element->Object().SetLocalPosition({}).SetActive(true);
        return element != nullptr;
    }

    T& GetFreeElement() {
        if (T* element = nullptr; HasFreeElement(element)) return *element;
        // The new object joins the list for later reuse, but skips the move to the local origin
        // that a reused one gets.
        if (AutoExpand) return Create();
        throw std::runtime_error("There is no free elements in pool of type " + TypeName(typeid(T)));
    }

    std::vector<Ref<T>> GetAllElements() const { return _pool; }

    std::vector<Ref<T>> GetAllFreeElements() const {
        std::vector<Ref<T>> free = _pool;
        std::erase_if(free, [](const T* element) { return !IsFree(element); });
        return free;
    }

private:
    // Activity counts through the whole hierarchy, so switching the container off makes its
    // elements look free. A null entry is never free.
    static bool IsFree(const T* element) { return element && !element->Object().IsActiveInHierarchy(); }
    T& Create() { return *_pool.emplace_back(Prefab.Instantiate(Container).template Get<T>()); }

    std::vector<Ref<T>> _pool;
};

}  // namespace Common
