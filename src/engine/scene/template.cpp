/*
 * Turns named builder functions into trees of scene objects. A template is a shared pointer to one
 * constant recipe, so copies are cheap and equality compares pointers. Registered templates also
 * go into a catalogue, from which `Find` returns them by name. Both forms of `Instantiate` build
 * through `BuildInactive` and switch the root on last.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/core/run_static.h"

namespace Engine {
namespace {

RunStatic<std::map<std::string, Template, std::less<>>> catalogue;
int lastId = 0;

}  // namespace

struct Template::Recipe {
    int Id;
    std::string Name;
    Builder Build;
};

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<Recipe>(Recipe{++lastId, std::move(name), std::move(build)})) {}

Template Template::Register(std::string name, Builder build) {
    Template made(name, std::move(build));
    // A name that is registered again gets the new recipe here, while templates already handed out
    // keep the old one.
    catalogue->insert_or_assign(std::move(name), made);
    return made;
}

Template Template::Find(std::string_view name) {
    const auto found = catalogue->find(name);
    return found == catalogue->end() ? Template() : found->second;
}

const Template::Recipe& Template::CheckedRecipe() const {
    if (!_recipe) throw std::logic_error("an empty Template was used; set it, or register it before it is looked up");
    return *_recipe;
}

int Template::Id() const {
    return CheckedRecipe().Id;
}

const std::string& Template::Name() const {
    return CheckedRecipe().Name;
}

SceneObject& Template::BuildInactive(SceneObject* parent) const {
    SceneObject& root = SceneObject::Create(Name(), parent);
    root.SetActive(false);
    // `Name()` above has already thrown for an empty template, so the pointer needs no second
    // check.
    _recipe->Build(root);
    return root;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& root = BuildInactive(parent);
    root.SetActive(true);
    return root;
}

SceneObject& Template::Instantiate(const Vec3& position, SceneObject* parent) const {
    SceneObject& root = BuildInactive(parent).SetPosition(position);
    root.SetActive(true);
    return root;
}

}  // namespace Engine
