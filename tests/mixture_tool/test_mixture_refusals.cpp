// A calculation of the mixture window that its inputs do not allow is refused with the
// program's error message, which names the box at fault, and the results of the calculation
// before it no longer stand beside the refused inputs, from the moment the message shows. Typed as a user does, the message
// answered with Enter.
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/frmGemische.h"

#include "ProgramDialogs.h"
#include "TypingBoxes.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Bench9;

namespace {

const std::string RefusalTitle = "Execution not possible" + std::string(77, ' ');

class MixtureRefusals : public ProgramDialogsTest {
protected:
    frmGemische* recipeWindow()
    {
        ComponentCount = 2;
        PercentMode = true;
        frame->menuItem("mnuKonz(5)")->trigger(); // mass fractions and volume => portions to be weighed
        return qobject_cast<frmGemische*>(frame->mixtureWindow());
    }

    // Molar masses 2 and 4, densities 1000 and 500 kg/m^3, 100 cm^3 of 50 % each, calculated
    // with Enter in the share box: V = 100/3 and 200/3 cm^3, m = 100/3 g each.
    static void calculateTheRecipe(frmGemische& w)
    {
        TypeOver(w.txtMolmasse[1], "2");
        TypeOver(w.txtMolmasse[2], "4");
        TypeOver(w.txtDichte[1], "1000");
        TypeOver(w.txtDichte[2], "500");
        TypeOver(w.txtVolumen, "100");
        TypeOver(w.txtVorgabe[1], "50");
        PressKey(EnterKey.key, EnterKey.text);
    }

    static QStringList results(const frmGemische& w)
    {
        QStringList shown;
        for (int i = 1; i <= 2; ++i)
            shown << w.txtResult[i]->text() << w.txtResult2[i]->text();
        return shown;
    }
};

} // namespace

TEST_F(MixtureRefusals, ARefusedCalculationNamesTheBoxAndClearsTheResults)
{
    struct Refusal {
        const char* name;
        std::function<void(frmGemische&)> enter;
        std::string message;
    };
    const Refusal refusals[] = {
        {"negative share",
         [](frmGemische& w) {
             TypeOver(w.txtVorgabe[1], "-5");
             PressKey(EnterKey.key, EnterKey.text);
         },
         "negative input not valid: subst. 1\r\n\r\n(specification of mass fractions (percent))"},
        {"shares above 100 %",
         [](frmGemische& w) {
             TypeOver(w.txtVorgabe[1], "150");
             PressKey(EnterKey.key, EnterKey.text);
         },
         "S U M    G R E A T E R    T H A N    1 0 0 % !"},
        {"volume box emptied",
         [](frmGemische& w) {
             TypeOver(w.txtVolumen, "");
             PressKey(Qt::Key_Backspace, QStringLiteral("\b"));
             ClickInto(w.cmdCalc);
         },
         "no volume greater than 0 given\r\n\r\n(wanted volume of the mixture V/cm^3 =)"},
        {"negative volume",
         [](frmGemische& w) {
             TypeOver(w.txtVolumen, "-100");
             ClickInto(w.cmdCalc);
         },
         "no volume greater than 0 given\r\n\r\n(wanted volume of the mixture V/cm^3 =)"},
    };
    frmGemische* w = recipeWindow();
    ASSERT_NE(w, nullptr);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        calculateTheRecipe(*w);
        ASSERT_EQ(results(*w), QStringList({" 33.33333", " 33.33333", " 33.33333", " 66.66666"}));
        const std::string record = ProtocolText;

        QStringList whileShown;
        const std::vector<ShownDialog> shown = withDialogs([&] { refusal.enter(*w); }, {EnterPressed},
                                                           ClosingDialog::NoWindowGetsTheKeyboard,
                                                           [&] { whileShown = results(*w); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(whileShown, QStringList({" 0", " 0", " 0", " 0"})) << "beside the refusal";
        EXPECT_EQ(shown[0].title, RefusalTitle);
        EXPECT_EQ(shown[0].text, refusal.message);
        EXPECT_EQ(results(*w), QStringList({" 0", " 0", " 0", " 0"}));
        EXPECT_EQ(ProtocolText, record);
    }
}
