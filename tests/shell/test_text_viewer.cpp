// The text viewer offscreen, on its own (in the program it stands in the main window's frame):
// the synonym list (list mode), the project information, the remembered place of list mode,
// texts shown whole and long texts that scroll instead of overflowing.
#include "shell/InfoServices.h"
#include "shell/ProjectInformation.h"
#include "common/WindowPlacement.h"
#include "shell/frmQTextEdit.h"
#include "substance/SynonymList.h"

#include "test_project_fakes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace {

// The viewer that is open, if any.
frmQTextEdit* OpenViewer()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<frmQTextEdit*>(w); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}

class TextViewerTest : public ProjectEnvironment {
protected:
    InfoServices savedInfo = InfoDeps();
    std::function<void(const SynonymListView&)> savedSynonymViewer = ShowSynonymViewer;
    ProjectServices savedDeps = ProjectDeps();

    void SetUp() override
    {
        ProjectEnvironment::SetUp();
        DbFileShown = "(none)";
        ConnectInformationServices();
        SetDefaultWindowPositions(PixelsToTwips(screenWidth(), QApplication::primaryScreen()->logicalDotsPerInchX()));
    }
    void TearDown() override
    {
        CloseTextViewer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InfoDeps() = savedInfo;
        ShowSynonymViewer = savedSynonymViewer;
        ProjectDeps() = savedDeps;
        DbFileShown.clear();
        TextViewMode = 0;
        WindowPos.clear();
        ProjectEnvironment::TearDown();
    }

    void writeSynonyms()
    {
        writeFile("SYNOM7.TXT", "74-98-6\r\n_PROPANE_(C3H8)_R290\r\nPROPANE\r\nN-PROPANE\r\nDIMETHYLMETHANE\r\n\r\n"
                                "END\r\n");
    }

    static int screenWidth() { return QApplication::primaryScreen()->geometry().width(); }

    // A box shows and hides its scroll bars through queued calls, which have run before the
    // user's next step.
    static void settleScrollBars()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // Shows the project information and hands the open viewer to inspect before closing it.
    void showProjectInformation(const std::function<void(frmQTextEdit&)>& inspect)
    {
        ProjectDeps().showProjectInformation();
        frmQTextEdit* viewer = OpenViewer();
        ASSERT_NE(viewer, nullptr);
        inspect(*viewer);
        viewer->cmdClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(OpenViewer(), nullptr);
    }
};

