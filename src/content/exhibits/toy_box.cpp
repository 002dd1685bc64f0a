/*
 * Joins the recipes of twelve rooms into one list and finds a recipe in it by id; the list is
 * built afresh on each call.
 */
#include "content/exhibits/toy_box.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Content {

ToyRecipes AllToys() {
    ToyRecipes all;
    // A room's toys can be found only if its function is listed here.
    for (const auto room : {NurseryToys, LibraryToys, KitchenToys, BallroomToys, TombToys, CatacombToys, MirrorToys,
                            LaboratoryToys, BigTopToys, GalleryToys, SideshowToys, FunfairToys}) {
        std::ranges::copy(room(), std::back_inserter(all));
    }
    return all;
}

ToyRecipe FindToy(std::string_view id) {
    const ToyRecipes all = AllToys();
    // Takes the first match, so a repeated id would hide the later recipe.
    const auto found = std::ranges::find(all, id, &ToyRecipe::Id);
    if (found == all.end()) throw std::invalid_argument("there is no exhibit model named " + std::string(id));
    return *found;
}

}  // namespace Content
