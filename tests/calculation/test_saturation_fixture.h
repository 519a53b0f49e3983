// Fixture of the saturation, tank and database-function tests: the argon-like fluid of the
// reference scripts with van der Waals or the ideal gas selected, and one CalcBatch run
// with its outputs.
#pragma once

#include "calculation/CalcBatch.h"
#include "test_batch_support.h"

#include "RecordingUi.h"
#include "engine/EosConstants.h"
#include "engine/ModelNames.h"
#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace batch_test {

struct Outputs {
    double p = 0;
    float percent = 50;
    int hasL = 0, hasV = 0, nRoots = 0;
    std::string status;
    bool computed = false;
};

class SaturationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EosNames[0] = "Idealgas EOS" + std::string(23, ' ');
        EosNames[2] = "CEOS van der Waals" + std::string(17, ' ');
        VpEqNames[5] = "August" + std::string(29, ' ');
        ResetWorkingState();
        SetArgon();
        CurSubstance.Tb = 87.3f;
        VpEqNo = 0;
        SelectVanDerWaals();
        SetConstantCp(20.786f);
    }




    Outputs Run(int calcType)
    {
        CalcType = calcType;
        Outputs o;
        o.computed = CalcBatch(calcType, 0, false, false, o.p, o.percent, o.hasL, o.hasV, o.nRoots, StateValues,
                               o.status);
        return o;
    }

    const std::string& Report() const { return CalcOutView.Liste.text; }
    bool ReportHas(const std::string& text) const { return Report().find(text) != std::string::npos; }

    RecordingUi ui;
};

// The number after `label` in text.
inline double NumberAfter(const std::string& text, const std::string& label)
{
    const auto at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    return at == std::string::npos ? 0 : Val(text.substr(at + label.size()));
}

} // namespace batch_test
