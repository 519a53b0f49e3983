// What the parameters of the selected cubic at T (CalcEosParamsT) and their temperature
// derivatives are formed from, as a key to what was formed for T before: T, the registers
// EosA..EosD, the alpha form, the factors and exponents of EosConst, and Tc. The model
// windows, the virial input and the calculations that borrow another model write EosConst,
// the critical data and the registers directly, so what is kept for T is checked against
// these values, bit for bit, at every use rather than cleared by each writer. Dorak / Qe
// (EosNo 7 and 8) read QeParams as well and are never kept.
#pragma once

#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

class EosParamsKey {
public:
    static bool Keepable() { return EosNo != 7 && EosNo != 8; }

    // Becomes the key of the selected equation as it stands, at T (in place: a copy of a key
    // written element by element would be read back in wider pieces than it was written).
    void Take(double T)
    {
        T_ = Bits(T);
        Tc_ = Bits(CurSubstance.Tc);
        alphaType_ = AlphaType;
        registers_ = {Bits(EosA), Bits(EosB), Bits(EosC), Bits(EosD)};
        for (std::size_t i = 0; i < constants_.size(); ++i)
            constants_[i] = Bits(EosConst[i]);
    }

    // True when the selected equation as it stands, at T, has this key. T is compared first:
    // it is what differs from one call to the next.
    bool Holds(double T) const
    {
        if (Bits(T) != T_ || Bits(CurSubstance.Tc) != Tc_ || AlphaType != alphaType_)
            return false;
        std::uint64_t differ = (Bits(EosA) ^ registers_[0]) | (Bits(EosB) ^ registers_[1])
                               | (Bits(EosC) ^ registers_[2]) | (Bits(EosD) ^ registers_[3]);
        for (std::size_t i = 0; i < constants_.size(); ++i)
            differ |= Bits(EosConst[i]) ^ constants_[i];
        return differ == 0;
    }

private:
    static std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }
    std::uint64_t T_ = Bits(std::numeric_limits<double>::quiet_NaN()), Tc_ = 0;
    int alphaType_ = 0;
    std::array<std::uint64_t, 4> registers_{};    // EosA..EosD
    std::array<std::uint64_t, 8> constants_{};    // EosPos::A0 .. EosPos::DExp
};
