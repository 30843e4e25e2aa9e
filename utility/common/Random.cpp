#include "utility/common/Random.h"

#include "platform/Errors.h"

#include <windows.h>

#include <ntsecapi.h>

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

    // The values that are left over after whole runs of `count` would favour some results.
    std::uint64_t bits;
    do
    {
        if (!RtlGenRandom(&bits, sizeof bits))
            throw ESystemError(NTE_FAIL);
    } while (bits < (0 - count) % count);
    return bits % count;
}

void RandomizeFromClock()
{
    LARGE_INTEGER counter;
    randomState = QueryPerformanceCounter(&counter) ? counter.LowPart : GetTickCount();
}

} // namespace tl
