#include "calculation/CalculationPictures.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources of a static library are registered by hand, once.
static void RegisterCalculationPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(CalculationPictures);
        return true;
    }();
    (void)registered;
}

QPixmap CalculationPicture(const QString& name)
{
    RegisterCalculationPictures();
    QSvgRenderer renderer(QStringLiteral(":/calculation/pictures/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
