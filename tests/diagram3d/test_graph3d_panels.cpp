// The 3D window's panels driven as a user does: the range input, the design panel, the
// Insert and Delete menus, the text panel, the output panel and the design files.
#include "common/ShellData.h"
#include "diagram3d/DesignFile3D.h"
#include "diagram3d/FloatingPanel.h"
#include "diagram3d/Graph3DLayout.h"
#include "diagram3d/Graph3DWidgets.h"
#include "diagram3d/SurfaceChartPainter.h"
#include "engine/NumberFormat.h"
#include "graph3d_window_fixture.h"
#include "PrintDialogAnswer.h"
#include "shell/ShellTestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabWidget>

#include <sys/resource.h>

#include <csignal>

using namespace graph3d_test;

namespace {

// Sends one key press and release to whatever widget has the focus, so the window must be active
// and the right box focused beforehand. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    // Edit boxes insert the text carried by the event, not the key code, so a key without text
    // only acts as a command.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents(); // a box selects its text once its focus has settled
}

// Types text into the widget that has the focus, one key at a time.
void Type(const QString& text)
{
    // Qt's codes for letters and digits equal the Unicode value of the upper-case character: 'a'
    // gives 65, which is Qt::Key_A. The text keeps the case that was asked for.
    for (QChar c : text)
        Key(c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// A font family that has a bold style here.
QString BoldFamily()
{
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::styles(family).contains(QStringLiteral("Bold")))
            return family;
    // No family with such a style was found. This falls back to the first family, or to an empty
    // name where there are no fonts at all.
    return QFontDatabase::families().value(0);
}

// click() works on a hidden button and silently does nothing on a disabled one. Both are therefore
// checked first, which means that a test has to open the panel and turn to the right tab as a user
// would.
void Click(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    button->click();
    QApplication::processEvents();
}

// Answers the next file dialog with a file.
void ChooseFile(const QString& file)
{
    // Must be called before the action that opens the dialog, because that action does not return
    // until the dialog is closed. The file name is captured by value since the answer runs later.
    // QFileDialog makes accept() protected, so it is called through QDialog.
    AnswerNextModal([file](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept();
    });
}

// A missing file and an empty one both give an empty array.
QByteArray Bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file system that takes no more than a few bytes while the call runs.
template <class Call>
void WithSmallFileLimit(Call call)
{
    // Writing past the limit raises SIGXFSZ, which would end the test process, so the signal is
    // ignored and the write fails with "File too large" instead. Only the soft limit is lowered,
    // since a process may raise that again up to the hard limit. The limit holds for the whole
    // process until call returns, so call should contain nothing but the save under test.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &small);
    call();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

// Shared helpers for tests that drive the window through its menus, boxes and dialogs. Each test
// has its own temporary folder for the files it writes.
class Graph3DPanels : public Graph3DWindowTest {
protected:
    frmGraph3D& openActive()
    {
        // Keys go to the focus widget, and there is one only in an active window. Tests that
        // merely click or trigger menu items can use open() directly.
        frmGraph3D& w = open();
        w.activateWindow();
        QApplication::processEvents();
        return w;
    }
    void trigger(frmGraph3D& w, const char* item)
    {
        w.menuItem(QString::fromLatin1(item))->trigger();
        QApplication::processEvents();
    }
    // Types the six range boxes in their order, each followed by Enter.
    void typeRanges(const std::array<const char*, 6>& texts)
    {
        // Typing starts in the box that has the focus, which must be the first. Enter moves on, so
        // after six texts the focus is back at the first box.
        for (const char* text : texts) {
            Key(Qt::Key_A, Qt::ControlModifier); // whatever the box holds is replaced
            Type(QString::fromLatin1(text));
            Key(Qt::Key_Return);
        }
    }
    QStringList boxes(const frmGraph3D& w)
    {
        QStringList texts;
        for (QLineEdit* box : w.coord3)
            texts << box->text();
        return texts;
    }
    QString file(const char* name) const { return folder.dir.filePath(QString::fromLatin1(name)); }

    TempFolder folder;
};

// ---- The load runs through the panels' controls ----

TEST_F(Graph3DPanels, TheLoadSetsThePanelsAndTheChartAlike)
{
    // A control and the setting behind it could drift apart at the load, so they are checked
    // together.
    frmGraph3D& w = open();
    const SurfaceChart3DSettings& s = w.Chart3D1->settings();
    EXPECT_TRUE(w.chkSolid->isChecked() && s.surface.solid);
    EXPECT_TRUE(w.chkXMesh->isChecked() && s.surface.xMesh && w.chkIsothermenHalbe->isEnabled());
    EXPECT_TRUE(!w.chkYMesh->isChecked() && !s.surface.yMesh && !w.chkIsochorenHalbe->isEnabled());
    EXPECT_EQ(s.surface.xMeshSpacing, 1);
    EXPECT_EQ(s.surface.yMeshSpacing, 1);
    EXPECT_TRUE(w.chkShaded->isChecked() && s.surface.shaded);
    EXPECT_FALSE(w.chkZoned->isChecked() || s.contour.zoned);
    // After the load the box and the level count are both 25. Once the box is stepped, the levels
    // are one more than its value.
    EXPECT_EQ(w.UpDown1_IsoZ->value(), 25);
    EXPECT_EQ(s.contour.levelCount, 25);
    EXPECT_EQ(BackColor(w.cmdVFarbe), QColor(0, 0, 255));
    EXPECT_EQ(BackColor(w.cmdHFarbe), QColor(192, 192, 192));
    EXPECT_EQ(BackColor(w.cmdGitterFarbe), QColor(128, 128, 128));
    // The two frames are separate: the cube frame is the border of the chart area, the other one
    // the border of the whole chart.
    EXPECT_TRUE(w.chkCubeFrame->isChecked() && !w.chkFrame->isChecked());
    EXPECT_EQ(s.chartArea.borderStyle, BorderStyle::Chart);
    EXPECT_EQ(s.chartBorderStyle, BorderStyle::None);
    for (QCheckBox* box : {w.ChkXGrid_XY, w.chkXGrid_XZ, w.chkYGrid_XY, w.chkYGrid_YZ, w.chkZGrid_XZ, w.chkZGrid_YZ})
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    // One option serves all three axes, and the second one stands for pattern 2.
    EXPECT_TRUE(w.opt2Gitter[1]->isChecked());
    EXPECT_EQ(w.GridPattern, 2);
    EXPECT_TRUE(w.optSM[2]->isChecked());
    EXPECT_EQ(w.PrintScaling, 2);
    // The blank in front of each number is the place of its sign.
    EXPECT_EQ(w.txtTop_in_cm->text(), " 3");
    EXPECT_EQ(w.txtLeft_in_cm->text(), " 4");
    EXPECT_EQ(w.txtHeight_in_cm->text(), " 10");
    EXPECT_EQ(w.txtWidth_in_cm->text(), " 15");
    EXPECT_EQ(w.UpDown1_IsoV->value(), 65);
    EXPECT_EQ(w.UpDown1_IsoT->value(), 50);
    EXPECT_EQ(w.scrVOChartArea->value(), s.chartArea.rect.top());
    EXPECT_EQ(w.scrHChartArea->value(), s.chartArea.rect.width());
    QStringList labels;
    // The labels follow the order of the boxes, which is y, x, z. For p(v, T) that puts the
    // temperature first, although v is the x axis.
    for (QLabel* label : w.coordLabels)
        labels << label->text();
    EXPECT_EQ(labels, QStringList({"T(min)", "T(max)", "v(min)", "v(max)", "p(min)", "p(max)"}));
}

TEST_F(Graph3DPanels, RangeLabelsFollowTheKind)
{
    // The limits are given as x, y, z, so v runs from 0.1 to 1.5, p from 100 to 4000 and T from
    // 200 to 450.
    Request(3, {0.1f, 1.5f, 100, 4000, 200, 450});
    frmGraph3D& w = open();
    QStringList labels;
    for (QLabel* label : w.coordLabels)
        labels << label->text();
    EXPECT_EQ(labels, QStringList({"p(min)", "p(max)", "v(min)", "v(max)", "T(min)", "T(max)"}));
}

// ---- Range input ----

TEST_F(Graph3DPanels, BadRangesAreRefusedAndThePreviousOnesComeBack)
{
    Request(1, {0, 3.5f, 200, 450, 0, 8000});
    frmGraph3D& w = openActive();
    Click(w.cmdCoord3);
    ASSERT_TRUE(w.fraCoord3Input->isVisible());
    // Opening the panel must put the focus into the first box, because typing starts there.
    ASSERT_EQ(QApplication::focusWidget(), w.coord3[0]);
    const QStringList shown{" 200", " 450", " 0", " 3.5", " 0", " 8000"};
    EXPECT_EQ(boxes(w), shown);

    struct Case {
        std::array<const char*, 6> typed;
        const char* message;
    };
    // The texts are in box order, so the third and fourth are v(min) and v(max). The third case
    // breaks two rules, and the invalid number is reported before the wrong order. 1E+60 does not
    // fit into a float.
    const Case cases[] = {
        {{"200", "450", "-1", "3", "0", "8000"}, "Invalid Input!"},
        {{"200", "450", "2", "2", "0", "8000"}, "Lower limits have to be smaller then upper limits!"},
        {{"-1", "450", "5", "1", "0", "8000"}, "Invalid Input!"},
        {{"1E+60", "450", "0", "3", "0", "8000"}, "Invalid Input!"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that exactly one message can be expected after each OK.
        ui.messages.clear();
        // The click on OK does not bring the focus back to the first box by any promise of this
        // test, so it is set again before typing.
        w.coord3[0]->setFocus();
        QApplication::processEvents();
        typeRanges(c.typed);
        Click(w.cmdCoord3_OK);
        ASSERT_EQ(ui.messages.size(), 1u) << c.message;
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].title, "INPUT ERROR");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
        // A refusal puts the old texts back into the boxes but leaves the panel open for another
        // try.
        EXPECT_EQ(boxes(w), shown);
        EXPECT_TRUE(w.fraCoord3Input->isVisible());
        // No case types 3.5 as v(max), so this value shows that the refused ranges never reached
        // Range3D.
        EXPECT_EQ(Range3D.XMax, 3.5f);
    }
}

TEST_F(Graph3DPanels, GoodRangesAreDrawnAndEnterCyclesTheBoxes)
{
    frmGraph3D& w = openActive();
    // The item is a menu of its own, so showing it, and not choosing an entry, is what opens the
    // panel.
    w.menuItem("mnuCoord3")->menu()->popup(QPoint(0, 0)); // the menu-bar item opens the panel
    QApplication::processEvents();
    ASSERT_TRUE(w.fraCoord3Input->isVisible());
    w.coord3[0]->setFocus();
    QApplication::processEvents();
    // Characters are filtered as they are typed: "0,1" arrives as "0.1" and "1x.2" as "1.2".
    typeRanges({"250", "400", "0,1", "1x.2", "-100", "6000"});
    EXPECT_EQ(QApplication::focusWidget(), w.coord3[0]); // Enter in box 6 went back to box 1
    EXPECT_EQ(w.coord3[2]->text(), "0.1");                // a typed comma is a point
    EXPECT_EQ(w.coord3[3]->text(), "1.2");                // letters other than E are dropped
    QApplication::clipboard()->setText(QStringLiteral("2,5x"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.coord3[0]->text(), "2,5x"); // pasted text passes unchanged
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2,5x");
    Key(Qt::Key_Escape); // Enter goes on to the next box; Escape cancels
    EXPECT_FALSE(w.fraCoord3Input->isVisible());
    // The v(min) box had held 0.1, so the 0 shows that Escape threw the typed texts away.
    EXPECT_EQ(Range3D.XMin, 0);

    Click(w.cmdCoord3);
    typeRanges({"250", "400", "0.1", "1.2", "-100", "6000"});
    Click(w.cmdCoord3_OK);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(w.fraCoord3Input->isVisible());
    EXPECT_EQ(Range3D.YMin, 250);
    EXPECT_EQ(Range3D.XMin, 0.1f);
    EXPECT_EQ(Range3D.ZMin, -100); // z may be negative
    const SurfaceChart3DSettings& s = w.Chart3D1->settings();
    // The limit is a float widened to double, about 0.1000000015, so the expected value has to be
    // 0.1f. Comparing with 0.1 would fail.
    EXPECT_DOUBLE_EQ(s.data.rowOrigin, 0.1f);
    // 50 intervals have 51 points, numbered from 0, so y(50) is the upper limit.
    EXPECT_DOUBLE_EQ(s.data.y(50), 400);
    EXPECT_DOUBLE_EQ(s.axes[Axis3DIndex::Z].minimum, -100);
}

TEST_F(Graph3DPanels, TheRangePanelShowsTheZRangeTheChartUses)
{
    RequestPropaneEnthalpy();
    frmGraph3D& w = openActive();
    Click(w.cmdCoord3);
    // This surface is requested with open z limits. The range that the chart derived from its
    // values must be the one written to Range3D and to the boxes, rounded to single precision.
    const AxisRange3D z = w.Chart3D1->axisRange(Axis3DIndex::Z);
    EXPECT_EQ(Range3D.ZMin, static_cast<float>(z.min));
    EXPECT_LT(Range3D.ZMin, -1000); // not the open limit -0.01111
    EXPECT_EQ(w.coord3[4]->text().toStdString(), Str(static_cast<float>(z.min)));
}

TEST_F(Graph3DPanels, AnIntervalCountWaitsForDrawNew)
{
    frmGraph3D& w = openActive();
    trigger(w, "mnuIXIY");
    ASSERT_TRUE(w.fraTabs3->isVisible());
    EXPECT_EQ(w.tab3DDesign->currentIndex(), 6);
    w.UpDown1_IsoV->setFocus();
    QApplication::processEvents();
    Key(Qt::Key_Up);
    // The count changes at once, but the grid is left alone: 65 intervals still give 66 rows.
    // Drawing anew makes 66 intervals and 67 rows, and the last row, number 66, lies on the upper
    // limit of v.
    EXPECT_EQ(w.XIntervals, 66);
    EXPECT_EQ(w.Chart3D1->settings().data.grid.rows, 66);
    Click(w.cmdNewDraw[1]);
    EXPECT_EQ(w.Chart3D1->settings().data.grid.rows, 67);
    EXPECT_EQ(w.Chart3D1->settings().data.grid.columns, 51);
    EXPECT_DOUBLE_EQ(w.Chart3D1->settings().data.x(66), 1.5f);
}

// ---- Surface style, projection, frames and grid ----

TEST_F(Graph3DPanels, MeshBoxesEnableTheirHalfBoxesAndKeepTheirValues)
{
    frmGraph3D& w = open();
    // Opens the panel first, since Click insists on visible boxes.
    w.mnuIXIY_Click();
    // A reference into the chart's own settings, so each check below sees the current state
    // without asking again.
    const SurfaceStyle3D& style = w.Chart3D1->settings().surface;
    Click(w.chkYMesh);
    Click(w.chkIsochorenHalbe);
    EXPECT_EQ(style.yMeshSpacing, 2);
    Click(w.chkYMesh); // unchecked: the half box is disabled and keeps its value
    EXPECT_FALSE(style.yMesh);
    EXPECT_FALSE(w.chkIsochorenHalbe->isEnabled());
    EXPECT_TRUE(w.chkIsochorenHalbe->isChecked());
    EXPECT_EQ(style.yMeshSpacing, 2);

    // The first click sets the half box and the second clears it. A cleared box writes 0, so the
    // value from the load does not come back.
    Click(w.chkIsothermenHalbe);
    Click(w.chkIsothermenHalbe);
    EXPECT_EQ(style.xMeshSpacing, 0); // not the load value 1
}

TEST_F(Graph3DPanels, StyleBoxesAndColourButtonsActOnTheChart)
{
    frmGraph3D& w = open();
    w.mnuDiagramLook_Click();
    const SurfaceChart3DSettings& s = w.Chart3D1->settings();
    Click(w.chkTransparent);
    Click(w.chkSolid);
    EXPECT_TRUE(s.surface.transparent);
    EXPECT_FALSE(s.surface.solid);
    // Controls on a tab in the background are not visible, so the tab is turned before its boxes
    // are clicked.
    w.tab3DDesign->setCurrentIndex(4);
    Click(w.chkYGrid_YZ);
    EXPECT_FALSE(s.axes[Axis3DIndex::Y].gridYZ);
    EXPECT_TRUE(s.axes[Axis3DIndex::Y].gridXY);
    // Both options write their pattern to all three axes, the first one 4 and the second one 2.
    Click(w.opt2Gitter[0]);
    for (const Axis3D& axis : s.axes)
        EXPECT_EQ(axis.gridPattern, 4);
    Click(w.opt2Gitter[1]);
    for (const Axis3D& axis : s.axes)
        EXPECT_EQ(axis.gridPattern, 2);

    w.tab3DDesign->setCurrentIndex(0);
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), QColor(0, 0, 255)); // starts from the surface's colour
        dialog->setCurrentColor(QColor(10, 120, 30));
        static_cast<QDialog*>(dialog)->accept();
    });
    Click(w.cmdVFarbe);
    EXPECT_EQ(s.surface.foreground, QColor(10, 120, 30));
    EXPECT_EQ(BackColor(w.cmdVFarbe), QColor(10, 120, 30));
    // Cancelling has to leave both the chart's colour and the button that displays it.
    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Click(w.cmdHFarbe);
    EXPECT_EQ(s.surface.background, QColor(192, 192, 192));
    EXPECT_EQ(BackColor(w.cmdHFarbe), QColor(192, 192, 192));

    w.tab3DDesign->setCurrentIndex(4);
    AnswerNextModal([](QWidget* modal) {
        qobject_cast<QColorDialog*>(modal)->setCurrentColor(QColor(200, 0, 0));
        qobject_cast<QDialog*>(modal)->accept();
    });
    Click(w.cmdGitterFarbe);
    for (const Axis3D& axis : s.axes)
        EXPECT_EQ(axis.gridColor, QColor(200, 0, 0));
    // Colour changes and a cancelled dialog have gone before. None of them may leave the chart in
    // batch mode.
    EXPECT_FALSE(w.Chart3D1->batchUpdate());
}

