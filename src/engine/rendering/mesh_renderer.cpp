/*
 * Reads and writes a material's one number by name, after a shared check that throws
 * std::invalid_argument for any name but "_Intensity", so that a misspelt name cannot pass
 * unnoticed.
 */
#include "engine/rendering/mesh_renderer.h"

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

void RequireKnown(std::string_view name) {
    if (name != "_Intensity") throw std::invalid_argument("materials have no number named " + std::string(name));
}

}  // namespace

float Material::GetFloat(std::string_view name) const {
    RequireKnown(name);
    return _intensity;
}

void Material::SetFloat(std::string_view name, float value) {
    RequireKnown(name);
    _intensity = value;
}

}  // namespace Engine
