#include "calculation/frmPictureSuperCrit.h"

#include "calculation/CalculationPictures.h"
#include "calculation/CalculationWindowPlaces.h"
#include "calculation/WindowInstance.h"
#include "common/ScreenFit.h"
#include "common/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

WindowInstance<frmPictureSuperCrit> Instance(QStringLiteral("frmPictureSuperCrit"));

const QString Sketch = QStringLiteral("supercritical");

// The sketch at the screen's dpi, as large as its drawing at 96 dpi.
QSize SketchSize(const QWidget* window)
{
    const QSize natural = CalculationPictureSize(Sketch);
    return {ScaledPixels(natural.width(), window), ScaledPixels(natural.height(), window)};
}

} // namespace

frmPictureSuperCrit::frmPictureSuperCrit(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(Instance.name());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Overview \"supercritical states\""));
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 1);
    layout->addWidget(cmdClose, 0, Qt::AlignHCenter);
    resize(sizeForSketch(SketchSize(this)));
}

frmPictureSuperCrit::~frmPictureSuperCrit()
{
    Instance.unload(this);
}

QSize frmPictureSuperCrit::sizeForSketch(const QSize& size) const
{
    const QMargins margins = layout()->contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom() + layout()->spacing() +
                                                               cmdClose->sizeHint().height());
}

void frmPictureSuperCrit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize sketch = CalculationPictureSize(Sketch).scaled(picture->size(), Qt::KeepAspectRatio);
    picture->setPixmap(CalculationPicture(Sketch, sketch.expandedTo(QSize(1, 1))));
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
    if (!resultWindow) {
        Instance.showAt({});
        return;
    }
    // The frame of the picture window takes what the result window's frame takes around it.
    const QRect resultFrame = RectInWorkingArea(resultWindow, resultWindow);
    const QSize decoration = resultFrame.size() - resultWindow->size();
    const QRect area = WorkingArea(resultWindow);
    const QList<QRect> avoid = ResultWindowControls(resultWindow);
    // Directly left of the result window at the top of the area; else the nearest free
    // place, the sketch a tenth smaller at each try, down to half its size. Where the result
    // window leaves no room at all, the smallest picture stands at that first place.
    const QSize sketch = SketchSize(window);
    QRect at;
    for (int tenths = 10; tenths >= 5; --tenths) {
        const QSize frame = window->sizeForSketch(sketch * tenths / 10) + decoration;
        const QPoint wanted(resultFrame.left() - frame.width(), area.top());
        at = QRect(wanted, frame);
        if (const std::optional<QRect> place = NearestFreePlace(frame, wanted, area, avoid)) {
            at = *place;
            break;
        }
    }
    Instance.showAt({PixelsToTwips(at.left(), window), PixelsToTwips(at.top(), window),
                     PixelsToTwips(at.width(), window), PixelsToTwips(at.height(), window)});
}

frmPictureSuperCrit* LoadedPictureSuperCrit()
{
    return Instance.get();
}
