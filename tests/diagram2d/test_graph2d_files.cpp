// Diagram files (.oc2) through the 2D window's Image menu: saved, loaded in a fresh window
// with the bookkeeping rebuilt from the chart, refused when damaged, kept on a full disk.
#include "graph2d_mouse_support.h"

#include "FullFileSystem.h"
#include "ImmutableFile.h"
#include "UserInput.h"
#include "diagram2d/DiagramFile.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace graph2d_test;

namespace {

// Reads the raw bytes, with line ends as stored. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string Bytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

std::string Text(const QLineEdit* box)
{
    return box->text().toStdString();
}

// The test framework builds a new fixture for each test, so each one has its own empty folder,
// removed again with the fixture.
class Graph2DFilesTest : public Graph2DTest {
protected:
    void SetUp() override
    {
        // The base class sets up first. The two globals after it are changed by the tests
        // themselves, as loading clears the pending note and saving stores the file name, so they
        // are reset for each test.
        Graph2DTest::SetUp();
        Oc2LoadPending = true;
        Oc2FileName = folder.path().toStdString();
    }
    std::string file(const char* name) const { return folder.path().toStdString() + "/" + name; }

    // Curves 2 and 5, point sets 1 and 4, X from 250 to 400.
    void buildDiagram(frmQGraph2D& w)
    {
        // The limits are ordered x minimum, y minimum, x maximum, y maximum. The text boxes filled
        // further down use another order, with both x limits before the y limits.
        Diagram.AxisRange = Diagram.TypedRange = {250, 0, 400, 5000};
        for (int n = 1; n <= 5; ++n)
            HandOverCurve(w, {{260.0f + n, 100.0f * n, 1, 2}, {390, 200.0f * n, 3, 4}}, -1, -2);
        // Deleting 1, 3 and 4 leaves gaps in the numbering. Code that took the curve count of 2 to
        // mean curves 1 and 2 would be found out; the point sets below get a gap for the same
        // reason.
        for (int n : {1, 3, 4})
            w.mnuSubDelKurv_Click(n);
        for (int m = 1; m <= 4; ++m)
            HandOverPointSet(w, {{300, 1000.0f * m}});
        for (int m : {2, 3})
            w.mnuSubDelPointSet_Click(m);
        frmQGraph2D_Gestaltung& d = design();
        for (int i = 1; i <= 4; ++i)
            d.coord[i]->setText(QString::fromLatin1(std::array{" 250", " 400", " 0", " 5000"}[i - 1]));
        // The boxes were filled by program, so their texts are applied explicitly here.
        w.ApplyCoordinateRangeInput();
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(Graph2DFilesTest, SavedDiagramLoadsIntoAFreshWindowWithItsBookkeeping)
{
    // Declared outside the block because the window that made the diagram is gone by the time the
    // comparison is made.
    ChartState saved;
    {
        frmQGraph2D& w = open();
        buildDiagram(w);
        // The answer has to be arranged before the menu item is chosen, since the modal dialog
        // keeps that call from returning until it is closed. The name is given without a suffix,
        // and the file is expected with .oc2 added.
        AnswerFileDialog(file("two curves"));
        choose(w, "mnuSaveOC2");
        ASSERT_TRUE(QFile::exists(QString::fromStdString(file("two curves.oc2"))));
        EXPECT_EQ(Oc2FileName, file("two curves.oc2"));
        saved = w.Chart2D1->chart().state();
        w.close();
        // A deferred delete normally waits for the event loop. Sending it here destroys the first
        // window now, so the next one does not inherit its contents.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The range is set to other values first, so the 250 and 400 expected later can only come from
    // the loaded file.
    Diagram.AxisRange = Diagram.TypedRange = {0, 0, 1, 5000};
    frmQGraph2D& w = open();
    // A leftover value in the curve store. Loading must clear it, because the stored values belong
    // to curves that are no longer there.
    CurveStore.set(7, 3, 1, 42);
    AnswerFileDialog(file("two curves.oc2"));
    choose(w, "mnuLoadOC2");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "one-time note");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(Oc2LoadPending);

    EXPECT_EQ(CurveCount, 2);
    // Goes through the full range of curve numbers, not just the used ones: a curve's delete entry
    // must be enabled exactly when its slot is taken.
    for (int n = 1; n <= MaxCurves; ++n) {
        EXPECT_EQ(CurveFree[n], n != 2 && n != 5) << n;
        EXPECT_EQ(w.menuItem(QStringLiteral("mnuSubDelKurv(%1)").arg(n))->isEnabled(), n == 2 || n == 5) << n;
    }
    EXPECT_TRUE(w.menuItem("mnuDelKurv")->isEnabled());
    EXPECT_TRUE(w.menuItem("mnuSubDelKurv(0)")->isEnabled());
    frmQGraph2D_Gestaltung& d = design();
    // Box 5 belongs to curve 5, which is element 4 in the zero-based series list.
    EXPECT_EQ(Text(d.txtLegend[5]), saved.groups[0].series[4].legendText);
    EXPECT_EQ(PointSetCount, 2);
    // Next and current set follow the highest occupied number, 4, and not the count of 2.
    EXPECT_EQ(NextPointSet, 4);
    EXPECT_EQ(CurrentPointSet, 4);
    for (int m = 1; m <= MaxPointSets; ++m)
        EXPECT_EQ(d.tabPunkte->slotShown(m), m == 1 || m == 4) << m;
    EXPECT_EQ(d.tabPunkte->tabText(d.tabPunkte->currentIndex()), "P. 4");
    EXPECT_TRUE(w.menuItem("mnuSubDelPointSet(4)")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuSubDelPointSet(2)")->isEnabled());
    EXPECT_EQ(Text(d.coord[1]), " 250");
    EXPECT_EQ(Text(d.coord[2]), " 400");
    EXPECT_EQ(Diagram.AxisRange.XMin, 250);
    EXPECT_EQ(Diagram.TypedRange.XMax, 400);
    EXPECT_EQ(CurveStore.get(7, 3, 1), 0);
    // Curve 5 is in the chart again, but its store entry reads 0.
    EXPECT_EQ(CurveStore.get(5, 0, 0), 0);
    EXPECT_EQ(w.Chart2D1->chart().state().groups, saved.groups);
    EXPECT_EQ(w.Chart2D1->chart().state().labels, saved.labels);
    EXPECT_EQ(w.statusPanel1->text().toStdString(), "picture file: two curves.oc2");

    // The note comes once a run.
    AnswerFileDialog(file("two curves.oc2"));
    choose(w, "mnuLoadOC2");
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(Graph2DFilesTest, DamagedOrForeignFileChangesNothing)
{
    frmQGraph2D& w = open();
    buildDiagram(w);
    AnswerFileDialog(file("good.oc2"));
    choose(w, "mnuSaveOC2");
    std::string damaged = Bytes(file("good.oc2"));
    // Two thirds of the file still begin correctly, so the error comes only after a good part has
    // been read. Values taken over before the end would show in the checks below.
    damaged.resize(damaged.size() * 2 / 3); // cut in the middle of the point sets
    // The foreign text is given with its length of 22 bytes. Both files run against the same
    // window, so the second also shows that the first refusal left it usable.
    for (const auto& [name, bytes] : {std::pair<const char*, std::string>{"cut.oc2", damaged},
                                      {"foreign.oc2", std::string("\xd0\xcf\x11\xe0 old chart control", 22)}}) {
        QFile f(QString::fromStdString(file(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        f.close();
        // Something to lose: a curve and its store.
        const ChartState before = w.Chart2D1->chart().state();
        const AxisLimits range = Diagram.AxisRange;
        CurveStore.set(2, 1, 0, 7);
        const QString status = w.statusPanel1->text();
        // Removes messages from the save or the previous pass, so the last one found below comes
        // from this load.
        ui.messages.clear();
        AnswerFileDialog(file(name));
        choose(w, "mnuLoadOC2");
        ASSERT_FALSE(ui.messages.empty()) << name;
        EXPECT_EQ(ui.messages.back().title, "ERROR");
        EXPECT_EQ(ui.messages.back().icon, MsgIcon::Critical);
        EXPECT_TRUE(w.Chart2D1->chart().state() == before) << name;
        EXPECT_EQ(CurveCount, 2);
        EXPECT_EQ(PointSetCount, 2);
        EXPECT_EQ(CurveStore.get(2, 1, 0), 7);
        EXPECT_EQ(Diagram.AxisRange.XMax, range.XMax);
        EXPECT_EQ(w.statusPanel1->text(), status);
        EXPECT_EQ(Text(design().coord[2]), " 400");
    }
}

// The file stores what the page shows: "automat." spacings are automatic in it, and a saved
// diagram loaded and saved again gives the same bytes, also with a typed spacing.
TEST_F(Graph2DFilesTest, SaveLoadSaveGivesTheSameFileAndKeepsTheScalingThePageShows)
{
    frmQGraph2D& w = open();
    buildDiagram(w);
    frmQGraph2D_Gestaltung& d = design();
    ASSERT_TRUE(d.optScaling[0]->isChecked());
    AnswerFileDialog(file("first.oc2"));
    choose(w, "mnuSaveOC2");
    const std::string first = Bytes(file("first.oc2"));
    EXPECT_NE(first.find("numberSpacingAutomatic=1"), std::string::npos);
    // The search text leaves out the kind of spacing, so it covers number, tick and grid spacings
    // of the axes at once.
    EXPECT_EQ(first.find("SpacingAutomatic=0"), std::string::npos);
    AnswerFileDialog(file("first.oc2"));
    choose(w, "mnuLoadOC2");
    AnswerFileDialog(file("second.oc2"));
    choose(w, "mnuSaveOC2");
    EXPECT_EQ(Bytes(file("second.oc2")), first);
    EXPECT_TRUE(d.optScaling[0]->isChecked());

    // Switches to a typed spacing. After loading, the option must be selected again and the box
    // filled with the number in its usual form, 50 with a leading blank.
    d.optScaling[1]->setChecked(true);
    d.txtXZiffValue->setText(QStringLiteral("50"));
    AnswerFileDialog(file("typed.oc2"));
    choose(w, "mnuSaveOC2");
    AnswerFileDialog(file("typed.oc2"));
    choose(w, "mnuLoadOC2");
    EXPECT_TRUE(d.optScaling[1]->isChecked());
    EXPECT_EQ(Text(d.txtXZiffValue), " 50");
    AnswerFileDialog(file("typed again.oc2"));
    choose(w, "mnuSaveOC2");
    EXPECT_EQ(Bytes(file("typed again.oc2")), Bytes(file("typed.oc2")));
}

TEST_F(Graph2DFilesTest, SavingWhileSwappedAnsweredNoWritesNothing)
{
    frmQGraph2D& w = open();
    buildDiagram(w);
    w.cmdChangeXY->click();
    // The answer is queued before saving, because the warning is put while the menu call is still
    // running.
    ui.answers = {MsgAnswer::No};
    choose(w, "mnuSaveOC2"); // no file dialog may open: AnswerNextModal would be needed
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Recommendation: Do not save the diagram in the rotated state (x<=>y).\r\nContinue?");
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);

    // Loading while swapped swaps back first.
    AnswerNextModal([](QWidget*) {}); // the open dialog is cancelled
    choose(w, "mnuLoadOC2");
    // The swap is undone before the dialog opens, so cancelling the dialog does not bring it back.
    EXPECT_FALSE(AxesSwapped);
}

TEST_F(Graph2DFilesTest, FailedSaveReportsTheSystemTextAndKeepsTheOldFile)
{
    FullFileSystem disk;
    if (!disk.available())
        GTEST_SKIP() << disk.reason();
    // The old file has to be written before the disk is filled; afterwards there would be no room
    // for it.
    disk.write("kept.oc2", "old diagram");
    disk.fill();
    frmQGraph2D& w = open();
    buildDiagram(w);
    Oc2FileName = disk.file("kept.oc2");
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Without this option the dialog would ask about replacing the existing file in a second
        // modal box, which nothing here answers.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(QString::fromStdString(disk.file("kept.oc2")));
        // QFileDialog declares accept() as protected, while it is public in QDialog. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    choose(w, "mnuSaveOC2");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "ERROR");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(ui.messages[0].text.empty());
    EXPECT_EQ(disk.read("kept.oc2"), "old diagram");
}

// A diagram saved over a file nobody may change, its name typed into the dialog as the user
// does: the dialog asks before it replaces the file, and the refusal names the file and why.
TEST_F(Graph2DFilesTest, ASaveOverALockedFileNamesTheFileAndTheReason)
{
    ImmutableFile locked("locked.oc2", "old diagram");
    if (!locked.available())
        GTEST_SKIP() << locked.reason();
    frmQGraph2D& w = open();
    buildDiagram(w);
    // The dialog is pointed at the folder of the locked file, so typing the bare name is enough.
    Oc2FileName = locked.folder();
    std::string question;
    AnswerNextModal([&](QWidget* modal) {
        ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
        auto* box = qobject_cast<QLineEdit*>(modal->focusWidget());
        ASSERT_NE(box, nullptr);
        ClickInto(box);
        // Selects the text already in the box, so the typed name replaces it instead of being
        // added to it.
        PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        for (const QChar c : QStringLiteral("locked"))
            PressKey(c.unicode(), QString(c));
        // The answer to the replace question is arranged before Return is pressed, because that
        // key press opens the question and does not come back until it is closed. The text is
        // copied out, since the box is gone when it is checked.
        AnswerNextModal([&](QWidget* replace) {
            auto* box = qobject_cast<QMessageBox*>(replace);
            ASSERT_NE(box, nullptr);
            question = box->text().toStdString();
            box->button(QMessageBox::Yes)->click();
        });
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
    });
    choose(w, "mnuSaveOC2");
    // The question names the file with its suffix although only "locked" was typed, so the suffix
    // is added before the dialog looks for an existing file.
    EXPECT_NE(question.find("locked.oc2 already exists."), std::string::npos) << question;
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "ERROR");
    // The user agreed to replace the file, so the refusal comes from the system, and its text has
    // to reach the message along with the full path.
    EXPECT_EQ(ui.messages[0].text, "The file " + locked.path() +
                                       " cannot be saved.\r\nThe existing file cannot be replaced: "
                                       "Operation not permitted");
    EXPECT_EQ(locked.read(), "old diagram");
}
