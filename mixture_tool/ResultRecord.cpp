/*
 * Builds the record in the shared LineStart and ProtocolText. SchreibProtKopf comes first: it sets
 * LineStart and replaces any earlier record, and AddKindTitle then appends to it. Saving and the
 * clipboard conversion work on copies and leave the record as it is.
 */
#include "mixture_tool/ResultRecord.h"

#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/TextFile.h"

namespace Bench9 {

std::string DateText(const QDate& date)
{
    return date.toString("dd.MM.yy").toStdString();
}

void SchreibProtKopf(const QDate& today)
{
    LineStart = "\r\n        ";
    ProtocolText = LineStart + "Bench9 - Record of Results from  " + DateText(today) + LineStart;
}

std::string KindTitle(int mixtureKind)
{
    switch (mixtureKind) {
    case 1: return "mole fractions => mass fractions";
    case 2: return "mass fractions => mole fractions";
    case 3: return "Masses => mole and mass fractions";
    case 4: return "mass fractions and volume => portions to be weighed";
    case 5: return "mole fractions and volume => portions to be weighed";
    default: return "";
    }
}

void AddKindTitle()
{
    std::string title = KindTitle(MixtureKind);
    if (!title.empty())
        ProtocolText += LineStart + title + "\r\n";
}

std::string ClipboardText(const std::string& text, bool decimalComma)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '-') {
            // The whole run is measured at once, because one "-" alone cannot tell a sign from a
            // rule: "---" becomes three blanks, so the text keeps its width, while "-5" keeps its
            // sign.
            std::size_t run = text.find_first_not_of('-', i);
            if (run == std::string::npos)
                run = text.size();
            std::size_t length = run - i;
            result.append(length, length >= 2 ? ' ' : '-');
            // Stops on the run's last "-", as the loop's ++i then moves to the first character
            // after it.
            i = run - 1;
        } else if (c == '.' && decimalComma) {
            result += ',';
        } else if (c == '|' || c == ';') {
            result += '\t';
        } else {
            result += c;
        }
    }
    return result;
}

std::string SaveResultFile(const std::string& path)
{
    return WriteTextFile(path, ProtocolText + "\r\n");
}

} // namespace Bench9
