// Point files through the x-y editor's "Load data *.XY | *.LRG": what every writer of the
// program writes (the editor's own save, the experimental-data editor's T-y export and the 2D
// window's curve export) reads back with each separator the options offer, and a damaged
// file is refused with a message naming the file and the line while the list stays.
#include "EditorTestSupport.h"
#include "EditorWindowSupport.h"
#include "RecordingUi.h"

#include "common/ShellData.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/SlotTabs.h"
#include "diagram2d/frmQGraph2D.h"
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "fitting/DataEditorServices.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <random>

namespace {

// The points every writer writes, each value with at most six significant digits, so that a
// single-precision value written with seven digits reads back as the same value.
struct WrittenPoint {
    float x, y;
};
// The three points cover a value above one, one below one, a negative one with a negative exponent
// and a six-digit one. PointFileClipboard must spell the same numbers, because pasted points are
// compared with this table.
const WrittenPoint PointFilePoints[] = {{273.16f, 0.611657f}, {300.15f, 3.53681f}, {-0.0025f, 101325.0f}};
const QString PointFileClipboard = QStringLiteral("273.16\t0.611657\r\n300.15\t3.53681\r\n-0.0025\t101325");

// The editors and the diagram keep their state in program-wide variables, so each run needs them
// reset and the windows closed. The tests call SetUp and TearDown again inside their loops, so
// both have to bear repeated calls within one test.
class PointFileLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DecimalComma = false;
        XySeparator = ";";
        XyFileName.clear();
        XyPath.clear();
        DataEditorHooks = {};
        Diagram = {};
        CurSubstance = {};
        CurSubstance.Name = "WATER";
        // Element 0 is a placeholder and the data rows count from 1, so a list of size one goes
        // with a count of 0.
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
        ExpDataDirty = false;
        ExpDataComment.clear();
        BatchInputMode = false; // the rows are opened for editing, as the data menu's EDIT item does
        FitYColumn = 1;
        ConnectGraph2DDesign(); // as the program connects it at start-up
    }
    void TearDown() override
    {
        // Graph2D can be null here, since only the curve export draws a diagram.
        if (Graph2D)
            Graph2D->close();
        CloseDataWindows();
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
        CurSubstance = {};
        DataEditorHooks = {};
    }
    static frmQXYEdit& openPointEditor()
    {
        ShowXYEditor();
        Settle();
        // An ASSERT_ macro returns without a value and fits only void functions, so the helpers
        // that return something check with EXPECT_.
        EXPECT_NE(LoadedXYEditor(), nullptr);
        return *LoadedXYEditor();
    }
    static void loadPointFile(frmQXYEdit& w, const std::string& path)
    {
        // The answer is prepared before the click, because the file dialog opens while the click
        // is being handled.
        ChooseInFileDialog(path, "Load points from file");
        w.cmdLoad->click();
        Settle();
    }
    static void pastePoints(frmQXYEdit& w)
    {
        QApplication::clipboard()->setText(PointFileClipboard);
        w.cmdClipEinfuegen->click();
    }

    // The three writers, each driven through its window; they return line 1 as written.
    static std::string saveFromPointEditor(const std::string& path)
    {
        frmQXYEdit& w = openPointEditor();
        pastePoints(w);
        FocusOn(w.txtComment);
        Type("p in kPa");
        ChooseInFileDialog(path, "(Curve)Points save as ... ");
        w.cmdSave->click();
        return "p in kPa";
    }
    static std::string exportFromExpDataEditor(const std::string& path)
    {
        for (const WrittenPoint& p : PointFilePoints) {
            ExpDataRec row;
            row.T = p.x;
            row.P = p.y;
            ExpData.push_back(row);
        }
        // The placeholder is not counted: three points give a size of 4 and a count of 3.
        ExpDataCount = static_cast<int>(ExpData.size()) - 1;
        ShowExpDataEditor();
        Settle();
        frmTpRhoEdit* w = LoadedExpDataEditor();
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        FocusOn(w->txtComment);
        Type("run 1");
        ChooseInFileDialog(path, "Save T-y data as ...");
        w->cmdSaveXY->click();
        return "run 1";
    }
    static std::string exportCurveOfTheDiagram(const std::string& path)
    {
        frmQXYEdit& editor = openPointEditor();
        pastePoints(editor);
        editor.optIsPoints[0]->click(); // as a curve
        editor.cmdDrawXY->click();
        Settle();
        EXPECT_NE(Graph2D, nullptr);
        if (!Graph2D)
            return {};
        // The number is taken right after the drawing and later selects the tab of the curve whose
        // points are saved.
        const int curve = NextCurve;
        // The menu is not popped up here, so its signal is emitted by hand; whatever updates the
        // items on opening then runs before the item's enabled state is checked.
        emit Graph2D->findChild<QMenu*>(QStringLiteral("mnuDesign"))->aboutToShow();
        QAction* design = Graph2D->menuItem(QStringLiteral("mnuKurvenDesign"));
        EXPECT_TRUE(design && design->isEnabled());
        if (!design)
            return {};
        design->trigger();
        Settle();
        auto* dialog = dynamic_cast<frmQGraph2D_Gestaltung*>(Graph2DDesign);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return {};
        dialog->tabKurven->selectSlot(curve);
        ChooseInFileDialog(path, "Save the curve data as *.XY or as *.XLS");
        dialog->cmdSaveCurveAsXY->click();
        return "curve points, file " + path;
    }

    RecordingUi ui;
};

} // namespace

