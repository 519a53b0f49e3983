// The thermodynamic functions of a typed state on the sample project (propane), where the
// chosen models cannot form them: the report says why instead of a table of blanks.
#include "WorkingWindowsTestSupport.h"

#include "substance/frmReferenz.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace {

class ThermoFunctionsReport : public WorkingWindowUser {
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
    // To typed into the reference-state window of the toolbar and stored by its OK.
    void typeReferenceTemperature(const char* To)
    {
        pressToolbarButton(11);
        frmReferenz* reference = LoadedReferenceState();
        ASSERT_NE(reference, nullptr);
        TypeInto(reference->T[2], QString::fromLatin1(To));
        ClickInto(reference->OK);
        settle();
        ASSERT_EQ(LoadedReferenceState(), nullptr);
    }
    // Calculation > Thermodynamic functions: T and p typed into the box that has the keyboard,
    // Enter between them, and Alt+C.
    void calculateFunctions(const char* T, const char* p)
    {
        startCalculation("mnuCalc(11)");
        for (const char* value : {T, p}) {
            for (QChar c : QString::fromLatin1(value))
                PressKey(c.unicode(), QString(c));
            if (value == T)
                PressKey(Qt::Key_Return, QStringLiteral("\r"));
        }
        PressKey(Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
        settle();
        ASSERT_NE(LoadedResultWindow(), nullptr);
    }
};

// The sinh/cosh form of cp(idG) integrates through coth(C2 / T) and ln sinh(C2 / T); with
// propane's C2 = 1626.5 K and To = 0.05 K, sinh(32530) lies far beyond any number, so h and s
// at 300 K have no value, and neither has any function formed from them.
TEST_F(ThermoFunctionsReport, FunctionsThatCannotBeFormedSayWhy)
{
    startOnTheSample();
    chooseIdealGasCp("sinh/cosh approach");
    ASSERT_EQ(CpIdForm, 2);
    typeReferenceTemperature("0.05");
    ASSERT_TRUE(messages.empty());

    calculateFunctions("300", "1000");
    const std::string report = LoadedResultWindow()->Liste->toPlainText().toStdString();
    EXPECT_NE(report.find("The thermodynamic functions cannot be formed:\n"
                          "the ideal-gas heat capacity cp(idG) cannot be integrated from the reference temperature "
                          "To = .05 K to T = 300 K."),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("Enthalpy"), std::string::npos) << report;
    EXPECT_NE(report.find("Volume"), std::string::npos) << "the volume needs no reference state\n" << report;
}

} // namespace
