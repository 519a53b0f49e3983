/*
 * Both outputs take their lines from ResultListLines, in the File or the Printer form, and report
 * a failure through OutputError before returning false. The file path joins the lines into one
 * text and saves it in a single call. The print path walks them with a running y and places items
 * on a grid of character columns.
 */
#include "calculation/ResultListOutput.h"

#include "common/TextFile.h"
#include "engine/UserInterface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr int PrintPointSize = 10;

void OutputError(const std::string& text)
{
    Ui().message(text, "Output Error", MsgIcon::Critical);
}

QFont ListFont(bool bold)
{
    QFont font(QStringLiteral("Courier"), PrintPointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(bold);
    return font;
}

} // namespace

bool WriteResultFile(const std::string& fileName, const ResultListSource& source)
{
    const std::string path = ResultFilePath(fileName);
    std::string error;
    if (!SaveCp1252File(path, ResultListText(ResultListLines(source, ListForm::File)), error)) {
        OutputError(error);
        return false;
    }
    return true;
}

bool PrintResultList(QPrinter& printer, const ResultListSource& source)
{
    const std::vector<ListLine> lines = ResultListLines(source, ListForm::Printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        OutputError("The printer cannot be opened.");
        return false;
    }
    painter.setFont(ListFont(false));
    // Measured for the printer, so the sizes are in the units the painter draws in. The regular
    // font sets the grid for bold items too; columns count from 1, so at a width of 60 column 11
    // starts at x = 600.
    const QFontMetrics metrics(painter.font(), &printer);
    const int column = metrics.horizontalAdvance(QLatin1Char('0'));
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    int y = 0;
    for (const ListLine& line : lines) {
        // Tested before drawing: with page height 1000 and line height 30, a line at y = 960 still
        // fits, the next at 990 opens a page.
        if (y + lineHeight > pageHeight) {
            if (!printer.newPage()) {
                painter.end();
                OutputError("The printer cannot start a new page.");
                return false;
            }
            y = 0;
        }
        if (line.isRule()) {
            const int mid = y + lineHeight / 2;
            painter.drawLine((line.ruleColumn - 1) * column, mid, (line.ruleColumn - 1 + line.ruleWidth) * column, mid);
        }
        for (const ListItem& item : line.items) {
            painter.setFont(ListFont(item.bold));
            // drawText takes the baseline, hence the ascent added to the line's top.
            painter.drawText((item.column - 1) * column, y + metrics.ascent(), QString::fromStdString(item.text));
        }
        y += lineHeight;
    }
    // Ending the painter finishes the job, so the printer state is read after it.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        OutputError("The list could not be printed.");
        return false;
    }
    return true;
}
