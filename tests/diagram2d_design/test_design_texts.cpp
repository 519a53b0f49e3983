// The text page of the design dialog: header, additional text and axis annotations typed as
// a user types them, their positions, frames, colours and fonts, read from the chart.
#include "diagram2d/graph2d_test_support.h"
#include "design_test_support.h"

#include "UserInput.h"
#include "diagram2d/WidgetColor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace graph2d_test;

namespace {

// Opens the dialog's text page for one of several texts, changes it through the widgets or the
// keyboard, and checks the result in the chart's state. The menu item's number selects the text: 1
// header, 2 additional text, 3 and 4 the X and Y annotations, 5 the curve label. Tests that type
// through openText get an activated dialog, while the others call mnuTextDesign_Click directly.
// All of them share the one chart of the window, so a text set earlier in a test stays in place
// when the page moves to another.
class TextPage : public Graph2DTest {
protected:
    // The window with the text page opened from the Design menu's "Text" item.
    frmQGraph2D& openText(int item)
    {
        frmQGraph2D& w = open();
        choose(w, QStringLiteral("mnuTextDesign(%1)").arg(item).toLatin1().constData());
        QApplication::setActiveWindow(&design());
        // Lets the activation take effect, so that keys sent afterwards find the focus inside the
        // dialog.
        QApplication::processEvents();
        return w;
    }
    // Refers to the chart's live state. A test that wants to compare with an earlier header has to
    // copy it first.
    static const TextBoxState& header(frmQGraph2D& w) { return w.Chart2D1->chart().state().header; }
};

TEST_F(TextPage, CtrlEnterBreaksTheHeaderLineAndEnterAloneAddsNothing)
{
    frmQGraph2D& w = openText(1);
    frmQGraph2D_Gestaltung& d = design();
    EXPECT_EQ(d.fraSchrift->title(), "Design Header");
    EXPECT_EQ(d.schrift->text(), "p-V diagram");
    EXPECT_EQ(d.schrift->cursorPosition(), d.schrift->text().size());
    TypeInto(d.schrift, QStringLiteral("AB"));
    EXPECT_EQ(header(w).text, "AB");
    // Puts the cursor between A and B, so the break must go in at the cursor and not at the end.
    // It is stored as a single \r, and the cursor then jumps to the end of the text.
    PressKey(Qt::Key_Left);
    ASSERT_EQ(d.schrift->cursorPosition(), 1);
    PressKey(Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier);
    EXPECT_EQ(header(w).text, "A\rB");
    EXPECT_EQ(d.schrift->cursorPosition(), d.schrift->text().size());
    EXPECT_EQ(d.schrift->toolTip(), "add a new line: <Ctrl><Enter>");
    // Enter without Ctrl must neither add a character nor close the dialog.
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(header(w).text, "A\rB");
    EXPECT_TRUE(d.isVisible());
}

TEST_F(TextPage, EmptyAdditionalTextOffersTheInsertItem)
{
    frmQGraph2D& w = openText(2);
    frmQGraph2D_Gestaltung& d = design();
    EXPECT_EQ(d.fraSchrift->title(), "Design Additional text");
    // A single character, so that one Backspace empties the text. The insert item is enabled only
    // while the text is empty, and must follow both changes at once.
    TypeInto(d.schrift, QStringLiteral("x"));
    EXPECT_EQ(w.Chart2D1->chart().state().footer.text, "x");
    EXPECT_FALSE(w.menuItem(QStringLiteral("mnuAddText"))->isEnabled());
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(w.Chart2D1->chart().state().footer.text, "");
    EXPECT_TRUE(w.menuItem(QStringLiteral("mnuAddText"))->isEnabled());
    // Insert > "additional text" opens the same page.
    d.FormGST_Hide(true);
    choose(w, "mnuAddText");
    EXPECT_EQ(d.shownPage(), 4);
    EXPECT_EQ(TextDesignTarget, 2);
}

TEST_F(TextPage, EachTextEnablesItsOwnControls)
{
    struct Row {
        int item;
        const char* caption;
        // position covers the scroll bars, frame and background colour; yAxis covers the
        // orientation choices of the Y annotation.
        bool position, yAxis;
    };
    // The header comes last, so its controls must be enabled again after two rows that disabled
    // them, and those of the Y axis disabled again.
    const Row rows[] = {{3, "Design X-Axis Annotation", false, false},
                        {4, "Design Y-Axis Annotation", false, true},
                        {1, "Design Header", true, false}};
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        w.mnuTextDesign_Click(row.item);
        EXPECT_EQ(d.fraSchrift->title(), row.caption);
        // The list type is spelled out because the controls have different pointer types, from
        // which none could be deduced.
        for (QWidget* control : std::initializer_list<QWidget*>{d.VScroll1, d.HScroll1, d.fraTextShift, d.chkTextFrame,
                                                                d.cmdSchriftHFarbe, d.Label60})
            EXPECT_EQ(control->isEnabled(), row.position) << control->objectName().toStdString();
        for (QWidget* control : std::initializer_list<QWidget*>{d.fraYText, d.fraYZiff, d.optOrientYAxZiff[0],
                                                                d.optOrientYAxText[1]})
            EXPECT_EQ(control->isEnabled(), row.yAxis) << control->objectName().toStdString();
    }
}

