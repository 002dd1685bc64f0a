#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Pemberlith {

/// A stable identifier for a placed object, used as the store key of what belongs to that object alone.
class GUID : public Component {
public:
    explicit GUID(std::string guid = {}) : Guid(std::move(guid)) {}

    std::string Guid;

    /// The identifier of an object that is placed by code: the same for one name in every run, since saves rely on it.
    static std::string FromName(std::string_view name);
    static GUID* Find(const std::string& guid);
    static void RegisterInactiveObjects();

    /// For authoring: a new random identifier, or none.
    void GenerateGUID();
    void ResetGUID() { Guid.clear(); }

private:
    void Created() override;
    void Destroyed() override;
};

}  // namespace Pemberlith