TEST_F(Graph3DPanels, SectionsAndTheirProjection)
{
    frmGraph3D& w = openActive();
    const SurfaceChart3DSettings& s = w.Chart3D1->settings();
    trigger(w, "mnuAddIsobars");
    EXPECT_TRUE(w.fraTabs3->isVisible());
    // The Insert item does three things: it opens the panel at the matching tab, ticks the box and
    // switches the contours on.
    EXPECT_EQ(w.tab3DDesign->currentIndex(), 2);
    EXPECT_TRUE(w.chkContoured->isChecked());
    EXPECT_TRUE(s.contour.contoured);
    w.UpDown1_IsoZ->setFocus();
    QApplication::processEvents();
    Key(Qt::Key_Up); // 26 isobars lie between 27 levels
    EXPECT_EQ(s.contour.levelCount, 27);
    // Paging goes on beyond the end of the range, so the value must stop at 80, with 80 + 1 = 81
    // levels.
    for (int i = 0; i < 6; ++i)
        Key(Qt::Key_PageUp);
    EXPECT_EQ(w.UpDown1_IsoZ->value(), 80);
    EXPECT_EQ(s.contour.levelCount, 81);
    trigger(w, "mnuDelIsobars");
    EXPECT_FALSE(s.contour.contoured);
    EXPECT_TRUE(w.chkContoured->isChecked()); // the box keeps its value
    // The box is still ticked although the contours are gone. The first click therefore only
    // clears it, and the second switches the contours on again.
    Click(w.chkContoured);
    Click(w.chkContoured);
    EXPECT_TRUE(s.contour.contoured);

    trigger(w, "mnuAddProjection");
    EXPECT_EQ(w.tab3DDesign->currentIndex(), 1);
    EXPECT_TRUE(s.ceiling.contours && s.ceiling.zones);
    EXPECT_FALSE(s.contour.zoned); // without "2D View" only the ceiling
    // The 2D view puts zones and contours on the surface itself and hides its mesh and shading,
    // which leaves a flat coloured map.
    Click(w.chk2Dprojection);
    EXPECT_TRUE(s.contour.zoned && s.contour.contoured);
    EXPECT_FALSE(s.surface.meshShown || s.surface.shaded);
    Click(w.chkCeilingZon);
    EXPECT_FALSE(s.ceiling.zones || s.contour.zoned); // the 2D view switches the surface's zones too
    Click(w.chkCeilingZon);
    EXPECT_TRUE(s.ceiling.zones && s.contour.zoned);
    w.tab3DDesign->setCurrentIndex(2);
    Click(w.chkZoned);
    w.tab3DDesign->setCurrentIndex(1);
    Click(w.chk2Dprojection); // off: the surface's zones go, whatever tab 2 shows
    EXPECT_FALSE(s.contour.zoned);
    EXPECT_TRUE(w.chkZoned->isChecked());

    // The 2D view is switched on again so that deleting the projection has to undo that as well:
    // shading and mesh return, and the zones and contours of the surface go.
    Click(w.chk2Dprojection);
    trigger(w, "mnuDelProjection");
    EXPECT_FALSE(w.fraTabs3->isVisible());
    EXPECT_FALSE(w.chkCeilingCont->isChecked() || w.chkCeilingZon->isChecked());
    EXPECT_FALSE(s.ceiling.contours || s.ceiling.zones);
    EXPECT_TRUE(s.surface.shaded && s.surface.meshShown);
    EXPECT_FALSE(s.contour.zoned || s.contour.contoured);
}

