// Exactly one option of a group shows checked, the one in force, in every window of the
// mixture and unit tool that holds option buttons: after it opens, after what the program
// sets (another quantity, an arrow key, another kind of mixture) and after each option a
// user clicks.
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/Frmunits.h"
#include "mixture_tool/frmBenchOptions.h"
#include "mixture_tool/frmGemische.h"

#include "FrameTest.h"
#include "KeyPresses.h"
#include "OptionGroups.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

using namespace Bench9;

namespace {

class BenchOptionGroups : public FrameTest {
protected:
    struct Row {
        const char* name;
        const char* menuItem; // opens the window
        std::function<QWidget*()> get;
        std::vector<std::pair<const char*, std::function<void()>>> programSets;
        OptionsInForce inForce;
    };
    std::vector<Row> rows() const
    {
        auto units = [this] { return frame->unitWindow(); };
        auto mixture = [this] { return qobject_cast<frmGemische*>(frame->mixtureWindow()); };
        return {
            {"unit converter",
             "mnuUnit",
             units,
             {{"another quantity chosen", [units] { units()->cmbEinheiten->setCurrentIndex(12); }},
              {"the arrow key moving the input unit",
               [units] { pressKey(units()->txtQuantInput, Qt::Key_Down); }}},
             [units] { return std::vector<QRadioButton*>{units()->optQuant[CurrentUnit[CurrentQuantity]]}; }},
            {"mixture window",
             "mnuKonz(1)",
             mixture,
             {{"a recipe opened", [this] { frame->menuItem("mnuKonz(5)")->trigger(); }}},
             [mixture] { return std::vector<QRadioButton*>{mixture()->optProzent[PercentMode ? 0 : 1]}; }},
            {"options",
             "mnuOptions",
             [this] { return frame->optionsWindow(); },
             {},
             [this] { return std::vector<QRadioButton*>{frame->optionsWindow()->optStart[RestoreOption == 0 ? 0 : 1]}; }},
        };
    }
};

TEST_F(BenchOptionGroups, OneOptionOfEachGroupShowsCheckedTheOneInForce)
{
    for (const Row& row : rows()) {
        frame->menuItem(row.menuItem)->trigger();
        QCoreApplication::processEvents();
        QWidget* w = row.get();
        ASSERT_NE(w, nullptr) << row.name;
        ExpectOptionsShown(w, row.inForce, std::string("opening the ") + row.name);
        for (const auto& [name, set] : row.programSets) {
            set();
            LetEventsRun();
            ExpectOptionsShown(row.get(), row.inForce, std::string(name) + " in the " + row.name);
        }
        EXPECT_GT(ClickEveryOption(row.get, row.inForce, row.name), 0) << row.name << " shows no option";
    }
}

} // namespace