TEST_F(PointFileLoadTest, EveryWriterWithEverySeparatorReadsBack)
{
    struct Writer {
        const char* name;
        // The writers are static members, so they convert to this type without a fixture object.
        std::function<std::string(const std::string&)> write;
    };
    const Writer writers[] = {
        {"x-y editor", saveFromPointEditor},
        {"T-y export", exportFromExpDataEditor},
        {"curve export", exportCurveOfTheDiagram},
    };
    for (const Writer& writer : writers) {
        for (const char* separator : {";", ",", "\t"}) {
            SCOPED_TRACE(std::string(writer.name) + ", separator \"" + separator + "\"");
            // The framework runs SetUp once per test, but this loop makes nine runs. The separator
            // has to be set after this call, which puts it back to ";".
            SetUp();
            XySeparator = separator;
            EditorFolder folder;
            const std::string path = folder.file("points.XY");
            const std::string comment = writer.write(path);
            // The raw text is checked too, since a writer that ignored the chosen separator could
            // still read back correctly. 273.16 is written as .2731600E+03, with seven digits
            // after a leading point.
            ASSERT_NE(folder.read("points.XY").find(std::string(".2731600E+03") + separator + ".6116570E+00"),
                      std::string::npos);
            // Closing the writer's windows and emptying the lists ensures that the points found
            // below come from the file. TearDown itself does not reset XySeparator.
            TearDown();

            frmQXYEdit& w = openPointEditor();
            loadPointFile(w, path);
            EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
            EXPECT_EQ(w.windowTitle().toStdString(), "  loaded: points.XY (3 data lines)");
            EXPECT_EQ(w.txtComment->text().toStdString(), comment);
            // A wrong count ends the test here, before the loop reads entries that may not exist.
            ASSERT_EQ(XYCount, 3);
            for (int i = 1; i <= 3; ++i) {
                EXPECT_EQ(w.XYList[i].x, PointFilePoints[i - 1].x) << "line " << i;
                EXPECT_EQ(w.XYList[i].y, PointFilePoints[i - 1].y) << "line " << i;
                EXPECT_EQ(w.XYList[i].Off, 0.0f);
            }
            TearDown();
            ui.messages.clear();
        }
    }
}