TEST_F(Graph3DPanels, FramesAndTheChartArea)
{
    frmGraph3D& w = openActive();
    w.mnuDiagramLook_Click();
    w.tab3DDesign->setCurrentIndex(3);
    const SurfaceChart3DSettings& s = w.Chart3D1->settings();
    // One click sets the chart's border and the other removes that of the chart area, so each box
    // must act on its own border alone.
    Click(w.chkFrame);
    Click(w.chkCubeFrame);
    EXPECT_EQ(s.chartBorderStyle, 6);
    EXPECT_EQ(s.chartArea.borderStyle, 0);

    w.tab3DDesign->setCurrentIndex(5);
    w.scrVOChartArea->setFocus();
    QApplication::processEvents();
    // Going down to 0 first gives the next step a known start, whatever area the window laid out.
    // The loop ends only because each key press lowers the value.
    while (w.scrVOChartArea->value() > 0)
        Key(Qt::Key_Down);
    const QRect before = s.chartArea.rect;
    EXPECT_EQ(before.top(), 0);
    // The top edge moves by one step of 5 while the bottom edge stays, so the height has to shrink
    // by the same 5.
    Key(Qt::Key_Up);
    EXPECT_EQ(s.chartArea.rect.top(), 5);
    EXPECT_EQ(s.chartArea.rect.height(), before.height() - 5);
    EXPECT_EQ(s.chartArea.rect.bottom(), before.bottom());

    w.scrHLChartArea->setFocus();
    QApplication::processEvents();
    const int right = s.chartArea.rect.right();
    // The left edge behaves like the top one: the right edge stays in place and the width gives
    // way. The width bar below moves in steps of 10.
    Key(Qt::Key_Up);
    EXPECT_EQ(s.chartArea.rect.left(), 5);
    EXPECT_EQ(s.chartArea.rect.right(), right);

    w.scrHChartArea->setFocus();
    QApplication::processEvents();
    const int width = w.scrHChartArea->value();
    Key(Qt::Key_Up);
    EXPECT_EQ(s.chartArea.rect.width(), width + 10);
}

