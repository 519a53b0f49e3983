/*
 * Draws the sketches, held as SVG resources, into pixmaps and reads their natural sizes. Both
 * lookups build their path through one helper, which registers the resources before the renderer
 * opens the first one.
 */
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

static QString PicturePath(const QString& name)
{
    RegisterCalculationPictures();
    return QStringLiteral(":/calculation/pictures/%1.svg").arg(name);
}

QPixmap CalculationPicture(const QString& name, QSize size)
{
    QSvgRenderer renderer(PicturePath(name));
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size.isEmpty() ? renderer.defaultSize() : size);
    // A new pixmap's pixels are undefined and the renderer paints only the sketch's own shapes, so
    // the ground is filled first.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QSize CalculationPictureSize(const QString& name)
{
    QSvgRenderer renderer(PicturePath(name));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}
