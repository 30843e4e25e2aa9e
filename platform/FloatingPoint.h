#pragma once

#include <cstdint>

namespace tl
{

[[nodiscard]] inline std::uint16_t GetControlWord() noexcept
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void SetControlWord(std::uint16_t word) noexcept
{
    // A pending exception flag would trap as soon as it is unmasked.
    asm volatile("fnclex; fldcw %0" : : "m"(word));
}

// Puts the x87 control word back as it was found; loading a library is enough to change it.
class KeepControlWord
{
public:
    KeepControlWord() noexcept = default;
    KeepControlWord(const KeepControlWord&) = delete;

    ~KeepControlWord()
    {
        if (GetControlWord() != found_)
            SetControlWord(found_);
    }

private:
    std::uint16_t found_ = GetControlWord();
};

// For calls into components that expect every x87 exception to be masked, as it is by default: picture decoders,
// shell extensions, automation servers, other libraries' start-up code. Precision and rounding stay the host's, whose
// own code may run meanwhile.
class MaskFloatingPointTraps : KeepControlWord
{
public:
    MaskFloatingPointTraps() noexcept { SetControlWord(GetControlWord() | AllTraps); }

private:
    static constexpr std::uint16_t AllTraps = 0x3F;
};

} // namespace tl
