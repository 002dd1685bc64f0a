#pragma once

#include <vector>

#include "foundation/namespaces.h"

namespace Gameplay {

/// A bag of the indices below a count: each is drawn once before any comes again, and never twice in a row.
class RandomNoRepeate {
public:
    void Init(int count);
    int GetAvailable();
    /// Draws what lies at that place in the bag; -1 for a place outside the count.
    int GetAvailableAtId(int availableId);

private:
    void Reset();
    bool HoldsLastBack() const { return _count > 1 && _iteration > 1; }

    std::vector<int> _available;
    int _count = 0;
    int _last = 0;
    int _iteration = 0;
    int _requestNum = 0;
};

}  // namespace Gameplay
