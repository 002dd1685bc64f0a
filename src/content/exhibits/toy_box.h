#pragma once

#include <string_view>
#include <vector>

#include "foundation/namespaces.h"

namespace Content {

class Toy;

struct ToyRecipe {
    /// The model's id, as the definitions name it.
    std::string_view Id;
    void (*Build)(Toy&);
};

using ToyRecipes = std::vector<ToyRecipe>;

ToyRecipes AllToys();
/// Throws for an id that is not among them.
ToyRecipe FindToy(std::string_view id);

ToyRecipes NurseryToys();
ToyRecipes LibraryToys();
ToyRecipes KitchenToys();
ToyRecipes BallroomToys();
ToyRecipes TombToys();
ToyRecipes CatacombToys();
ToyRecipes MirrorToys();
ToyRecipes LaboratoryToys();
ToyRecipes BigTopToys();
ToyRecipes GalleryToys();
ToyRecipes SideshowToys();
ToyRecipes FunfairToys();

}  // namespace Content