TEST_F(TextPage, AxisTitlesTakeTheTextAndTheYTitleKeepsItsBlanks)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    ChartModel& c = w.Chart2D1->chart();
    // Both titles get trailing blanks. Opening the page trims the X title, in the chart as well,
    // but leaves the Y title as it is.
    c.axis(AxisId::X).setTitle("v  ");
    c.axis(AxisId::Y).setTitle("p  ");
    w.mnuTextDesign_Click(3);
    EXPECT_EQ(d.schrift->text(), "v");
    EXPECT_EQ(c.axis(AxisId::X).get().title, "v");
    w.mnuTextDesign_Click(4);
    EXPECT_EQ(d.schrift->text(), "p  ");
    EXPECT_EQ(c.axis(AxisId::Y).get().title, "p  ");
    d.schrift->setText(QStringLiteral("p / MPa"));
    EXPECT_EQ(c.axis(AxisId::Y).get().title, "p / MPa");
    EXPECT_TRUE(d.schrift->toolTip().isEmpty());
}

TEST_F(TextPage, PositionsAndFrameOfTheHeader)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    ChartModel& c = w.Chart2D1->chart();
    // The check box shows any border as ticked, but ticking it writes Plain. Switching the frame
    // off and on therefore does not bring ThreeD back.
    c.header().setBorder(BorderType::ThreeD);
    c.header().setTop(1500); // beyond the bar: shown at its end, nothing fails
    w.mnuTextDesign_Click(1);
    EXPECT_TRUE(d.chkTextFrame->isChecked());
    EXPECT_EQ(d.VScroll1->value(), 800);
    // Two different values, so mixing up left and top would be noticed.
    d.HScroll1->setValue(120);
    d.VScroll1->setValue(33);
    EXPECT_EQ(header(w).left.value, 120);
    EXPECT_EQ(header(w).top.value, 33);
    d.chkTextFrame->click();
    EXPECT_EQ(header(w).border, BorderType::None);
    d.chkTextFrame->click();
    EXPECT_EQ(header(w).border, BorderType::Plain);
    c.footer().setBorder(BorderType::Etched);
    w.mnuTextDesign_Click(2);
    EXPECT_TRUE(d.chkTextFrame->isChecked());
    EXPECT_EQ(header(w).left.value, 120); // the header kept its place
}

TEST_F(TextPage, FontDialogWritesFontAndColourAndACancelChangesNothing)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    ChartModel& c = w.Chart2D1->chart();
    w.mnuTextDesign_Click(1);
    // A copy, unlike the reference header() returns; otherwise the comparison after the cancel
    // would compare the header with itself.
    const TextBoxState before = header(w);
    CancelNextDialog();
    d.cmdFont->click();
    EXPECT_EQ(header(w), before);
    // The chart must not be left in batch mode, neither on the cancelled path nor after a font is
    // accepted.
    EXPECT_FALSE(c.batchUpdate());

    QFont chosen = QApplication::font();
    chosen.setPointSize(17);
    chosen.setItalic(true);
    chosen.setStrikeOut(true);
    FontChoice seen;
    ChooseFont(chosen, RgbColor(0, 0, 200), &seen);
    d.cmdFont->click();
    // seen receives what the dialog was offered, which must be the header's own font size and not
    // a default.
    EXPECT_EQ(seen.font.size, before.font.size);
    EXPECT_EQ(header(w).font.size, 17);
    EXPECT_TRUE(header(w).font.italic);
    EXPECT_TRUE(header(w).font.strikeout);
    EXPECT_EQ(header(w).textColor, RgbColor(0, 0, 200));
    EXPECT_FALSE(c.batchUpdate());

    // An axis annotation: the title font whole, the numbers' font only its face.
    w.mnuTextDesign_Click(3);
    // Copied before the choice: the numbers take over the face of the new font but keep their size
    // and slant, so 17 points reach the title only.
    const ChartFont numbers = c.axis(AxisId::X).get().numberFont;
    ChooseFont(chosen, RgbColor(200, 0, 0));
    d.cmdFont->click();
    const AxisState& x = c.axis(AxisId::X).get();
    EXPECT_EQ(x.titleFont.size, 17);
    EXPECT_TRUE(x.titleFont.strikeout);
    EXPECT_EQ(x.numberFont.face, chosen.family().toStdString());
    EXPECT_EQ(x.numberFont.size, numbers.size);
    EXPECT_EQ(x.numberFont.italic, numbers.italic);
    EXPECT_EQ(x.lineColor, RgbColor(200, 0, 0));
}

TEST_F(TextPage, BackgroundColourOfTheAdditionalText)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    w.mnuTextDesign_Click(2);
    ChooseColour(QColor(255, 255, 255), QColor(1, 2, 3));
    d.cmdSchriftHFarbe->click();
    EXPECT_EQ(w.Chart2D1->chart().state().footer.backColor, RgbColor(1, 2, 3));
    EXPECT_EQ(BackColor(d.cmdSchriftHFarbe), RgbColor(1, 2, 3));
    // The header's background must stay white, as the colour belongs only to the text the page is
    // open for.
    EXPECT_EQ(header(w).backColor, ColorWhite);
}

TEST_F(TextPage, CurveLabelItemOpensTheCurvePage)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    const ChartState before = w.Chart2D1->chart().state();
    w.mnuTextDesign_Click(5);
    EXPECT_EQ(design().shownPage(), 2);
    EXPECT_EQ(TextDesignTarget, 5);
    // The curve label has no text on this page. Text put into the field while 5 is the target must
    // not end up in the header.
    design().schrift->setText(QStringLiteral("nothing"));
    EXPECT_EQ(w.Chart2D1->chart().state().header, before.header);
}

} // namespace
