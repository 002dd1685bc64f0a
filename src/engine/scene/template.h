#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A named recipe for a tree of objects. Copies share one identity; two templates made alike do not.
class Template {
public:
    /// Fills an inactive root: adds children and components and sets their references.
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    /// The catalogue of the current run, for templates that assets name or that several owners share.
    static Template Register(std::string name, Builder build);
    /// Empty when nothing was registered under `name`.
    static Template Find(std::string_view name);

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const Template&) const = default;
    int Id() const;
    const std::string& Name() const;

    /// Builds the tree at the local origin of `parent` (none: the main scene) and leaves it switched off.
    SceneObject& BuildInactive(SceneObject* parent = nullptr) const;
    /// Builds the tree and switches it on.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same at a world position.
    SceneObject& Instantiate(const Vec3& position, SceneObject* parent = nullptr) const;

private:
    struct Recipe;

    const Recipe& CheckedRecipe() const;

    std::shared_ptr<const Recipe> _recipe;
};

}  // namespace Engine
