// Everything one run of the calculator holds, from the input to the rows of the curve.
#pragma once

#include "vestran/PolyBer.h"
#include "vestran/PolyInput.h"
#include "vestran/PolyPar.h"

#include <array>
#include <vector>

// Capacity of the row tables: a run computes at most this many curve points.
inline constexpr int MAXPT = 1000;

// Return codes of a run, the first value of FROM_XCH.DAT.
enum ReturnCode : int {
    RC_SUCCESS = 0,
    RC_INPUT_NOT_READ = 1,       // TO_XCH.DAT missing or unreadable
    RC_COPY_NOT_WRITTEN = 2,     // TO_XCH.MOD not written
    RC_RESULT_NOT_WRITTEN = 3,   // FROM_XCH.DAT not (completely) written
    RC_NO_EXPONENT = 4,          // exponent, coefficients or state 1 failed
    RC_POINT_FAILED = 5,         // a curve point failed
    RC_END_MARKER_NOT_WRITTEN = 10,
};

struct RunData
{
    PolyInput input;
    int IRCODE = RC_SUCCESS;
    int IMS_ = 0;  // basis of the calculation: IMS, but 1 (specific) for IMS 2
    int NPT = 0;   // number of points computed
    int NROWS = 0; // number of curve rows written
    // Row i (1-based) of the curve tables X, Y, Z, W is rows[i - 1].
    std::vector<std::array<double, 4>> rows = std::vector<std::array<double, 4>>(MAXPT);
    PolyCoefficients coef;
    PolyPointResult point; // the last point handed to POLYBER
    Derivatives DM;        // ideal-gas derivatives at the end state, ALPM ... D2VDT2M
};