// ---- Added elements ----

TEST_F(Graph3DPanels, CriticalPointInReducedUnitsSitsAtOne)
{
    // In reduced units each quantity is divided by its critical value, so the critical point is at
    // 1, 1, 1, and the requested ranges enclose it.
    SetReducedVanDerWaals();
    Request(1, {0.4f, 3, 0.8f, 1.2f, 0, 2});
    frmGraph3D& w = open();
    trigger(w, "mnuAddCritPoint");
    trigger(w, "mnuAddCritPoint"); // again: the one label is placed again
    const DataLabel3D& label = w.Chart3D1->settings().label1;
    EXPECT_TRUE(label.shown);
    // The factors of T and p are single precision.
    EXPECT_NEAR(label.x, 1, 1e-12);
    // A float is exact to about 6E-8 near 1, so 1E-7 is the closest tolerance that can hold for T
    // and p. The volume is checked far more strictly.
    EXPECT_NEAR(label.y, 1, 1e-7);
    EXPECT_NEAR(label.z, 1, 1e-7);
    EXPECT_EQ(label.text, "CrP");
    EXPECT_EQ(label.font.family(), "ARIAL");
    EXPECT_TRUE(label.font.bold());
    EXPECT_EQ(label.font.pointSize(), 9);
    // Deleting only hides the label. It can be shown again without a second one being made.
    trigger(w, "mnuDelCritPoint");
    EXPECT_FALSE(label.shown);
    trigger(w, "mnuAddCritPoint");
    EXPECT_TRUE(label.shown);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Graph3DPanels, CriticalPointOfTheVolumeAndEnthalpySurfaces)
{
    // Kind 2 has the pressure on x, the temperature on y and the volume on z, so the same critical
    // point gets its coordinates in another order.
    Request(2, {100, 8000, 200, 450, 0, 1});
    frmGraph3D& w = open();
    w.mnuAddCritPoint_Click();
    const DataLabel3D& label = w.Chart3D1->settings().label1;
    EXPECT_DOUBLE_EQ(label.x, CurSubstance.Pc);
    EXPECT_DOUBLE_EQ(label.y, CurSubstance.Tc);
    EXPECT_DOUBLE_EQ(label.z, VcCalc);
    w.close();
    // Deferred deletions otherwise wait for the event loop. Sending them here destroys a window
    // that was closed for deletion before the next one opens. The references w and label must not
    // be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    RequestPropaneEnthalpy();
    frmGraph3D& h = open();
    h.mnuAddCritPoint_Click();
    const DataLabel3D& hLabel = h.Chart3D1->settings().label1;
    EXPECT_DOUBLE_EQ(hLabel.x, CurSubstance.Pc);
    EXPECT_DOUBLE_EQ(hLabel.y, CurSubstance.Tc);
    // The critical point lies on the surface's edge of values near Tc and pc.
    const AxisRange3D z = h.Chart3D1->axisRange(Axis3DIndex::Z);
    // The critical enthalpy is not compared with a fixed number. It is enough that it lies
    // strictly inside the z range that the chart derived from its surface.
    EXPECT_GT(hLabel.z, z.min);
    EXPECT_LT(hLabel.z, z.max);
}

