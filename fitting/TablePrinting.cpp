/*
 * Draws text lines down the page with a single painter and starts a new page once the next
 * baseline would fall below the viewport.
 */
#include "fitting/TablePrinting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

bool PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines, const QString& fontFamily,
                    int pointSize)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font(fontFamily, pointSize);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    painter.setFont(font);
    // Measured for the printer, whose resolution differs from the screen's.
    const QFontMetrics metrics(font, &printer);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    // drawText takes y as the baseline, so the first line starts one ascent down.
    int y = metrics.ascent();
    for (const std::string& line : lines) {
        if (y > pageHeight) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, QString::fromStdString(line));
        y += lineHeight;
    }
    return painter.end();
}
