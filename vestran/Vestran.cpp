#include "vestran/Vestran.h"

#include "vestran/ExchangeFiles.h"
#include "vestran/InputFile.h"
#include "vestran/ResultFile.h"

#include <algorithm>

namespace {

// The curve's run variable: T from T1 to TE (ITP 1) or p from P1 to PE (ITP 2) in NPT - 1
// equal steps, reached by repeated addition; any other ITP has no run variable.
struct RunVariable
{
    double start = 0, step = 0;
};

RunVariable runVariable(const PolyInput& in, int NPT)
{
    const auto from = [NPT](double first, double last) {
        const double step = (last - first) / (NPT - 1);
        return RunVariable{first - step, step};
    };
    if (in.ITP == 1)
        return from(in.T1, in.TE);
    if (in.ITP == 2)
        return from(in.P1, in.PE);
    return {};
}

// Rows written after point i has been reached: every point before it, but with IPKTE 1 only
// the start point and with IPKTE 0 none (two points are always computed). Never negative,
// also when the first point fails.
int rowsBefore(int i, int IPKTE)
{
    const int unwritten = IPKTE == 0 ? 2 : IPKTE == 1 ? 1 : 0;
    return std::max(0, i - 1 - unwritten);
}

void computeCurve(RunData& run)
{
    PolyInput& in = run.input;
    // At most MAXPT points: a larger IPKTE spreads MAXPT points over the same range.
    run.NPT = std::clamp(in.IPKTE, 2, MAXPT);
    const RunVariable variable = runVariable(in, run.NPT);
    double x = variable.start;
    for (int i = 1;; ++i) {
        x += variable.step;
        run.NROWS = rowsBefore(i, in.IPKTE);
        if (i > run.NPT)
            break;
        if (in.ITP == 1) {
            run.point.T2 = x;
            run.point.P2 = 0;
        } else if (in.ITP == 2) {
            run.point.P2 = x;
            run.point.T2 = 0;
        }
        run.point.V2POL = in.VE;

        int error = 0;
        POLYBER(in, run.IMS_, run.coef, run.point, error);
        std::array<double, 4>& row = run.rows[std::size_t(i - 1)];
        if (error == 0)
            row = curveRow(in.IGRA, run.point, in.TU);
        if (error != 0 || !allFinite({row[0], row[1], row[2], row[3]})) {
            run.IRCODE = RC_POINT_FAILED;
            break;
        }
    }
}

void setDerivativesOfBothStates(RunData& run)
{
    PolyInput& in = run.input;
    if (in.IDA1Ber != 2)
        in.D1 = idealGasDerivatives(in.T1, in.P1, in.V1);
    run.DM = idealGasDerivatives(run.point.T2, run.point.P2, run.point.V2POL);
    if (run.IRCODE == RC_SUCCESS && !(isFinite(in.D1) && isFinite(run.DM)))
        run.IRCODE = RC_POINT_FAILED;
}

// Steps up to the result file; returns false when the run ends without one.
bool calculate(const std::filesystem::path& folder, RunData& run)
{
    int error = 0;
    INPFILE(folder, run.input, error);
    if (error != 0) {
        run.IRCODE = error == 2 ? RC_COPY_NOT_WRITTEN : RC_INPUT_NOT_READ;
        return false;
    }

    run.IMS_ = run.input.IMS;
    if (run.input.IMS == 2) {
        convertToSpecific(run.input);
        run.IMS_ = 1;
    }

    POLYPAR(run.input, run.IMS_, run.coef, error);
    if (error != 0) {
        run.IRCODE = RC_NO_EXPONENT;
        return false;
    }

    computeCurve(run);
    setDerivativesOfBothStates(run);
    return true;
}

} // namespace

void convertToSpecific(PolyInput& in)
{
    const double M = in.RMM;
    for (double* perMass : {&in.V1, &in.V2E, &in.VE, &in.H1, &in.S1, &in.G1, &in.U1, &in.A1,
                            &in.EH1, &in.EU1, &in.CP1, &in.CV1, &in.D1.DVDT, &in.D1.D2VDT2,
                            &in.VREF, &in.HREF, &in.SREF, &in.VU, &in.HU, &in.SU})
        *perMass /= M;
    in.D1.DPDV *= M;       // dp/dv: per (m^3/kg) = M per (m^3/kmol)
    in.D1.D2PDV2 *= M * M; // second derivatives over v
    in.D1.D2TDV2 *= M * M;
}

Derivatives idealGasDerivatives(double T, double p, double v)
{
    Derivatives d;
    d.ALP = 1.0 / T;
    d.BET = 1.0 / T;
    d.CHI = 1.0 / p;
    d.DPDV = -p / v;
    d.DPDT = p / T;
    d.DVDT = v / T;
    d.D2PDV2 = 2.0 * p / (v * v);
    d.D2TDV2 = 0;
    d.D2VDT2 = 0;
    return d;
}

int VESTRAN(const std::filesystem::path& folder)
{
    RunData run;
    if (calculate(folder, run)
        && !writeRecords(exchangeFilePath(folder, RESULT_FILE), resultFileLines(run)))
        run.IRCODE = RC_RESULT_NOT_WRITTEN;
    // Last of all: the main program takes the end marker as the end of the run.
    if (!writeRecords(exchangeFilePath(folder, END_MARKER_FILE), endMarkerLines(run.NROWS)))
        run.IRCODE = RC_END_MARKER_NOT_WRITTEN;
    return run.IRCODE;
}
