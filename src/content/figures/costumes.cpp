/*
 * Defines the costumes and dresses actors in them by rank. A costume pairs an id with a function
 * that makes a fresh outfit, whose head and torso sculptors add shapes to the figure. Higher ranks
 * keep the plain look and wrap those sculptors in new ones that draw the old shapes first and then
 * the extras. The table is built once, on the first call, and lookups return references into it.
 */
#include <algorithm>
#include <stdexcept>

#include "content/figures/outfits.h"

namespace Content {
namespace {

using namespace Palette;

void Glare(Pen head, Color eyes, Color brows) {
    Eye(AtEyes(head), 0.135f, 0.4f, Glowing(eyes));
    // The brow hangs on the eye's frame, so it follows the eyes, and the roll of 22 degrees slants
    // it into a frown.
    AtEyes(head).At({-0.01, 0.15, 0.05}, {0, 0, 22}).Box({}, {0.3, 0.08, 0.08}, brows);
}

void Fangs(Pen mouth) {
    Spot(mouth, {0, 0, 0.005}, {0.19, 0.08}, Ink);
    Teeth(mouth.Both(), {0.1, 0.06, 0.02}, 1, 0.1f, -0.2f, Glowing(Snow, 0.6f));
}

void VampireHead(Pen head) {
    HairCap(head, Night);
    OnFace(head, 36).Slab({}, {{-0.2, 0.08}, {0, -0.16}, {0.2, 0.08}}, 0.1f, Night);
    Glare(head, Red, Ink);
    Fangs(OnFace(head, -22));
    Spike(head.Both(), {0.44, 0, 0}, {0.74, 0.2, -0.05}, 0.12f, Ice);
}

void VampireTorso(Pen torso) {
    Cape(torso.At({}, {}, {1.35, 1, 1}), Ink, Red);
    torso.Both().At({0, 0.6, -0.4}, {-15, -25, 0}).Slab({}, {{0, 0}, {0.4, 0}, {0.85, 0.7}, {0, 0.45}}, 0.05f, Red);
    Bead(torso, {0, 0.36, 0.24}, {0.17, 0.26, 0.1}, Snow);
    Bead(torso, {0, 0.42, 0.34}, 0.07, Glowing(Red));
}

void MummyHead(Pen head) {
    for (const Vec3& wrap :
         {Vec3(0.24, 0.44, 12), Vec3(0.38, 0.32, -14), Vec3(-0.18, 0.47, -9), Vec3(-0.32, 0.38, 8)}) {
        // Each wrap packs height, radius and roll into a vector. The radii follow a ball of 0.5:
        // at height 0.24 its section is the root of 0.25 - 0.0576, about 0.44. A wrap moved up or
        // down needs a new radius, or it sinks in or stands off.
        head.At({}, {0, 0, wrap.z}).Ring({0, wrap.x, 0}, wrap.y, 0.055f, Sand);
    }
    head.Lathe({}, {{0.505, -0.09}, {0.515, 0.04}, {0.485, 0.17}}, Walnut, 14);
    Eye(AtEyes(head).At({0, 0, 0.03}), 0.115f, 0.35f, Glowing(Slime));
    head.Tube({{0.4, 0.25, -0.1}, {0.64, 0.1, -0.1}, {0.66, -0.3, -0.1}}, 0.06f, 0.05f, Bone);
}

void MummyTorso(Pen torso) {
    torso.At({0, 0.26, 0}, {}, {1, 1, 0.85}).Row(3, {0, 0.16, 0}).At({}, {0, 0, 12}).Ring({}, 0.36f, 0.04f, Sand);
}

void WitchHead(Pen head) {
    HairCap(head, Orange);
    Bead(head.Both(), {0.45, -0.25, -0.12}, {0.18, 0.4, 0.22}, Orange);
    Glare(head, Lemon, Moss);
    OnFace(head, -8).Tube({{0, 0, -0.05}, {0, 0.02, 0.18}, {0, -0.08, 0.34}}, 0.1f, 0.02f, Green);
    Smile(OnFace(head, -18), {}, 0.17f, 0.03f, Ink);
    const MeshBuilder hat = head.At({0, 0.36, -0.16}, {-24, 0, 0});
    hat.Taper({}, 0.74f, 0.4f, 0.08f, Plum).Lathe({}, {{0.42, 0.08}, {0.36, 0.22}}, Gold);
    hat.Tube({{0, 0, 0}, {0, 0.4, 0}, {0.08, 0.8, 0}, {0.4, 1, 0}}, 0.42f, 0.02f, Plum);
}

void WolfHead(Pen head) {
    Glare(head, Lemon, Walnut);
    head.Ball({0, -0.16, 0.48}, {0.23, 0.15, 0.27}, Sand);
    Bead(head, {0, -0.08, 0.73}, {0.1, 0.07, 0.07}, Ink);
    Teeth(head, {0, -0.24, 0.64}, 3, 0.3f, -0.17f);
    Spike(head.Both(), {0.28, 0.3, 0}, {0.46, 0.88, 0}, 0.2f, Walnut);
    Spike(head.Both().Row(2, {0, 0.18, 0}), {0.4, -0.1, 0.05}, {0.76, -0.2, 0.05}, 0.14f, Oak);
}

void WolfTorso(Pen torso) {
    Bead(torso, {0, 0.34, 0.22}, {0.22, 0.28, 0.14}, Sand);
    torso.Tube({{0, 0.05, -0.2}, {0, 0.1, -0.6}, {0, 0.55, -0.85}}, 0.2f, 0.03f, Walnut);
}

void ZombieHead(Pen head) {
    head.Block({0, 0.05, 0}, {0.9, 1, 0.92}, Green).Block({0, 0.54, 0}, {0.96, 0.2, 0.98}, Night);
    // Teeth serve as a ragged fringe here. The block's front is at 0.46, so shapes on the face sit
    // at 0.47 to stay visible.
    Teeth(head, {0, 0.46, 0.47}, 5, 0.9f, -0.16f, Ink);
    Glare(head.At({0, 0, 0.03}), Lemon, Moss);
    Plate(head, {0, -0.26, 0.47}, {0.5, 0.05}, Ink);
    Plate(head.Row(4, {0.12, 0, 0}), {0, -0.26, 0.47}, {0.03, 0.14}, Ink);
    Sideways(head.Both(), {0.44, -0.2, 0})
        .Cylinder({}, 0.06f, 0.14f, Steel)
        .Cylinder({0, 0.14, 0}, 0.12f, 0.08f, Steel);
}

void ClownHead(Pen head) {
    Glare(head, Lemon, Blue);
    head.Ball({0, -0.07, 0.54}, 0.12, Red);
    Smile(OnFace(head, -12), {0, 0, -0.03}, 0.24f, 0.058f, Red);
    head.Both().Ball({0.52, 0.16, -0.1}, 0.26, Red);
    head.Cone({0, 0.42, -0.08}, 0.26f, 0.55f, Teal);
    Bead(head, {0, 1, -0.08}, 0.1, Lemon);
}

void ClownTorso(Pen torso) {
    Bead(torso.Around(8), {0, 0.62, 0.32}, {0.16, 0.08, 0.16}, Snow);
    Bead(torso.Row(2, {0, 0.2, 0}), {0, 0.28, 0.33}, 0.075, Red);
}

void SkeletonHead(Pen head) {
    Skull(head.At({0, 0, 0.12}, {14, 0, 0}, 0.43), Sky);
    // The profile narrows to a radius of 0 at its end, which closes the hood at the tip, and the
    // turn of -110 lays its axis back so that the open end frames the skull.
    head.At({0, 0.02, 0.14}, {-110, 0, 0}).Lathe({}, {{0.5, -0.1}, {0.6, 0}, {0.55, 0.35}, {0.25, 0.7}, {0, 1}}, Iron);
}

void SkeletonTorso(Pen torso) {
    Robe(torso, Iron);
    torso.Rod({0.62, -0.4, -0.2}, {0.75, 1.7, -0.2}, 0.045f, Oak);
    torso.Slab({0.75, 1.6, -0.2}, {{0, 0.14}, {0.5, 0.1}, {0.95, -0.3}, {0.45, -0.1}, {0, -0.12}}, 0.05f, Steel);
}

void PumpkinHead(Pen head) {
    JackOLantern(head.At({}, {10, 0, 0}, 0.6));
}

void AddArmour(Pen torso, Color aura) {
    torso.Both().Dome({0.42, 0.52, 0}, {0.27, 0.2, 0.25}, Gold);
    Spike(torso.Both(), {0.5, 0.62, 0}, {0.85, 0.95, 0}, 0.1f, Glowing(aura, 0.7f));
    torso.LightPool({}, 1.5f, aura.WithAlpha(0.4f), 0.3f);
}

}  // namespace

const std::vector<Costume>& Costumes() {
    // Dress runs anew on each call, so callers may change the outfit they get without touching the
    // table. The names are left empty for ActorOutfit to fill in. The final false goes with the
    // three costumes that sculpt a complete head of their own: block, skull and pumpkin.
    static const std::vector<Costume> costumes{
        {"vampire", "🧛", [] { return Outfit{"", Ice, Wine, Ink, Ink, VampireHead, VampireTorso}; }, Red},
        {"mummy", "🤕", [] { return Outfit{"", Bone, Bone, Bone, Sand, MummyHead, MummyTorso}; }, Slime},
        {"witch", "🧙", [] { return Outfit{"", Slime, Plum, Ink, Red, WitchHead, [](Pen p) { Robe(p, Plum); }}; },
         Magenta},
        {"werewolf", "🐺", [] { return Outfit{"", Oak, Oak, Blue, Walnut, WolfHead, WolfTorso}; }, Orange},
        {"zombie", "🧟", [] { return Outfit{"", Green, Walnut, Iron, Ink, ZombieHead, {}, false}; }, Lemon},
        {"clown", "🤡", [] { return Outfit{"", Snow, Lemon, Teal, Red, ClownHead, ClownTorso}; }, Pink},
        {"skeleton", "💀", [] { return Outfit{"", Bone, Iron, Ink, Ink, SkeletonHead, SkeletonTorso, false}; }, Sky},
        {"pumpkin_head", "🎃",
         [] { return Outfit{"", Sand, Moss, Walnut, Ink, PumpkinHead, [](Pen p) { Cape(p, Plum, Orange); }, false}; },
         Orange},
    };
    return costumes;
}

const Costume& FindCostume(std::string_view id) {
    // Compares ids exactly, in table order. An unknown id throws instead of returning a fallback,
    // and a found reference stays valid because the table is static and const.
    const auto found = std::ranges::find(Costumes(), id, &Costume::Id);
    if (found == Costumes().end()) throw std::invalid_argument("there is no costume named " + std::string(id));
    return *found;
}

Outfit ActorOutfit(const Costume& costume, int rank) {
    Outfit outfit = costume.Dress();
    // Rank becomes part of the name, so "vampire" at rank 2 is "vampire2", and outfits of
    // different rank never share one.
    outfit.Name = std::string(costume.Id) + std::to_string(rank);
    if (rank < 2) return outfit;

    // Copied out so that the lambdas capture just the colour; using `costume` inside them would
    // copy the whole entry.
    const Color aura = costume.Aura;
    // `plain` takes the old sculptor before the member is overwritten. It is called without a
    // check, so a costume must have a head sculptor, as all in the table do. Rank 2 gains horns,
    // and 3 or more a crown too.
    outfit.OnHead = [=, plain = outfit.OnHead](Pen head) {
        plain(head);
        head.Both().Tube({{0.35, 0.3, 0.1}, {0.66, 0.5, 0.12}, {0.68, 0.92, 0.1}}, 0.15f, 0, Glowing(aura, 0.7f));
        if (rank < 3) return;
        const MeshBuilder crown = head.At({0, 0.5, 0.05});
        crown.Ring({}, 0.36f, 0.07f, Gold);
        Spike(crown.Around(6), {0, 0, 0.35}, {0, 0.4, 0.44}, 0.12f, Glowing(Gold, 0.5f));
    };
    outfit.OnTorso = [=, plain = outfit.OnTorso](Pen torso) {
        // The torso sculptor may be empty, as the zombie's is, hence the test before the call.
        // Armour is added either way, and wings from rank 3.
        if (plain) plain(torso);
        AddArmour(torso, aura);
        if (rank < 3) return;
        torso.Both().At({0.2, 0.45, -0.42}, {-25, 10, 10}).Slab({}, WingOutline(0.95f), 0.05f, Glowing(aura, 0.5f));
    };
    return outfit;
}

}  // namespace Content
