/*
 * Holds the element records in one array and joins them into the text of the table window.
 * FillAtomTable has to run first; it pads symbols and names, so that ElementListText can set them
 * in columns by plain concatenation.
 */
#include "mixture_tool/ElementTable.h"

#include "mixture_tool/AtomicWeights.h"

#include "engine/Cp1252.h"

#include <array>

namespace Bench9 {

namespace {

constexpr int SymbolLength = 4, NameLength = 13, LabelLength = 6, MassLength = 11;
constexpr int EntriesPerLine = 4;

std::array<ElementRecord, ElementCount> Table;

} // namespace

void FillAtomTable()
{
    for (int k = 0; k < ElementCount; ++k) {
        const ElementEntry& entry = ElementEntries[k];
        Table[k] = {Utf8PadRight(entry.symbol, SymbolLength), Utf8PadRight(entry.name, NameLength), entry.massText};
    }
}

const ElementRecord& ElementAt(int index)
{
    static const ElementRecord none;
    if (index < FirstElementIndex || index > LastElementIndex)
        return none;
    // Index -1 is stored in slot 0, so index 6 is read from slot 7.
    return Table[index - FirstElementIndex];
}

std::string ElementListText()
{
    std::string text = "\r\n";
    for (int i = FirstElementIndex; i <= LastElementIndex; ++i) {
        const ElementRecord& element = ElementAt(i);
        std::string label = i >= 1 ? "(" + std::to_string(i) + ")" : "";
        text += std::string(6, ' ') + Utf8PadRight(label, LabelLength) + element.Symbol + element.Name +
                Utf8PadRight(element.MassText, MassLength);
        // Index 0 ends a line too, so D and T stand alone above 1 to 4; the last line, 117 and
        // 118, gets no break.
        if (i % EntriesPerLine == 0)
            text += "\r\n";
    }
    return text;
}

} // namespace Bench9