TEST_F(TextViewerTest, SynonymListInListMode)
{
    writeSynonyms();
    bool failed = false;
    ShowSynonyms("74-98-6", failed);
    frmQTextEdit* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    settleScrollBars();
    EXPECT_EQ(TextViewMode, 0);
    EXPECT_EQ(viewer->windowTitle(), " List of synonyms");
    EXPECT_TRUE(viewer->txtEditInfo->isVisible());
    EXPECT_EQ(viewer->txtEditInfo->toPlainText(), "PROPANE\nC3H8\nR290\nCAS-RN: 74-98-6");
    EXPECT_EQ(viewer->txtEditText->toPlainText(), "PROPANE\nN-PROPANE\nDIMETHYLMETHANE\n\n");
    // The information shows whole above the list (its last line, the CAS number, is not cut):
    // the list stands 1040 twips from the top, or right below the information where that needs
    // more room, and the close button below the list.
    EXPECT_EQ(viewer->txtEditInfo->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(viewer->txtEditInfo->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(viewer->txtEditText->y(), std::max(TwipsToPixels(1040, viewer),
                                                 TwipsToPixels(80 + 80, viewer) + viewer->txtEditInfo->height()));
    EXPECT_GT(viewer->cmdClose->y(), viewer->txtEditText->geometry().bottom());
    EXPECT_EQ(viewer->txtEditText->palette().color(QPalette::Base), QColor(255, 255, 192));
    // Four lines of 240 twips asked for, the window 2400 twips taller than the list: at least
    // that, and every line shown.
    EXPECT_GE(viewer->height(), TwipsToPixels(4 * 240 + 2400 - 400, viewer));
    EXPECT_GE(viewer->txtEditText->height(), TwipsToPixels(4 * 240, viewer));
    EXPECT_EQ(viewer->txtEditText->verticalScrollBar()->maximum(), 0);
}

TEST_F(TextViewerTest, ListModeOpensWhereItWasLeft)
{
    writeSynonyms();
    bool failed = false;
    ShowSynonyms("74-98-6", failed);
    frmQTextEdit* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->pos(), QPoint(TwipsToPixels(5260, viewer), TwipsToPixels(60, viewer)));
    viewer->move(200, 150);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(viewer, &escape);
    EXPECT_EQ(OpenViewer(), nullptr);

    ShowSynonyms("74-98-6", failed);
    ASSERT_NE(OpenViewer(), nullptr);
    EXPECT_EQ(OpenViewer()->pos(), QPoint(200, 150));
    // A new list replaces the open viewer rather than adding a second one.
    ShowSynonyms("74-98-6", failed);
    int viewers = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        viewers += qobject_cast<frmQTextEdit*>(w) && w->isVisible();
    EXPECT_EQ(viewers, 1);
}

TEST_F(TextViewerTest, ProjectInformationAtTheTopOfTheScreenMiddleShowsEveryLine)
{
    showProjectInformation([](frmQTextEdit& viewer) {
        EXPECT_EQ(TextViewMode, 1);
        EXPECT_EQ(viewer.windowTitle(), " Info Project");
        EXPECT_FALSE(viewer.txtEditInfo->isVisible());
        EXPECT_EQ(viewer.txtEditText->toPlainText(),
                  "project\n    (not yet completely defined)\n\nsubstance database\n    (none)");
        const int screenTwips = PixelsToTwips(screenWidth(), &viewer);
        EXPECT_EQ(viewer.pos(), QPoint(TwipsToPixels(screenTwips / 2 - 4300, &viewer), TwipsToPixels(100, &viewer)));
        // A text that fits shows without scroll bars: its last line is not cut.
        EXPECT_EQ(viewer.txtEditText->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(viewer.txtEditText->horizontalScrollBar()->maximum(), 0);
        viewer.move(10, 10);
    });
    // The information never remembers a place.
    showProjectInformation([](frmQTextEdit& viewer) { EXPECT_NE(viewer.pos(), QPoint(10, 10)); });
}

TEST_F(TextViewerTest, LongProjectInformationScrollsInsteadOfOverflowing)
{
    IsLastSession = true;
    DbFileShown = path("DB.Q07");
    for (int i = 0; i < 300; ++i)
        ExpDataComment += "comment line\r\n";
    ProjectComment = ExpDataComment;
    IsLastSession = false;
    writeFile("long.QC6", "project");
    ProjectFileName = path("long.QC6");
    showProjectInformation([](frmQTextEdit& viewer) {
        EXPECT_GT(viewer.txtEditText->blockCount(), 300);
        EXPECT_LE(viewer.height(), viewer.screen()->availableGeometry().height());
        EXPECT_GT(viewer.txtEditText->verticalScrollBar()->maximum(), 0);
        EXPECT_LT(viewer.cmdClose->geometry().bottom(), viewer.height());
    });
}

// Taller than the screen, the information scrolls downwards; sideways only where the screen
// cuts its longest line as well (a line wider than the window's own width shows whole beside
// the scroll bar), in any font.
TEST_F(TextViewerTest, LongProjectInformationShowsItsLongestLineWhole)
{
    ProjectComment = "Propane with the Peng-Robinson equation of state, fitted to 14 points";
    for (int i = 0; i < 300; ++i)
        ProjectComment += "\r\ncomment line";
    writeFile("long.QC6", "project");
    ProjectFileName = path("long.QC6");
    showProjectInformation([](frmQTextEdit& viewer) {
        settleScrollBars();
        EXPECT_GT(viewer.txtEditText->verticalScrollBar()->maximum(), 0);
        const bool screenCutsTheWidth = viewer.frameGeometry().width() >= viewer.screen()->availableGeometry().width();
        EXPECT_TRUE(!viewer.txtEditText->horizontalScrollBar()->isVisible() || screenCutsTheWidth)
            << "the longest line scrolls in a window " << viewer.width() << " pixels wide";
    });
}

} // namespace
