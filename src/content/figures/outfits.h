#pragma once

#include <string_view>

#include "content/figures/figure.h"

namespace Content {

Outfit HeroOutfit();
/// Each number has a colour of its own.
Outfit EmployeeOutfit(int number);
Outfit AssistantOutfit();
/// Any number gives one of the looks. It has no face: visitors change theirs.
Outfit VisitorOutfit(int number);

enum class Expression { Default, Joy, Fright, Dead };
SharedModel VisitorFace(Expression expression);

/// What an actor can wear.
struct Costume {
    std::string_view Id;
    const char* Emoji;
    Outfit (*Dress)();
    /// Of its scream, and of what it gains with each rank.
    Color Aura;
};

const std::vector<Costume>& Costumes();
/// Throws for an id that is not among them.
const Costume& FindCostume(std::string_view id);
/// Rank 1 is the plain costume, 2 adds horns and armour, and 3 wings and a crown too.
Outfit ActorOutfit(const Costume& costume, int rank);

}  // namespace Content
