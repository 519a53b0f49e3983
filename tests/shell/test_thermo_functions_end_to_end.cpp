// The thermodynamic functions of a typed state on the sample project (propane), where the
// chosen models cannot form them: the report says why instead of a table of blanks.
#include "WorkingWindowsTestSupport.h"

#include "substance/frmReferenz.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace {

// A reference state under which the functions cannot be formed, and why.
struct UnformedFunctionsCase {
    const char* name;
    const char* To;
    const char* ambientT;
    const char* why;
};

class ThermoFunctionsReport : public WorkingWindowUser, public ::testing::WithParamInterface<UnformedFunctionsCase> {
protected:
    // The cp(idG) equation chosen in the model window, which "Cancel <Esc>" applies.
    void chooseIdealGasCp(const char* name)
    {
        QComboBox* list = loaded<frmQModell>("frmQModell")->cpKombi;
        const int index = list->findText(QString::fromLatin1(name), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << name;
        list->setCurrentIndex(index);
        emit list->activated(index);
        closeModelWindow();
    }
    // To and T(surr) typed into the reference-state window of the toolbar and stored by its OK.
    void typeReferenceState(const char* To, const char* ambientT)
    {
        pressToolbarButton(11);
        frmReferenz* reference = LoadedReferenceState();
        ASSERT_NE(reference, nullptr);
        TypeInto(reference->T[2], QString::fromLatin1(To));
        TypeInto(reference->T[4], QString::fromLatin1(ambientT));
        ClickInto(reference->OK);
        settle();
        ASSERT_EQ(LoadedReferenceState(), nullptr);
    }
};

// The sinh/cosh form of cp(idG) integrates through coth(C2 / T) and ln sinh(C2 / T), and it
// has no value at or below 0.1 K. With propane's C2 = 1626.5 K and To = 0.05 K, sinh(32530)
// lies far beyond any number: h and s at 300 K have no value, nor has any function formed
// from them. With T(surr) = 0.05 K the state of the surroundings has no ideal-gas part, so
// the exergies have no origin.
TEST_P(ThermoFunctionsReport, FunctionsThatCannotBeFormedSayWhy)
{
    const UnformedFunctionsCase& c = GetParam();
    startOnTheSample();
    chooseIdealGasCp("sinh/cosh approach");
    ASSERT_EQ(CpIdForm, 2);
    typeReferenceState(c.To, c.ambientT);
    ASSERT_TRUE(messages.empty());

    calculateTyped("mnuCalc(11)", "300", "1000"); // Thermodynamic functions at T, p
    const std::string report = LoadedResultWindow()->Liste->toPlainText().toStdString();
    EXPECT_NE(report.find(std::string("The thermodynamic functions cannot be formed:\n") + c.why), std::string::npos)
        << report;
    EXPECT_EQ(report.find("Enthalpy"), std::string::npos) << report;
    EXPECT_NE(report.find("Volume"), std::string::npos) << "the volume needs no reference state\n" << report;
}

// At 300 K and 100 kg/m^3 propane is liquid and vapour (490 and 22 kg/m^3 at saturation):
// the mixed functions of the two phases need the same reference state.
TEST_P(ThermoFunctionsReport, TwoPhaseFunctionsThatCannotBeFormedSayWhy)
{
    const UnformedFunctionsCase& c = GetParam();
    startOnTheSample();
    chooseIdealGasCp("sinh/cosh approach");
    typeReferenceState(c.To, c.ambientT);
    ASSERT_TRUE(messages.empty());

    calculateTyped("mnuCalc(0)", "300", "100"); // T, rho => p, state L/V + functions
    const std::string report = LoadedResultWindow()->Liste->toPlainText().toStdString();
    EXPECT_NE(report.find("Vapor fraction eta(V)"), std::string::npos) << report;
    EXPECT_NE(report.find(std::string("The thermodynamic functions cannot be formed:\n") + c.why), std::string::npos)
        << report;
    EXPECT_EQ(report.find("Enthalpy  h"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceStates, ThermoFunctionsReport,
    ::testing::Values(UnformedFunctionsCase{"ReferenceTemperature", "0.05", "298.15",
                                            "the ideal-gas heat capacity cp(idG) cannot be integrated\n"
                                            "from the reference temperature To = .05 K to T = 300 K.\n"},
                      UnformedFunctionsCase{"SurroundingsTemperature", "298.15", "0.05",
                                            "there is no state of the surroundings\n"
                                            "T(surr) = .05 K, p(surr) = 101.325 kPa,\n"
                                            "from which the exergies are measured.\n"}),
    [](const ::testing::TestParamInfo<UnformedFunctionsCase>& info) { return std::string(info.param.name); });

} // namespace
