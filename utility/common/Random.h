#pragma once

#include <cstdint>

namespace tl
{

// The library's one generator. It starts from the same state at every load, and publications may rely on the
// sequence that follows.

// From 0 up to but not including `count`; 0 when `count` is 0.
std::uint32_t RandomBelow(std::uint32_t count);

// The same. The generator's 32 bits of state cannot reach every value of a wider range, so the system draws those.
std::uint64_t RandomBelow64(std::uint64_t count);

void RandomizeFromClock();

} // namespace tl
