/*
 * Splits the record text into pages of lines and paints them in a fixed-pitch font. PrintRecord
 * derives the lines per page from the printer's metrics, lets RecordPages do the split and then
 * draws the pages once for each copy.
 */
#include "mixture_tool/RecordPrinter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace Bench9 {

std::vector<std::vector<std::string>> RecordPages(const std::string& text, int linesPerPage)
{
    // The list starts with RecordTopLines empty lines, so only the first page gets this top space.
    std::vector<std::string> lines(RecordTopLines);
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // At least one line per page is needed, or the loop below would never advance. Five lines at
    // two per page give pages of 2, 2 and 1.
    std::size_t perPage = std::size_t(std::max(linesPerPage, 1));
    std::vector<std::vector<std::string>> pages;
    for (std::size_t first = 0; first < lines.size(); first += perPage)
        pages.emplace_back(lines.begin() + first, lines.begin() + std::min(first + perPage, lines.size()));
    return pages;
}

bool PrintRecord(QPrinter& printer, const std::string& text)
{
    int copies = std::max(printer.copyCount(), 1);
    // Copies are painted by the loop below; leaving the count at 2 could print them twice over.
    printer.setCopyCount(1);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(10);
    painter.setFont(font);
    // Measuring against the printer gives line heights in its resolution, not the screen's.
    QFontMetrics metrics(painter.font(), &printer);
    int lineHeight = std::max(metrics.lineSpacing(), 1);
    int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    auto pages = RecordPages(text, pageHeight / lineHeight);
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (const auto& page : pages) {
            // begin() already opened the first page, so a new one is requested only before the
            // later pages.
            if (!first && !printer.newPage())
                return false;
            first = false;
            // drawText takes the baseline, so starting at the ascent keeps the first line inside
            // the page.
            int y = metrics.ascent();
            for (const std::string& line : page) {
                painter.drawText(0, y, QString::fromStdString(line));
                y += lineHeight;
            }
        }
    }
    return painter.end();
}

} // namespace Bench9
