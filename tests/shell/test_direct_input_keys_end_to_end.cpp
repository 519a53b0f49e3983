// The direct input that a calculation of the menu opens on the sample project takes the
// keys at once in its first shown box, also where that box is the pressure (the temperature
// box hidden). (After "p, rho => T" and "p => T(LV)" no control had the keyboard: what the
// user typed went nowhere.)
#include "WorkingWindowsTestSupport.h"

#include "calculation/frmCalcIn.h"

#include <QLineEdit>

namespace {

struct FirstBoxCase {
    const char* name;
    const char* menuItem;
    int firstBox;
};

void PrintTo(const FirstBoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class DirectInputKeys : public WorkingWindowUser, public ::testing::WithParamInterface<FirstBoxCase> {};

TEST_P(DirectInputKeys, FirstShownBoxTakesTheTypedValue)
{
    const FirstBoxCase& c = GetParam();
    startOnTheSample();
    emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
    choose(c.menuItem);
    if (frmCalcIn* conceptDialog = LoadedConceptDialog())
        press(conceptDialog->OK); // "Continue >"
    frmParinput* input = LoadedDirectInput();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "the keys go nowhere";
    for (QChar ch : QStringLiteral("1000"))
        PressKey(ch.unicode(), QString(ch));
    EXPECT_EQ(input->par[c.firstBox]->text(), "1000");
}

INSTANTIATE_TEST_SUITE_P(Calculations, DirectInputKeys,
                         ::testing::Values(FirstBoxCase{"TemperatureDensity", "mnuCalc(0)", 0},
                                           FirstBoxCase{"PressureDensity", "mnuCalc(3)", 1},
                                           FirstBoxCase{"SaturationTemperature", "mnuCalc(6)", 1},
                                           FirstBoxCase{"ThermodynamicFunctions", "mnuCalc(11)", 0}),
                         [](const ::testing::TestParamInfo<FirstBoxCase>& info) { return std::string(info.param.name); });

} // namespace
