// The diagnosis window " Cubic Equation of State": how many volume roots the cubic equation
// of state had at the last calculated state, which root is stable, metastable or unstable,
// the two areas of the equal-area construction and a sketch of the situation. It only reads
// CeosDiagnosis as the last batch calculation left it, once, when it opens.
#pragma once

#include <QColor>
#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

class frmCEOSDiagnose : public QWidget {
    Q_OBJECT
public:
    explicit frmCEOSDiagnose(QWidget* parent = nullptr);
    ~frmCEOSDiagnose() override;

    // The index of the sketch shown (0..5), -1 for none.
    int shownPicture() const { return shownPicture_; }

    QLabel* lblEOSType = nullptr;
    QLabel* lblixk = nullptr;
    QLabel* lblLoesungen[4] = {}; // 1..3
    QLabel* lblStab[4] = {};      // 1..3
    QGroupBox* Frame1 = nullptr;
    QLabel* lblA_o = nullptr;
    QLabel* lblA_u = nullptr;
    QLabel* pctEOS[6] = {};
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The mark beside a root line: a filled dot of a colour, an empty circle or nothing.
    struct Indicator {
        bool shown = false;
        std::optional<QColor> fill;
    };

    void buildControls();
    void Form_Load();
    void mark(int line, std::optional<QColor> fill);
    void stability(int line, const char* text, bool bold);
    void paintMarks();

    std::array<Indicator, 4> indicators_{}; // 1..3
    int shownPicture_ = -1;
    QWidget* controls_ = nullptr; // they scroll where the window is smaller
};

// Shows the diagnosis window as a working window, loading it when needed.
frmCEOSDiagnose& ShowCeosDiagnosis();
frmCEOSDiagnose* LoadedCeosDiagnosis();
