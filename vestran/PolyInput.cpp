/*
 * Rejects infinities and NaN in a derivative set or the input record.
 */
#include "vestran/PolyInput.h"

#include <type_traits>

bool isFinite(const Derivatives& d)
{
    return allFinite({d.ALP, d.BET, d.CHI, d.DPDV, d.DPDT, d.DVDT, d.D2PDV2, d.D2TDV2, d.D2VDT2});
}

bool isFinite(const PolyInput& input)
{
    bool finite = true;
    visitInputRecords(input, [&](const char*, int, const auto& item) {
        // Without the constexpr branch the string item would not compile.
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, double>)
            finite = finite && std::isfinite(item);
    });
    return finite;
}