TEST_F(Graph3DPanels, TheHeatCapacityHasNoCriticalValue)
{
    Request(4, {0, 8000, 200, 450, OpenZMin, OpenZMax});
    frmGraph3D& w = open();
    trigger(w, "mnuAddCritPoint");
    // The label is switched on even though no position can be given, and the user gets a note
    // rather than an error.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "at the critical point cp => infinite");
    EXPECT_EQ(ui.messages[0].title, "Note");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    const DataLabel3D& label = w.Chart3D1->settings().label1;
    EXPECT_TRUE(label.shown); // shown where it was
    EXPECT_EQ(label.x, 0);
    EXPECT_EQ(label.text, "CrP");
}

// ---- Texts ----

TEST_F(Graph3DPanels, CtrlEnterStartsASecondHeaderLine)
{
    // Set before the window opens, because the header text expected below contains the name.
    CurSubstance.Name = "Propane";
    frmGraph3D& w = openActive();
    trigger(w, "mnuTextDesign(1)");
    ASSERT_TRUE(w.fraSchrift->isVisible());
    EXPECT_EQ(w.fraSchrift->caption(), "Design of the Header");
    ASSERT_EQ(QApplication::focusWidget(), w.schrift);
    Key(Qt::Key_Return); // Enter alone adds no line
    // The break reaches the chart as a lone carriage return, the form that the painter and the
    // design files use as well.
    Key(Qt::Key_Return, Qt::ControlModifier);
    Type("at 1 bar");
    const QString header = w.Chart3D1->settings().header.text;
    EXPECT_EQ(header, "Pressure p(v, T) for Propane\rat 1 bar");
    // Character 127 is a control character. A Ctrl+Enter handled as ordinary text could leave one
    // in the header.
    EXPECT_FALSE(header.contains(QChar(127)));
    EXPECT_EQ(w.schrift->toolTip(), "Add a new Line by <Ctrl><Enter>");
    const QSize size = SurfaceChartPainter::textSize(w.Chart3D1->settings().header);
    // More than two line heights shows that the painter measures the carriage return as a line
    // break and not as a character within one line.
    EXPECT_GT(size.height(), 2 * QFontMetrics(w.Chart3D1->settings().header.font).height());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(w.fraSchrift->isVisible());
}

