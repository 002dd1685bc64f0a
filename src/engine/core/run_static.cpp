#include "engine/core/run_static.h"

#include <vector>

namespace Engine::Detail {
namespace {

struct UsedSlot {
    void* Slot;
    void (*Reset)(void*);
};

std::vector<UsedSlot>& UsedSlots() {
    static std::vector<UsedSlot> slots;
    return slots;
}

}  // namespace

void ResetWhenRunEnds(void* slot, void (*reset)(void*)) {
    UsedSlots().push_back({slot, reset});
}

void ResetRunStatics() {
    // A destructor may bring another static back to life, so the list is read afresh each time.
    while (!UsedSlots().empty()) {
        const UsedSlot used = UsedSlots().back();
        UsedSlots().pop_back();
        used.Reset(used.Slot);
    }
}

}  // namespace Engine::Detail
