// The result list that the result window writes on leaving with output: every calculated
// data-set row with its measured and calculated values, their differences and percentage
// deviations, the mean absolute deviation of each quantity and, on request, a second section
// with the derivatives and thermodynamic functions of each row in both phases.
//
// One builder lays the content out in columns for both outputs: the result file (.LST, plain
// text) and the printed list (fixed-pitch font, drawn rules, other columns). The column rule
// of both: an item placed at column n (1-based; 0 counts as 1) starts there; when the line has
// already passed n, the line ends first. Numbers are written in the general number form with
// the locale's decimal separator, a blank in front of a non-negative value and one behind
// every value; percentage texts always use ".". Nothing here writes a file or draws.
#pragma once

#include "calculation/CalculationData.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"

#include <QDate>

#include <string>
#include <vector>

// One text placed at a column of a list line.
struct ListItem {
    int column = 1;
    std::string text; // UTF-8
    bool bold = false;
};

// A line of the list: its items left to right, or a drawn rule (printed list only) from
// ruleColumn over ruleWidth characters.
struct ListLine {
    std::vector<ListItem> items;
    int ruleColumn = 0;
    int ruleWidth = 0;
    bool isRule() const { return ruleWidth > 0; }
};

enum class ListForm { File, Printer };

// Everything the list shows, taken from the program-wide data by CurrentResultList.
struct ResultListSource {
    QDate date;
    std::string substance;
    std::string title;          // the result window's calculation title
    int calcType = 0;
    bool globalCalculation = true;
    bool withFunctions = false;  // the second section
    int eosNo = -1;
    std::string modelSummary;
    std::string vpEqName;       // 35 characters
    int expDataCount = 0;
    std::string expDataFile;
    std::vector<ExpDataRec> measured;  // rows 0..expDataCount
    std::vector<ResultRow> results;    // rows 0..expDataCount
    char decimalSeparator = '.';
};

// The list of the current data set: ResultRows, ExpData, CurSubstance, the model choice and
// today's date (Today()), numbers with Ui().decimalSeparator().
ResultListSource CurrentResultList(const std::string& title, bool withFunctions, bool globalCalculation);

// The list laid out for one output.
std::vector<ListLine> ResultListLines(const ResultListSource& source, ListForm form);

// The lines as the result file's text: items padded with blanks to their columns, every line
// ended by CR LF (UTF-8; the file is written in Windows-1252).
std::string ResultListText(const std::vector<ListLine>& lines);

// The percent text of a deviation d (%): "(" d rounded to two decimals with "." ")"
// below 500 ("(12. %)", "(.5 %)"), else "(dev.> 500%!)".
std::string PercentText(double deviation);

// The value of entry index (0..25) of the second section for a phase (0 liquid, 1 vapour),
// read from the record's derivative, residual and mechanical fields; 0 for the entries
// without a value (6, 8, 9).
float PhaseValue(const ResultRow& row, int index, int phase);

// The name under which the result file is written: ".LST" appended to a name shorter than
// 9 characters without a "."; a name without a folder part goes into DataFolder().
std::string ResultFilePath(const std::string& fileName);