TEST_F(Graph3DPanels, AnAxisTitleHasNoBackgroundFrameOrPlace)
{
    frmGraph3D& w = openActive();
    trigger(w, "mnuTextDesign(2)");
    // This text can have a background, a frame and a place of its own. It is opened first, so the
    // panel really has to disable those controls when it changes to an axis title.
    EXPECT_TRUE(w.cmdSchriftHFarbe->isEnabled() && w.chkTextFrame->isEnabled() && w.HScroll1->isEnabled());
    trigger(w, "mnuTextDesign(4)");
    EXPECT_EQ(w.fraSchrift->caption(), "Design of Y-axis text");
    EXPECT_EQ(w.schrift->toPlainText(), "T / K");
    EXPECT_FALSE(w.cmdSchriftHFarbe->isEnabled());
    EXPECT_FALSE(w.chkTextFrame->isEnabled());
    EXPECT_FALSE(w.HScroll1->isEnabled() || w.VScroll1->isEnabled() || w.fraTextShift->isEnabled());
    EXPECT_TRUE(w.cmdSchriftVFarbe->isEnabled() && w.cmdFont->isEnabled());
    // Typing goes straight to the chart, without an OK, and is added at the end of the title.
    Type("!");
    EXPECT_EQ(w.Chart3D1->settings().axes[Axis3DIndex::Y].title, "T / K!");
    EXPECT_TRUE(w.schrift->toolTip().isEmpty());

    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), QColor(0, 0, 0));
        dialog->setCurrentColor(QColor(0, 90, 0));
        static_cast<QDialog*>(dialog)->accept();
    });
    Click(w.cmdSchriftVFarbe);
    // An axis title has no colour of its own. The text colour button therefore starts from and
    // changes the foreground of the chart area, which the axes share.
    EXPECT_EQ(w.Chart3D1->settings().chartArea.foreground, QColor(0, 90, 0));
}

TEST_F(Graph3DPanels, AFontForTheZTitleServesAllAxisTexts)
{
    frmGraph3D& w = openActive();
    trigger(w, "mnuTextDesign(5)");
    // The answer is prepared before the click, as the font dialog blocks until it is closed.
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentFont().pointSize(), 8); // the x title's font
        // The family must have a bold style here, or the dialog could not keep the bold that is
        // checked afterwards. The underline is set on purpose to see it dropped.
        QFont chosen(BoldFamily(), 13, QFont::Bold);
        chosen.setUnderline(true);
        dialog->setCurrentFont(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
    Click(w.cmdFont);
    for (const Axis3D& axis : w.Chart3D1->settings().axes)
        for (const QFont& font : {axis.titleFont, axis.numberFont}) {
            EXPECT_EQ(font.pointSize(), 13);
            EXPECT_TRUE(font.bold());
            EXPECT_FALSE(font.underline()); // underline and strikeout are not taken
        }
    // The header is outside this change and keeps the size that was worked out from the screen's
    // width.
    EXPECT_EQ(w.Chart3D1->settings().header.font.pointSize(), HeaderFontSize(w.screen()->geometry().width()));
}

TEST_F(Graph3DPanels, HeaderFramePositionAndColours)
{
    frmGraph3D& w = openActive();
    // Writable, so that the test can prepare states which the panel then has to show when it
    // opens.
    SurfaceChart3DSettings& s = w.Chart3D1->settings();
    s.header.borderStyle = BorderStyle::Framed;
    trigger(w, "mnuTextDesign(1)");
    EXPECT_TRUE(w.chkTextFrame->isChecked());
    // The panel opened with the box ticked, so this click clears it and takes the frame away.
    Click(w.chkTextFrame);
    EXPECT_EQ(s.header.borderStyle, 0);
    w.VScroll1->setFocus();
    QApplication::processEvents();
    // One step of the bar moves the header to 3 pixels from the top.
    Key(Qt::Key_Up);
    EXPECT_EQ(s.header.location.y(), 3);
    AnswerNextModal([](QWidget* modal) {
        qobject_cast<QColorDialog*>(modal)->setCurrentColor(QColor(255, 255, 200));
        qobject_cast<QDialog*>(modal)->accept();
    });
    Click(w.cmdSchriftHFarbe);
    EXPECT_EQ(s.header.backgroundColor, QColor(255, 255, 200));
    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Click(w.cmdSchriftVFarbe);
    EXPECT_EQ(s.header.textColor, QColor(0, 0, 0));

    // A place beyond the bars and a border the box does not know open the panel unchanged.
    s.footer.location = QPoint(900, 1000);
    s.footer.borderStyle = BorderStyle::Chart;
    trigger(w, "mnuAddFooter");
    EXPECT_EQ(w.fraSchrift->caption(), "Design of the additional text");
    // A scroll bar cuts a value down to its own range, and setting it can report a change. Opening
    // the panel must not write such a cut value, or the state of the frame box, back to the text.
    EXPECT_EQ(s.footer.location, QPoint(900, 1000));
    EXPECT_EQ(s.footer.borderStyle, BorderStyle::Chart);
}

// ---- Output ----

