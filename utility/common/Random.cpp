#include "utility/common/Random.h"

#include <windows.h>

namespace tl
{

namespace
{

std::uint32_t randomState = 0;

std::uint64_t NextState()
{
    return randomState = randomState * 134775813 + 1;
}

} // namespace

std::uint32_t RandomBelow(std::uint32_t count)
{
    return NextState() * count >> 32;
}

std::uint64_t RandomBelow64(std::uint64_t count)
{
    if (count <= UINT32_MAX)
        return RandomBelow(count);
    const std::uint64_t high = NextState();
    return (high << 32 | NextState()) % count;
}

void RandomizeFromClock()
{
    LARGE_INTEGER counter;
    randomState = QueryPerformanceCounter(&counter) ? counter.LowPart : GetTickCount();
}

} // namespace tl
