#include "calculation/frmPictureSuperCrit.h"

#include "calculation/CalculationPictures.h"
#include "calculation/WindowInstance.h"
#include "common/WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

WindowInstance<frmPictureSuperCrit> Instance(QStringLiteral("frmPictureSuperCrit"));

constexpr int CloseAboveBottomAtLoad = 1000, CloseAboveBottom = 1200; // twips

} // namespace

frmPictureSuperCrit::frmPictureSuperCrit(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(Instance.name());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Overview \"supercritical states\""));
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(CalculationPicture(QStringLiteral("supercritical")));
    picture->move(0, 0);
    picture->adjustSize();
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->adjustSize();
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->size() : QSize(1024, 768);
    resize(area.width() / 2, static_cast<int>(area.height() / 1.5));
    placeCloseButton(CloseAboveBottomAtLoad);
}

frmPictureSuperCrit::~frmPictureSuperCrit()
{
    Instance.unload(this);
}

void frmPictureSuperCrit::placeCloseButton(int twipsAboveBottom)
{
    cmdClose->move(width() / 2 - cmdClose->width() / 2, height() - TwipsToPixels(twipsAboveBottom, this));
}

void frmPictureSuperCrit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCloseButton(CloseAboveBottom);
}

void frmPictureSuperCrit::closeEvent(QCloseEvent* event)
{
    Instance.unload(this);
    event->accept();
}

void TogglePictureSuperCrit(const QWidget* resultWindow)
{
    if (frmPictureSuperCrit* loaded = Instance.get()) {
        loaded->close();
        return;
    }
    auto* window = new frmPictureSuperCrit();
    Instance.load(window);
    // Directly left of the result window, at the top of the area.
    const WindowPosition result = resultWindow ? WorkingWindowRect(resultWindow) : WindowPosition{};
    const int width = PixelsToTwips(window->width(), window);
    Instance.showAt({result.Left - width, 0, 0, 0});
}

frmPictureSuperCrit* LoadedPictureSuperCrit()
{
    return Instance.get();
}
