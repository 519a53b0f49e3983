// End to end on the sample project's substance: propane read from the bundled sample
// database with the project's Peng-Robinson equation, its p(v, T) surface opened as the 3D
// menu opens it, coloured by zones and saved as an image.
#include "diagram3d/FloatingPanel.h"
#include "engine/DatabaseIndex.h"
#include "engine/EosConstants.h"
#include "graph3d_window_fixture.h"
#include "shell/ShellTestSupport.h"
#include "substance/SubstanceDatabase.h"
#include "engine/test_eos_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <set>

using namespace graph3d_test;

namespace {

constexpr int SampleEos = 6; // Peng-Robinson, as data/Sample.QC6 chooses it

// The hues (in steps of 20 degrees) that many strongly coloured pixels of the image show.
std::set<int> StrongHues(const QImage& image)
{
    std::map<int, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y).toHsv();
            if (c.hsvSaturation() > 200 && c.value() > 60)
                ++count[c.hsvHue() / 20];
        }
    std::set<int> hues;
    for (const auto& [hue, pixels] : count)
        if (pixels > 50)
            hues.insert(hue);
    return hues;
}

class Graph3DSample : public Graph3DWindowTest {
protected:
    void SetUp() override
    {
        Graph3DWindowTest::SetUp();
        const std::string database = std::string(ORVA_BINARY_DIR) + "/SUBSTANC.Q07";
        ASSERT_TRUE(std::filesystem::exists(database)) << "the build makes the sample database";
        bool notFound = false, failed = false;
        LoadDatabaseFile(7, database, notFound, failed);
        ASSERT_FALSE(notFound || failed);
        int propane = 0;
        for (int i = 1; i <= SubstCount; ++i)
            if (QString::fromStdString(SubstCasNumbers[i]).trimmed() == "74-98-6")
                propane = i;
        ASSERT_GT(propane, 0);
        SelectSubstance(propane, failed);
        ASSERT_FALSE(failed);
        eos_test::SelectEos(SampleEos);
        int err = 0;
        CalcEosConstants(SampleEos, err);
        ASSERT_EQ(err, 0);
        RequestPropanePressure();
    }
    void TearDown() override
    {
        CloseDatabaseFile();
        Graph3DWindowTest::TearDown();
    }
    TempFolder folder;
};

TEST_F(Graph3DSample, ColourZonesAndThePngOfTheSampleSubstance)
{
    frmGraph3D& w = open();
    EXPECT_EQ(w.windowTitle(), " 3D Diagramm, Propane");
    EXPECT_LE(StrongHues(w.Chart3D1->grab().toImage()).size(), 1u); // the blue surface alone

    w.menuItem("mnuDiagramLook")->trigger();
    w.tab3DDesign->setCurrentIndex(2);
    ASSERT_TRUE(w.chkZoned->isVisible());
    w.chkZoned->click();
    QApplication::processEvents();
    EXPECT_GE(StrongHues(w.Chart3D1->grab().toImage()).size(), 3u);

    const auto saveAs = [&w](const QString& path) {
        AnswerNextModal([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        w.cmdPrint->click();
    };
    w.menuItem("mnuBild(2)")->trigger();
    w.cmbGraphFormat->setCurrentIndex(1); // "PNG (.PNG)"
    const QString png = folder.dir.filePath("propane.png");
    saveAs(png);
    const QImage saved(png);
    EXPECT_EQ(saved.size(), w.Chart3D1->size());
    EXPECT_GE(StrongHues(saved).size(), 3u);

    // The extension of a listed format decides the format, whatever entry the list shows.
    w.menuItem("mnuBild(2)")->trigger();
    ASSERT_EQ(w.cmbGraphFormat->currentText(), "Scalable Vector Graphics (.SVG)");
    const QString pdf = folder.dir.filePath("propane.pdf");
    saveAs(pdf);
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(4).startsWith("%PDF"));
    EXPECT_EQ(w.cmbGraphFormat->currentText(), "Portable Document Format (.PDF)");
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