TEST_F(Graph3DPanels, ThePanelOffersTheFormatsOfItsTarget)
{
    frmGraph3D& w = open();
    // One panel serves three targets, chosen by the number of the menu item: 1 is the clipboard, 2
    // a file and 3 the printer. Its caption, format list and scaling controls must be set anew at
    // each opening.
    trigger(w, "mnuBild(1)");
    ASSERT_TRUE(w.fraPrintIt->isVisible());
    EXPECT_EQ(w.fraPrintIt->caption(), "to the Clipboard");
    EXPECT_EQ(w.cmbGraphFormat->count(), 2);
    EXPECT_EQ(w.cmbGraphFormat->currentText(), "Vector Image");
    EXPECT_EQ(w.ImageFormat, 3);
    EXPECT_FALSE(w.frPrintScaling->isVisible());
    trigger(w, "mnuBild(2)");
    EXPECT_EQ(w.fraPrintIt->caption(), "Write image file");
    QStringList entries;
    for (int i = 0; i < w.cmbGraphFormat->count(); ++i)
        entries << w.cmbGraphFormat->itemText(i);
    EXPECT_EQ(entries, QStringList({"Bitmap (.BMP)", "PNG (.PNG)", "Scalable Vector Graphics (.SVG)",
                                    "Portable Document Format (.PDF)"}));
    EXPECT_EQ(w.cmbGraphFormat->currentText(), "Scalable Vector Graphics (.SVG)");
    // Choosing an entry updates ImageFormat at once. It holds the code of the format, not the
    // position in the list: entry 3 gives 13.
    w.cmbGraphFormat->setCurrentIndex(3);
    EXPECT_EQ(w.ImageFormat, 13);
    trigger(w, "mnuBild(3)");
    EXPECT_EQ(w.fraPrintIt->caption(), "Print");
    EXPECT_EQ(w.cmdPrint->text(), "... to the Printer");
    EXPECT_FALSE(w.frGraphFormat->isVisible());
    EXPECT_TRUE(w.frPrintScaling->isVisible() && w.frPrintPos->isVisible());
    // Scaling 2 is the preset and takes the width as given, so the height box is locked because
    // the height follows from the chart's shape. Scaling 3 is the reverse, and 5 uses neither box.
    EXPECT_TRUE(w.txtWidth_in_cm->isEnabled());
    EXPECT_FALSE(w.txtHeight_in_cm->isEnabled());
    Click(w.optSM[0]);
    EXPECT_EQ(w.PrintScaling, 5);
    EXPECT_FALSE(w.txtWidth_in_cm->isEnabled() || w.txtHeight_in_cm->isEnabled());
    Click(w.optSM[1]);
    EXPECT_EQ(w.PrintScaling, 3);
    EXPECT_TRUE(w.txtHeight_in_cm->isEnabled());
    EXPECT_FALSE(w.txtWidth_in_cm->isEnabled());
    Click(w.cmdPrint_Esc);
    EXPECT_FALSE(w.fraPrintIt->isVisible());
}

TEST_F(Graph3DPanels, ImageFilesHaveTheChartsSizeOrAspect)
{
    frmGraph3D& w = open();
    const QSize chart = w.Chart3D1->size();
    struct Case {
        int entry;
        const char* name; // typed without its ending
        const char* written;
    };
    // The name is typed without an ending each time, so the ending in capitals has to come from
    // the chosen format.
    for (const Case& c : {Case{0, "chart", "chart.BMP"}, Case{1, "chart", "chart.PNG"}, Case{2, "chart", "chart.SVG"},
                          Case{3, "chart", "chart.PDF"}}) {
        trigger(w, "mnuBild(2)");
        w.cmbGraphFormat->setCurrentIndex(c.entry);
        AnswerNextModal([this, c](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Save Image File");
            // "chart." has six characters, so mid(6) leaves the ending. In lower case it must be
            // part of the first filter that the dialog offers.
            EXPECT_TRUE(dialog->nameFilters().constFirst().contains(QString::fromLatin1(c.written).mid(6).toLower()));
            dialog->selectFile(file(c.name));
            static_cast<QDialog*>(dialog)->accept();
        });
        Click(w.cmdPrint);
        EXPECT_FALSE(w.fraPrintIt->isVisible());
        const QByteArray bytes = Bytes(file(c.written));
        ASSERT_FALSE(bytes.isEmpty()) << c.written;
        // Pixel formats must match the chart's size exactly. For a vector image only the ratio of
        // width to height is compared, and the PDF is recognised by its signature.
        if (c.entry <= 1) {
            EXPECT_EQ(QImage::fromData(bytes).size(), chart) << c.written;
        } else if (c.entry == 2) {
            QSvgRenderer svg(bytes);
            ASSERT_TRUE(svg.isValid());
            EXPECT_NEAR(svg.viewBoxF().width() / svg.viewBoxF().height(), double(chart.width()) / chart.height(), 1e-3);
        } else {
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        }
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(Bytes(file("chart.BMP")).startsWith("BM"));
}

TEST_F(Graph3DPanels, TheClipboardGetsTheImageAndItsVectorForm)
{
    frmGraph3D& w = open();
    trigger(w, "mnuBild(1)");
    Click(w.cmdPrint);
    // The clipboard owns this object and replaces it with the next copy, so the last check asks
    // for it again.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    // The vector entry puts both forms on the clipboard, so programs that cannot read SVG still
    // find an image. The bitmap entry below leaves the vector form out.
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), w.Chart3D1->size());
    trigger(w, "mnuBild(1)");
    w.cmbGraphFormat->setCurrentIndex(0);
    Click(w.cmdPrint);
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
}

TEST_F(Graph3DPanels, PrintingToAPdfFileGivesAPageWithTheChart)
{
    frmGraph3D& w = open();
    // The order matters: the panel is opened, then the answer for the print dialog is prepared,
    // and only then does the click open that dialog.
    const auto printTo = [&](const QString& pdf) {
        trigger(w, "mnuBild(3)");
        AnswerNextPrintDialogWithPdf(pdf);
        Click(w.cmdPrint);
    };
    printTo(file("chart.pdf"));
    // An empty page is written as a yardstick, because even a blank PDF has some size. The chart
    // must add more than 2000 bytes to it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("blank.pdf"));
    QPainter blank(&printer);
    blank.end();
    EXPECT_GT(Bytes(file("chart.pdf")).size(), Bytes(file("blank.pdf")).size() + 2000);
    EXPECT_TRUE(ui.messages.empty());

    trigger(w, "mnuBild(3)");
    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Click(w.cmdPrint); // cancelled: nothing said
    EXPECT_TRUE(ui.messages.empty());

    // The folder does not exist, so the printer cannot create its file, and this run gives the
    // first message of the test.
    printTo(file("missing/chart.pdf")); // a printer that cannot start says so
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The chart could not be printed.");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
}

