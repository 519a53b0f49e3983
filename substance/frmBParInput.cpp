/*
 * Shows the three constants of the virial equation in text boxes and writes them back to EosConst
 * on OK. The boxes are filled once, in the constructor, and nothing reaches EosConst before OK;
 * Cancel and Escape just close. Every close passes through closeEvent, which stores the position
 * and releases the single instance.
 */
#include "substance/frmBParInput.h"

#include "common/ScreenFit.h"
#include "engine/EosConstants.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "common/NumericBoxFilter.h"
#include "common/WindowInstance.h"
#include "common/WindowPlacement.h"
#include "substance/ModelWindowServices.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

const QString WindowName = QStringLiteral("frmBParInput");
WindowInstance<frmBParInput> Instance(WindowName);

// Positions of b0, b1, b2 in EosConst.
constexpr int ConstantPositions[3] = {EosPos::B0, EosPos::VirialB1, EosPos::VirialB2};

} // namespace

frmBParInput::frmBParInput(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    // The dialog is deleted after closing, so a pointer to it must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Input of Virial Coefficient"));

    auto* grid = new QGridLayout(ScrollingContents(this));
    auto* Bz5 = new QLabel(QStringLiteral("B/m^3/kmol = b0 - b1/T^b2"), this);
    Bz5->setObjectName(QStringLiteral("Bz5"));
    grid->addWidget(Bz5, 0, 0, 1, 2);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const char* labels[3] = {"b0  = ", "b1  =", "b2  ="};
    // Box i belongs to ConstantPositions[i]; cmdParameter_OK_Click relies on the same order.
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(labels[i]), this);
        label->setFont(fixed);
        par[i] = new QLineEdit(this);
        par[i]->setObjectName(QStringLiteral("par%1").arg(i));
        par[i]->setFont(fixed);
        // Shown in single precision with "." whatever the locale.
        par[i]->setText(QString::fromStdString(Str(static_cast<float>(EosConst[ConstantPositions[i]]))));
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(par[i], i + 1, 1);
    }
    // The remainder closes the ring: after b2 (i = 2) the focus goes to box 0 again.
    for (int i = 0; i < 3; ++i)
        new NumericBoxFilter(par[i], [this, i] { par[(i + 1) % 3]->setFocus(); });

    cmdParameter_OK = new QPushButton(QStringLiteral("&Parameters OK"), this);
    cmdParameter_OK->setObjectName(QStringLiteral("cmdParameter_OK"));
    cancel = new QPushButton(QStringLiteral("Cancel <Esc>"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    grid->addWidget(cmdParameter_OK, 4, 0);
    grid->addWidget(cancel, 4, 1);
    connect(cmdParameter_OK, &QPushButton::clicked, this, [this] { cmdParameter_OK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });

    RegisterWorkingWindow(WindowName, this);
}

frmBParInput::~frmBParInput()
{
    // Covers a dialog that is destroyed without a close event; after a normal close, closeEvent
    // has made this call already.
    Instance.unload(this);
}

void frmBParInput::cmdParameter_OK_Click()
{
    // An untouched box is read back as well, so its constant takes the value as displayed.
    for (int i = 0; i < 3; ++i)
        EosConst[ConstantPositions[i]] = Val(par[i]->text().toStdString());
    close();
}

void frmBParInput::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, WindowName.toStdString());
    event->accept();
    // Released here and not only in the destructor, because the deletion after a close comes
    // later.
    Instance.unload(this);
}

frmBParInput& ShowBParInput()
{
    // The function given here builds the dialog, which then takes its texts from the current
    // EosConst.
    return Instance.showWorkingAtStoredPlace([] { return new frmBParInput(); });
}

frmBParInput* LoadedBParInput()
{
    return Instance.get();
}
