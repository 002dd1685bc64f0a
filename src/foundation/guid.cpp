#include "foundation/guid.h"

#include <map>
#include <random>

#include "engine/core/run_static.h"
#include "engine/scene/scenes.h"

namespace Pemberlith {
namespace {

RunStatic<std::map<std::string, Ref<GUID>>> registry;

}  // namespace

GUID* GUID::Find(const std::string& guid) {
    const auto found = registry->find(guid);
    return found == registry->end() ? nullptr : found->second.Get();
}

void GUID::RegisterInactiveObjects() {
    for (GUID* guid : Scenes::FindAll<GUID>(Include::Inactive)) (*registry)[guid->Guid] = guid;
}

void GUID::GenerateGUID() {
    // Not the run's generator: an identifier must differ from those of every other run.
    std::random_device entropy;
    Guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : Guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
    }
}

void GUID::Created() {
    (*registry)[Guid] = this;
}

void GUID::Destroyed() {
    registry->erase(Guid);
}

}  // namespace Pemberlith
