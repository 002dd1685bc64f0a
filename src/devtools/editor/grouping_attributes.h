/*
 * Describes inspector markers as plain lists. The derived groups differ only in the markers, title
 * and order they pass to the protected constructor of Group, which builds the list that Attributes
 * later returns as a copy.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/namespaces.h"

// Shorthands that tell an inspector how to present a field. Each is a plain description of what it stands for.
namespace Utils {

struct InspectorAttribute {
    enum class Kind { Required, SceneObjectsOnly, AssetsOnly, ShowInInspector, ReadOnly, FoldoutGroup };

    Kind Type;
    /// Of a foldout group.
    std::string Name;
    // Set for foldout groups; plain markers leave it at 0.
    int Order = 0;

    // Compares kind, name and order together.
    bool operator==(const InspectorAttribute&) const = default;
};

class ICustomAttribute {
public:
    // Lets a group be destroyed through a pointer to this interface.
    virtual ~ICustomAttribute() = default;
    virtual std::vector<InspectorAttribute> Attributes() const = 0;
};

/// Some markers, and then a foldout group.
class Group : public ICustomAttribute {
public:
    Group(std::string name, bool required) : Group(RequiredIf(required), std::move(name), 0) {}

    std::vector<InspectorAttribute> Attributes() const override { return _attributes; }

protected:
    using Kind = InspectorAttribute::Kind;

    // The foldout entry comes after its markers: GroupAssets yields AssetsOnly, Required and then
    // the foldout "Assets" with order -1.
    Group(const std::vector<Kind>& markers, std::string name, int order) {
        for (const Kind marker : markers) _attributes.push_back({marker});
        _attributes.push_back({Kind::FoldoutGroup, std::move(name), order});
    }

    // The round brackets choose the constructor that takes a count and a value, so true gives one
    // Required and false an empty list.
    static std::vector<Kind> RequiredIf(bool required) { return std::vector(required ? 1 : 0, Kind::Required); }

private:
    // Filled by the constructor and not changed afterwards.
    std::vector<InspectorAttribute> _attributes;
};

struct GroupComponent : Group {
    explicit GroupComponent(bool required) : Group(RequiredIf(required), "Components", -2) {}
};

struct GroupSetting : Group {
    GroupSetting() : Group({}, "Settings", -1) {}
};

struct GroupSceneObject : Group {
    GroupSceneObject() : Group({Kind::SceneObjectsOnly, Kind::Required}, "SceneObject", -1) {}
};

struct GroupAssets : Group {
    GroupAssets() : Group({Kind::AssetsOnly, Kind::Required}, "Assets", -1) {}
};

struct GroupView : Group {
    GroupView() : Group({Kind::ShowInInspector, Kind::ReadOnly}, "View", 0) {}
};

}  // namespace Utils
