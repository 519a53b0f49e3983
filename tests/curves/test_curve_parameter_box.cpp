// The curve-parameter box driven as a user does: typed values, the three buttons and the
// messages. Covolume and critical values come from a van der Waals fluid with round data
// (b0 = R Tc / (8 pc) = 8.31451 * 300 / 40000 m^3/kmol); the 2D window is a recording
// stand-in filled into the hook table.
#include "UserInput.h"
#include "curve_test_support.h"
#include "curves/DiagramWindowServices.h"
#include "curves/frmTpVSInputBox.h"
#include "engine/ModelNames.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr double B0 = 8.31451 * 300 / 40000; // m^3/kmol

class CurveParameterBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        curve_test::SetVanDerWaals();
        FillModelNameTables();
        DiagramKept = false;
        // These start values differ from the values the tests type, so a stored input can be told
        // from an untouched one.
        IsoT = 400;
        IsoP = 1000;
        IsoV = 1;
        DiagramWindowHooks.graph2DLoaded = [] { return true; };
        // The hooks capture this fixture, so they must not outlive it; TearDown replaces the whole
        // table.
        DiagramWindowHooks.pressDraw = [this] { ++presses; };
        DiagramWindowHooks.setParameterCaption = [this](const std::string& text) { caption = text; };
    }
    // The order matters: the box is unloaded and its deferred deletion carried out while the hooks
    // still point to a living fixture. processEvents alone would leave deferred deletions pending,
    // hence the explicit call. TieLineRequest is global and would otherwise carry over into the
    // next test.
    void TearDown() override
    {
        UnloadTpVSInputBox();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DiagramWindowHooks = DiagramWindowServices{};
        TieLineRequest = false;
    }

    // The curve kind must be set before the box is shown, since it decides which quantity is asked
    // for: 1 the temperature, 2 the pressure, 3 the volume.
    frmTpVSInputBox& open(int curveKind)
    {
        Diagram.CurveKind = curveKind;
        frmTpVSInputBox& box = ShowTpVSInputBox();
        QCoreApplication::processEvents();
        return box;
    }
    // Types the value and presses Enter, as "Draw curve and close".
    void enter(frmTpVSInputBox& box, const QString& value)
    {
        // An accepted value closes the box, so callers then look at the globals, the caption and
        // the messages instead of the box.
        TypeInto(box.rText, value);
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
        QCoreApplication::processEvents();
    }
    // Not to be confused with open(int), which shows the box: this one asks whether it is still
    // loaded.
    bool open() const { return LoadedTpVSInputBox() != nullptr; }

    RecordingUi ui;
    int presses = 0;
    std::string caption;
};

TEST_F(CurveParameterBox, VolumeAtTheCovolumeIsRefused)
{
    frmTpVSInputBox& box = open(3);
    EXPECT_EQ(box.txtbHinweis1->text(), "Note: v has to be greater than the EOS parameter b");
    // Nine digits give 0.062358825, which is b itself, so the test covers the equality in v <= b.
    enter(box, QString::number(B0, 'g', 9));
    ASSERT_TRUE(open());
    EXPECT_EQ(box.txtHinweis->text(), "Input v <= b not possible!");
    EXPECT_FLOAT_EQ(IsoV, 1);
    EXPECT_EQ(presses, 0);
}

TEST_F(CurveParameterBox, VolumeCloseToTheCovolumeIsStoredAfterAWarning)
{
    frmTpVSInputBox& box = open(3);
    // 1.02 b is about 0.063606. Together with the 1.031 b of the next test it brackets the volume
    // below which the warning appears.
    enter(box, QString::number(1.02 * B0, 'g', 9));
    EXPECT_FALSE(open());
    EXPECT_NEAR(IsoV, 1.02 * B0, 1e-7);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "v close to b\r\npossibly there are problems during calculation");
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(presses, 1);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the caption.
    EXPECT_EQ(caption.rfind("v = ", 0), 0u);
}