// A failed image save says so and keeps the old file; a cancelled dialog says nothing.
TEST_F(Graph3DPanels, AFailedImageSaveIsReportedAndKeepsTheOldFile)
{
    frmGraph3D& w = open();
    folder.write("kept.PNG", "old picture");
    trigger(w, "mnuBild(2)");
    w.cmbGraphFormat->setCurrentIndex(1);
    AnswerNextModal([this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Without this option, accepting an existing file opens a second question that no prepared
        // answer would close.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(file("kept.PNG"));
        static_cast<QDialog*>(dialog)->accept();
    });
    // The old file was written before the limit applies. The picture needs more than the 200 bytes
    // allowed, so saving it breaks off.
    WithSmallFileLimit([&] { Click(w.cmdPrint); });
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(ui.messages[0].text, "The file " + file("kept.PNG").toStdString() + " cannot be saved.\r\nWriting failed: File too large");
    // The old content can only survive if the new picture does not overwrite the file until it has
    // been written in full.
    EXPECT_EQ(Bytes(file("kept.PNG")), "old picture");

    trigger(w, "mnuBild(2)");
    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Click(w.cmdPrint);
    // Still the one message from the failed save, so cancelling added none.
    EXPECT_EQ(ui.messages.size(), 1u);
}

// ---- Design files ----

TEST_F(Graph3DPanels, ADesignIsSavedAndLoadedBack)
{
    frmGraph3D& w = open();
    // Large enough for the chart area the window lays out to lie within the area's bars.
    w.resize(1100, 800);
    QApplication::processEvents();
    // This global is where the file dialogs start. A folder opens there, and after a successful
    // save or load it holds the full file name.
    Oc3FileName = folder.path();
    SurfaceChart3DSettings& s = w.Chart3D1->settings();
    trigger(w, "mnuAddProjection");
    w.tab3DDesign->setCurrentIndex(0);
    Click(w.chkTransparent);
    // These values are written directly to the chart, without the panels. The text holds a line
    // break and quotation marks, which have to survive the file.
    s.header.text = QStringLiteral("Propane\rsaved \"design\"");
    s.view.rotation = -47.25;
    AnswerNextModal([this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Save this design of the diagram");
        EXPECT_EQ(dialog->directory().absolutePath(), folder.dir.path());
        dialog->selectFile(file("x"));
        static_cast<QDialog*>(dialog)->accept();
    });
    trigger(w, "mnuSaveOC3");
    // Only "x" was chosen, so the ending .oc3 has been added.
    const QByteArray saved = Bytes(file("x.oc3"));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(Oc3FileName, file("x.oc3").toStdString());
    EXPECT_FALSE(w.Chart3D1->batchUpdate());

    // Restyled, then loaded back: the styles return, the window's own state stays.
    Click(w.chkTransparent);
    // The projection had both ceiling boxes ticked. This clears the zones in the box and in the
    // chart, so the loaded design has to bring them back to the chart alone.
    w.tab3DDesign->setCurrentIndex(1);
    Click(w.chkCeilingZon);
    s.header.text = QStringLiteral("changed");
    s.view.rotation = 10;
    // The ranges and the grid belong to the window and not to the design. They are noted here to
    // be compared after the load.
    const Range3DLimits range = Range3D;
    const int rows = s.data.grid.rows;
    // Set back to the folder, so that the check after the load proves that loading stores the file
    // name too.
    Oc3FileName = folder.path();
    ChooseFile(file("x.oc3"));
    trigger(w, "mnuLoadOC3");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(s.surface.transparent && s.ceiling.zones);
    EXPECT_EQ(s.header.text, "Propane\rsaved \"design\"");
    EXPECT_EQ(s.view.rotation, -47.25);
    EXPECT_FALSE(w.chkTransparent->isChecked()); // the boxes keep what they showed
    EXPECT_FALSE(w.chkCeilingZon->isChecked());
    EXPECT_TRUE(w.chkCeilingCont->isChecked());
    EXPECT_EQ(Range3D.XMax, range.XMax);
    EXPECT_EQ(s.data.grid.rows, rows);
    EXPECT_EQ(w.XIntervals, 65);
    EXPECT_EQ(Oc3FileName, file("x.oc3").toStdString());

    ChooseFile(file("again.oc3"));
    trigger(w, "mnuSaveOC3");
    // Saving the loaded design gives the same bytes, so nothing was lost or rounded on the way
    // through the window.
    EXPECT_EQ(Bytes(file("again.oc3")).toStdString(), saved.toStdString());
}

TEST_F(Graph3DPanels, AnUnreadableDesignIsRefusedAndTheChartStays)
{
    frmGraph3D& w = open();
    const std::string good = DesignFileText(w.Chart3D1->settings());
    // Half of a good file starts correctly but lacks its end line. The lines that could be read
    // must not reach the chart.
    folder.write("cut.oc3", good.substr(0, good.size() / 2));
    Oc3FileName = folder.path();
    const std::string before = DesignFileText(w.Chart3D1->settings());
    ChooseFile(file("cut.oc3"));
    trigger(w, "mnuLoadOC3");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    // Only the fixed start is checked, as the reason from the parser follows it.
    EXPECT_NE(ui.messages[0].text.find("The design file could not be read:"), std::string::npos);
    EXPECT_EQ(DesignFileText(w.Chart3D1->settings()), before);
    // A file that could not be read does not become the current design file, and neither does a
    // cancelled save below.
    EXPECT_EQ(Oc3FileName, folder.path());
    EXPECT_FALSE(w.Chart3D1->batchUpdate());

    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    trigger(w, "mnuSaveOC3"); // cancelled: nothing written, nothing said
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(Oc3FileName, folder.path());
}

TEST_F(Graph3DPanels, AFailedDesignSaveIsReported)
{
    frmGraph3D& w = open();
    folder.write("kept.oc3", "old design");
    Oc3FileName = folder.path();
    AnswerNextModal([this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // The existing file would otherwise bring up a question about overwriting, for which no
        // answer is prepared.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(file("kept.oc3"));
        static_cast<QDialog*>(dialog)->accept();
    });
    // The design's text is longer than the 200 bytes allowed, so the save fails while writing and
    // not when the file is opened.
    WithSmallFileLimit([&] { trigger(w, "mnuSaveOC3"); });
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].text, "The file " + file("kept.oc3").toStdString() + " cannot be saved.\r\nWriting failed: File too large");
    // As with the pictures, a failed save must leave the earlier design complete and not cut
    // short.
    EXPECT_EQ(Bytes(file("kept.oc3")), "old design");
}

} // namespace