TEST_F(PointFileLoadTest, ADamagedFileIsRefusedNamingFileAndLineAndTheListStays)
{
    // 300 bytes of another kind of file, the same in every run: a garbage comment line and
    // three data lines, the first with a TAB in it, which a reader without checks took for
    // three points.
    std::mt19937 bytes(7);
    // The standard fixes the output of mt19937 for a given seed, so the low bytes are the same on
    // every platform. The string may contain zero bytes, which std::string holds like others.
    std::string randomBytes;
    for (int i = 0; i < 300; ++i)
        randomBytes += static_cast<char>(bytes() & 0xFF);

    struct Case {
        const char* name;
        std::string text;
        std::string lineError; // "" where only the line is named, the rest being unprintable
    };
    const std::string good = "Wasser\r\n.2731600E+03;.6116570E+00\r\n";
    // Line numbers count the comment line and blank lines: in "a unit for y" the bad line is the
    // fourth because the third is empty. A TAB is shown as a space in the quoted text. The first
    // data line settles the separator, so "3 4" after "1;2" is reported against x;y.
    const Case cases[] = {
        {"cut inside its last line", good + ".264", "line 3: \".264\" does not hold two numbers (x;y)"},
        {"cut after the separator", good + ".2640000E+00;", "line 3: \".2640000E+00;\" does not hold two numbers (x;y)"},
        {"text for numbers", "c\r\nabc;def\r\n", "line 2: \"abc;def\" does not hold two numbers (x;y)"},
        {"a unit for y", "c\r\n1\t2\r\n\r\n3\tkPa\r\n", "line 4: \"3 kPa\" does not hold two numbers (x TAB y)"},
        {"another separator later", "c\r\n1;2\r\n3 4\r\n", "line 3: \"3 4\" does not hold two numbers (x;y)"},
        {"an empty file", "", "no data line: the file is empty"},
        {"only the comment line", "c\r\n\r\n", "no data line after the comment line (the file ends with line 2)"},
        {"random bytes", randomBytes, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFolder folder;
        folder.write("bad.XY", c.text);
        frmQXYEdit& w = openPointEditor();
        pastePoints(w);
        FocusOn(w.txtComment);
        Type("kept");
        // Set by hand, so that the check at the end shows whether a refused load clears the mark,
        // whatever pasting and typing did to it.
        w.XYChanged = true;
        // Taken after pasting and typing, so that the later comparison covers the load alone.
        const std::string title = w.windowTitle().toStdString();
        loadPointFile(w, folder.file("bad.XY"));

        EXPECT_EQ(ui.messages.size(), 1u);
        if (!ui.messages.empty()) {
            const std::string& text = ui.messages[0].text;
            const std::string start = "The point file " + folder.file("bad.XY") + " cannot be loaded:\r\n";
            const std::string end = "\r\nThe list stays as it was.";
            EXPECT_EQ(ui.messages[0].title, "ERROR");
            EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
            if (!c.lineError.empty()) {
                EXPECT_EQ(text, start + c.lineError + end);
            } else {
                // The five extra characters are "line "; the number after them is left open for
                // the random bytes.
                EXPECT_EQ(text.substr(0, start.size() + 5), start + "line ");
                // The minimum keeps the unsigned subtraction from wrapping on a text shorter than
                // the ending, where substr would throw.
                EXPECT_EQ(text.substr(text.size() - std::min(text.size(), end.size())), end);
            }
        }
        EXPECT_EQ(XYCount, 3);
        // The count check above does not stop the test, so the loop is limited to the entries
        // present.
        for (int i = 1; i <= std::min(XYCount, 3); ++i) {
            EXPECT_EQ(w.XYList[i].x, PointFilePoints[i - 1].x);
            EXPECT_EQ(w.XYList[i].y, PointFilePoints[i - 1].y);
        }
        EXPECT_EQ(w.txtComment->text().toStdString(), "kept");
        EXPECT_EQ(w.windowTitle().toStdString(), title);
        EXPECT_TRUE(w.XYChanged);
        // The next case needs a newly opened editor and an empty message list; a leftover message
        // would break its count of one.
        TearDown();
        ui.messages.clear();
    }
}