TEST_F(CurveParameterBox, VolumeWellAboveTheCovolumeNeedsNoWarning)
{
    frmTpVSInputBox& box = open(3);
    enter(box, QString::number(1.031 * B0, 'g', 9));
    EXPECT_FALSE(open());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CurveParameterBox, VolumesOutsideTheRangeAreRefused)
{
    VirialMode = true; // no covolume, which would refuse 0.001 first
    struct Case {
        const char* typed;
        bool accepted;
    };
    // 100000 is the largest volume accepted and 100001 is refused.
    for (const Case c : {Case{"100001", false}, Case{"0.001", false}, Case{"100000", true}}) {
        // The accepted pass overwrites IsoV, so each pass starts from the same value.
        IsoV = 1;
        frmTpVSInputBox& box = open(3);
        enter(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(open(), !c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(box.txtHinweis->text(), "this input is not within valid range!") << c.typed;
            EXPECT_FLOAT_EQ(IsoV, 1) << c.typed;
            // A refused input leaves the box open, and the next pass needs a fresh one.
            UnloadTpVSInputBox();
        } else {
            EXPECT_FLOAT_EQ(IsoV, 100000);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CurveParameterBox, PressureZeroGivesTheMessage)
{
    frmTpVSInputBox& box = open(2);
    // Zero has a message box of its own and leaves the box open, unlike other values out of range,
    // which are refused in the note line.
    enter(box, QStringLiteral("0"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, " The default pressure must be greater than zero! ");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_TRUE(open());
    EXPECT_FLOAT_EQ(IsoP, 1000);
}

TEST_F(CurveParameterBox, TinyPressureIsRefusedInTheNote)
{
    frmTpVSInputBox& box = open(2);
    // The value is above zero, so it gets past the test for zero and fails at the lower limit of
    // the range.
    enter(box, QStringLiteral("0.0005"));
    EXPECT_EQ(box.txtHinweis->text(), "this input is not within valid range!");
    EXPECT_FLOAT_EQ(IsoP, 1000);
}

TEST_F(CurveParameterBox, TieLinesAtTheCriticalPressureProposeALowerOne)
{
    TieLineRequest = true;
    // A tie line needs a pressure below the critical one. Starting at exactly 5000 makes the box
    // replace the value by 0.95 * 5000 = 4750, and it does so in IsoP on opening, before anything
    // is typed.
    IsoP = static_cast<float>(curve_test::pc);
    frmTpVSInputBox& box = open(2);
    EXPECT_FLOAT_EQ(IsoP, 4750); // 0.95 pc
    EXPECT_EQ(box.rText->text(), "4750.0");
    EXPECT_FALSE(box.cmdOKAndDraw->isVisible());
    EXPECT_EQ(box.cmdOK->text(), "Continue >");
    EXPECT_EQ(box.cmdAbbrechen->text(), "Close");
}

TEST_F(CurveParameterBox, ApplyAndCloseStoresWithoutDrawing)
{
    frmTpVSInputBox& box = open(1);
    EXPECT_EQ(box.lblText0->text(), "T/K = ");
    TypeInto(box.rText, QStringLiteral("350"));
    // This button stores the value and closes the box but leaves the diagram alone, so presses
    // stays 0 while the caption changes.
    box.cmdOK->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(open());
    EXPECT_FLOAT_EQ(IsoT, 350);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(caption, " T = 350.00 K");
}

TEST_F(CurveParameterBox, IsothermTemperatureLimits)
{
    frmTpVSInputBox& box = open(1);
    // The refusal keeps the box open for the second entry. The two values bracket the lower limit:
    // above 0.9 and at most 0.95.
    enter(box, QStringLiteral("0.9"));
    EXPECT_EQ(box.txtHinweis->text(), "this input is not within valid range!");
    enter(box, QStringLiteral("0.95"));
    EXPECT_FALSE(open());
    EXPECT_FLOAT_EQ(IsoT, 0.95f);
}

TEST_F(CurveParameterBox, CloseStoresNothing)
{
    frmTpVSInputBox& box = open(1);
    TypeInto(box.rText, QStringLiteral("350"));
    box.cmdAbbrechen->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(open());
    EXPECT_FLOAT_EQ(IsoT, 400);
}

TEST_F(CurveParameterBox, CriticalIsochoreIsProposedInBold)
{
    // An isochore equal to the calculated critical volume is what the box treats as its own
    // proposal, and the bold note says so. The cast makes IsoV the float nearest to VcCalc.
    IsoV = static_cast<float>(VcCalc);
    frmTpVSInputBox& box = open(3);
    EXPECT_TRUE(InputBoxFlag);
    EXPECT_EQ(box.txtHinweis->text(), "first default volume is V(cr)/" + QString::fromStdString(UnitLabels[2]));
    EXPECT_TRUE(box.txtHinweis->font().bold());
    EXPECT_EQ(box.txtOben->text(), " for intersection curve ( " + QString::fromStdString(EosNames[2]).trimmed() + ")");
}

TEST_F(CurveParameterBox, CriticalProposalFollowsANewEquationOfState)
{
    IsoV = static_cast<float>(VcCalc);
    frmTpVSInputBox& box = open(3);
    // The refresh may change the text field and the caption, but IsoV must wait until the user
    // confirms the new proposal.
    const float before = IsoV;
    VcCalc = 0.5; // the new equation's critical volume
    RefreshCurveParameterBox();
    ASSERT_EQ(LoadedTpVSInputBox(), &box);
    // The field shows a leading blank and no zero before the point, whereas the caption has two
    // decimals.
    EXPECT_EQ(box.rText->text(), " .5");
    EXPECT_EQ(caption, "v = 0.50" + UnitLabels[2]);
    EXPECT_FLOAT_EQ(IsoV, before);
}

TEST_F(CurveParameterBox, BoxStaysOnTopAsAToolWindow)
{
    frmTpVSInputBox& box = open(1);
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt::Tool consists of several bits, some shared with other window types, so the masked value
    // is compared with the whole flag; a test for non-zero would accept an ordinary window.
    EXPECT_EQ(box.windowFlags() & Qt::Tool, Qt::Tool);
    EXPECT_EQ(&ShowTpVSInputBox(), &box); // one instance
}

} // namespace
