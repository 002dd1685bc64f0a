#pragma once

#include <cstdint>

namespace Bench {

/// How often this thread has called `new` so far.
std::uint64_t Allocations();

}  // namespace Bench
