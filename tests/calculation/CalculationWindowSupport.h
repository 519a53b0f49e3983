// Fixture of the calculation window tests: the argon-like van der Waals fluid of the batch
// tests, direct input in row 0, the windows' remembered positions and a recorder of the
// help topics.
#pragma once

#include "UserInput.h"
#include "WindowRecordingUi.h"
#include "test_batch_support.h"

#include "calculation/CalculationData.h"
#include "calculation/CalculationServices.h"
#include "calculation/ResultView.h"
#include "diagram2d/Diagram.h"
#include "engine/ModelNames.h"
#include "engine/ProgramData.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

namespace calc_window_test {

class CalculationWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillModelNameTables();
        batch_test::ResetWorkingState();
        batch_test::SetArgon();
        CurSubstance.Tb = 87.3f;
        batch_test::SelectVanDerWaals();
        batch_test::SetConstantCp(20.786f);
        VpEqNo = 0;
        batch_test::SetInputRow(0, 0);
        ExpDataCount = 0;
        UseDataSetInput = false;
        ParInputMode = 0;
        ParInputRhoV = false;
        TankInputByAmount = false;
        TankMass = TankVolume = TankTemperature = 0;
        TankPressure = 0;
        TankFillLevel = 0;
        TankStatus.clear();
        Diagram = DiagramInfo{};
        SetDefaultWindowPositions(28800);
        CalculationHooks = {};
        CalculationHooks.showHelp = [this](int context) { helpTopics.push_back(context); };
    }
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CalculationHooks = {};
    }

    // Data-set rows 1..n with the given off flags, at T 120 K, p 1000 kPa, rho(V) 50 kg/m^3.
    void SetDataRows(const std::vector<bool>& off)
    {
        ExpData.assign(off.size() + 1, ExpDataRec{});
        for (std::size_t i = 0; i < off.size(); ++i)
            ExpData[i + 1] = ExpDataRec{off[i], 120, 1000, 0, 50, 0, 0};
        ExpDataCount = static_cast<int>(off.size());
        UseDataSetInput = true;
    }

    // The report of the last calculation as the result window shows it.
    static QString ReportText()
    {
        return QString::fromStdString(CalcOutView.Liste.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    WindowRecordingUi ui;
    std::vector<int> helpTopics;
};

} // namespace calc_window_test
