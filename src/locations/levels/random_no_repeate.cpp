/*
 * Draws random indices from a bag that is refilled when empty, or when the asked place lies past
 * what is left.
 */
#include "locations/levels/random_no_repeate.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace Gameplay {

void RandomNoRepeate::Init(int count) {
    _iteration = 0;
    _count = std::max(count, 0);
    Reset();
}

void RandomNoRepeate::Reset() {
    _available.resize(_count);
    std::iota(_available.begin(), _available.end(), 0);
    _requestNum = 0;
    ++_iteration;
    if (HoldsLastBack()) std::erase(_available, _last);
}

int RandomNoRepeate::GetAvailable() {
    if (_available.empty()) Reset();
    return GetAvailableAtId(Random().Range(0, static_cast<int>(_available.size())));
}

int RandomNoRepeate::GetAvailableAtId(int availableId) {
    if (availableId < 0 || availableId >= _count) return -1;
    if (availableId >= std::ssize(_available)) Reset();
    // A fresh bag is one short while it holds the last index back.
    const auto place = _available.begin() + std::min<std::ptrdiff_t>(availableId, std::ssize(_available) - 1);
    const int drawn = *place;
    _available.erase(place);
    // The held-back index returns once another is drawn, and _last must still be the old one here:
    // with count 3 and _last 2, the fresh bag {0, 1} may give 1 and then becomes {0, 2}.
    if (_requestNum++ == 0 && HoldsLastBack()) _available.push_back(_last);
    return _last = drawn;
}

}  // namespace Gameplay
