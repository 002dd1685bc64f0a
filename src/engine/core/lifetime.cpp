#include "engine/core/lifetime.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {
namespace {

/// A cell holds the serial number of its living tenant. Cells are reused but never freed, so any handle may look.
struct Cells {
    std::deque<std::uint64_t> All;
    std::vector<std::uint64_t*> Vacant;
    std::uint64_t LastSerial = 0;
};

Cells& TheCells() {
    static Cells& cells = *new Cells;
    return cells;
}

}  // namespace

void Tracked::BeginLife() {
    Cells& cells = TheCells();
    if (cells.Vacant.empty()) cells.Vacant.push_back(&cells.All.emplace_back());
    _life._cell = cells.Vacant.back();
    cells.Vacant.pop_back();
    *_life._cell = _life._serial = ++cells.LastSerial;
}

void Tracked::EndLife() {
    if (!_life.IsAlive()) return;
    *_life._cell = 0;
    TheCells().Vacant.push_back(_life._cell);
}

void ThrowEmptyRef(const char* signature) {
    std::string type = signature;
    type = type.substr(type.find("T = ") + 4);
    type.pop_back();
    throw std::logic_error("a Ref<" + type + "> was used that is unset or whose target is destroyed");
}

}  // namespace Engine
