/*
 * Looks up one CAS number in the synonym text file and prepares its names for the text viewer.
 * ShowSynonyms checks the number, lets FindSynonymVonCAS read the block, and derives the sizes
 * from the line count before it calls the viewer hook. A block is the number line, a description
 * line and the synonym lines up to an empty line.
 */
#include "substance/SynonymList.h"

#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SubstanceLookup.h"
#include "engine/UserInterface.h"

#include <algorithm>
#include <array>
#include <vector>

std::function<void(const SynonymListView&)> ShowSynonymViewer;

namespace {

constexpr int TwipsPerListLine = 240;
// Reached from 40 lines on, since 39 * 240 = 9360 and 40 * 240 = 9600.
constexpr int MaxListHeight = 9500;
constexpr int WindowAboveList = 2400;

std::string trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// Counts line ends, so the empty line that closes a block counts as a line too.
int countLines(const std::string& text)
{
    int n = 0;
    for (auto pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", pos + 2))
        ++n;
    return n;
}

std::string headerOf(std::string descLine, const std::string& cas)
{
    std::string first, last;
    std::array<std::string, 3> middle;
    SplitAtUnderscore(descLine, first, middle, last);
    std::string header = first + "\r\n";
    // Searching backwards finds the last middle part that is not empty; if all three are empty,
    // the header has no such line.
    const auto named = std::find_if(middle.rbegin(), middle.rend(), [](const std::string& m) { return !m.empty(); });
    if (named != middle.rend())
        header += *named + "\r\n";
    return header + last + "\r\nCAS-RN: " + cas;
}

} // namespace

void FindSynonymVonCAS(std::string& cas, std::string& header, std::string& list, bool& notFound)
{
    notFound = false;
    header.clear();
    list.clear();
    cas = trim(cas);

    const std::string path = FindProgramFile(SynonymFileName);
    std::vector<std::string> lines;
    if (path.empty() || !ReadTextFileLines(path, lines)) {
        Ui().message("synonym file synom7.txt not found,\r\ncall from FindSynonymVonCAS", "Execution not possible",
                     MsgIcon::Critical);
        notFound = true;
        return;
    }

    // Stops at whichever comes first, so a number behind the END line counts as lacking. The whole
    // line must equal the trimmed number.
    auto casLine = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line == "END" || line == cas; });
    if (casLine == lines.end() || *casLine == "END") {
        Ui().message("CASRN is still lacking in the list of synonyms\r\nATTENTION!\r\n"
                     "In this situation you cannot find this substance\r\nvia input of the name.",
                     "Execution not possible", MsgIcon::Critical);
        notFound = true;
        return;
    }

    auto line = std::next(casLine);
    header = headerOf(line != lines.end() ? *line : std::string(), cas);
    if (line != lines.end())
        ++line;
    // A list whose last block lacks its closing empty line ends at the end of the file.
    for (; line != lines.end(); ++line) {
        // Appended before the test for the end, so that the closing empty line becomes part of the
        // list.
        list += *line + "\r\n";
        if (line->empty())
            break;
    }
}

SynonymListView ShowSynonyms(const std::string& cas, bool& failed)
{
    SynonymListView view;
    std::string number = trim(cas);
    // "00-00-0" has the numeric value 0 and needs its own exception.
    if (number.empty() || (Val(number) == 0 && number != "00-00-0")) {
        Ui().message("CASRN not given/ not correct", "WARNING", MsgIcon::Exclamation);
        failed = true;
        return view;
    }
    FindSynonymVonCAS(number, view.header, view.list, failed);
    // Also the way out after a failed search, which has already shown its message and set failed.
    if (view.list.empty())
        return view;

    TextViewMode = 0;
    view.caption = " List of synonyms";
    view.lines = countLines(view.list);
    // 10 lines give a list of 2400 and a window of 4800; 50 lines would need 12000 and are held at
    // 9500, with a window of 11900.
    view.listHeight = std::min(view.lines * TwipsPerListLine, MaxListHeight);
    view.windowHeight = view.listHeight + WindowAboveList;
    if (ShowSynonymViewer)
        ShowSynonymViewer(view);
    return view;
}
