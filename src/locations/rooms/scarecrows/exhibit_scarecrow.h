#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

class Visitor;

/// The visible scare of the exhibit on the same object. Every kind makes the visitor flinch, and adds a show of its
/// own.
class ExhibitScarecrow : public Component {
protected:
    void Created() override;

private:
    virtual void Scare() = 0;
    /// The viewing is over. Also called for a viewing that was cut short before its scare, or that had no visitor.
    virtual void Calm() {}

    void OnScareVisitor(Visitor* visitor);
};

}  // namespace Gameplay
