#include "foundation/guid.h"

#include <map>
#include <random>
#include <vector>

#include "engine/core/run_static.h"
#include "engine/scene/scenes.h"

namespace Pemberlith {
namespace {

RunStatic<std::map<std::string, Ref<GUID>>> registry;

/// 32 hexadecimal digits in the usual groups; `next` gives one number for each of the free digits.
template <class Source>
std::string Spell(Source& next) {
    std::string text = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : text) {
        if (digit == 'x') digit = "0123456789abcdef"[next() % 16];
    }
    return text;
}

}  // namespace

std::string GUID::FromName(std::string_view name) {
    // The standard fixes the output of both, so no platform or library update can change a key.
    const std::vector<unsigned char> bytes(name.begin(), name.end());
    std::seed_seq seed(bytes.begin(), bytes.end());
    std::mt19937 digits(seed);
    return Spell(digits);
}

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
    Guid = Spell(entropy);
}

void GUID::Created() {
    (*registry)[Guid] = this;
}

void GUID::Destroyed() {
    registry->erase(Guid);
}

}  // namespace Pemberlith
