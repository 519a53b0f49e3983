/*
 * Turns a snapshot of the calculation data into positioned text items, and those into plain text
 * for the file. CurrentResultList copies the program-wide data into a ResultListSource,
 * ListBuilder walks through its rows, and ColumnWriter breaks the items into lines.
 * ResultListLines runs the builder for one output form, and ResultListText pads the lines with
 * blanks. Many line ends are not written out: they follow from placing an item at a column the
 * line has already passed, so column numbers and text widths also decide where lines break. The
 * means depend on sums gathered while the rows are written, so the rows have to come first.
 */
#include "calculation/ResultList.h"

#include "common/FilePaths.h"
#include "common/TextFile.h"
#include "engine/Cp1252.h"
#include "engine/ModelNames.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr double Tiny = 1e-6;          // a value at or below this counts as missing
constexpr double DeviationLimit = 500; // %: larger deviations are only flagged
constexpr int RuleLength = 70;
constexpr int Quantities = 5;          // T, p, rho(V), rho(L), delta(LV)h
constexpr int DhvIndex = 4;
constexpr int ThermoFunctionsType = 8;
// Rows whose Phase equals this text are left out of both the table and the second section.
const std::string Unlisted = PhaseNoResult;

// Where the two outputs place their items.
struct ListLayout {
    // Both layouts fill these members by position, so a member added or moved here needs the same
    // change in FileLayout and PrintLayout.
    std::array<int, Quantities> values;      // measured, calculated, differences, percentages, means
    std::array<int, Quantities> headings;    // the three heading lines
    std::array<int, Quantities> units;
    int rowNumber, phase, phaseHeading;
    const char* numberHeading;
    const char* phaseCaption;
    int wideRule, rule;                      // drawn rule widths (printer)
    // second section
    int sectionTitle, liquidHeading, vapourHeading, dataSet, pressure, volume, label, colon, liquid, vapour;
    // entries 9..16 of the derivative labels
    std::array<const char*, 8> labels9to16;
};

// The two rule widths are 0 because the file form writes its rules as RuleLength characters and
// ignores the drawn width.
constexpr ListLayout FileLayout{
    {9, 20, 32, 46, 60}, {9, 20, 32, 46, 59}, {11, 21, 35, 49, 61}, 1, 4, 3, "#", "phase", 0, 0,
    1, 26, 52, 1, 18, 36, 5, 0, 22, 48,
    {"       d2p/dV2", "", "", "       d2V/dT2", "       d2T/dV2", "     ln (phi*)", "    dln phi/dT",
     "  d2ln phi/dT2"}};

// Same items as FileLayout at other columns. The empty labels are entries 10 and 11, which
// SectionGroups does not use.
constexpr ListLayout PrintLayout{
    {19, 30, 42, 58, 70}, {19, 30, 42, 58, 71}, {21, 31, 45, 59, 71}, 10, 14, 12, "No.", "Phase", 90, 70,
    10, 44, 70, 10, 28, 52, 15, 31, 44, 70,
    {"       d2p/dV\u00b2", "", "", "       d2V/dT\u00b2", "       d2T/dV\u00b2", "     ln (phi*)",
     "    dln phi/dT", "  d2ln phi/dT\u00b2"}};

// The label entry and PhaseValues index of each line of the second section, by group.
struct SectionLine {
    int label, value;
};
// Label entry and value index run apart, so each pair is spelled out: {9, 7} prints label 9 with
// PhaseValue index 7, and {21, 19} prints label 21 with index 19. A rule follows each group in the
// output.
const std::vector<std::vector<SectionLine>> SectionGroups = {
    {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 7}, {12, 10}, {13, 11}},
    {{21, 19}, {23, 21}, {22, 20}, {14, 12}, {15, 13}, {16, 14}, {17, 15}, {18, 16}, {19, 17}, {20, 18}},
    {{6, 23}, {7, 24}, {8, 25}},
};

// Writes items at columns and keeps the lines.
class ColumnWriter {
public:
    ColumnWriter(ListForm form, char decimalSeparator) : form_(form), separator_(decimalSeparator) {}

    // Starts a new line when the current one has already reached past the column. After a text of
    // 6 characters at column 9, pos_ is 15: an item at column 20 stays on the line, while one at
    // column 9 opens the next. pos_ counts characters, not UTF-8 bytes, so that a superscript two
    // takes one column.
    void at(int column, const std::string& text, bool bold = false)
    {
        // Columns start at 1, and endLine sets pos_ to 1, so a fresh line is never ended again by
        // this test.
        column = std::max(column, 1);
        if (pos_ > column)
            endLine();
        line_.items.push_back({column, text, bold});
        pos_ = column + static_cast<int>(Utf8Length(text));
    }
    // Text directly behind the last item.
    void then(const std::string& text) { at(pos_, text); }
    void number(int column, double value, Precision precision) { at(column, numberText(value, precision)); }
    void thenNumber(double value, Precision precision) { then(numberText(value, precision)); }
    void endLine()
    {
        lines_.push_back(std::move(line_));
        line_ = ListLine{};
        pos_ = 1;
    }
    void emptyLines(int count)
    {
        for (int i = 0; i < count; ++i)
            endLine();
    }
    // A rule: in the file 70 characters c at column 1 (the line ended unless keepLine), in the
    // printed list a drawn line from column 10 of the given width.
    void rule(char c, int printedWidth, bool keepLine = false)
    {
        // A drawn rule takes a line of its own, so an open line is closed first; c and keepLine
        // have no effect in this form.
        if (form_ == ListForm::Printer) {
            if (!line_.items.empty())
                endLine();
            line_.ruleColumn = PrintLayout.rowNumber;
            line_.ruleWidth = printedWidth;
            endLine();
            return;
        }
        // Placing the rule at column 1 closes a line that already holds text. With keepLine the
        // rule stays open until the next item at a lower column, or finish, ends it.
        at(1, std::string(RuleLength, c));
        if (!keepLine)
            endLine();
    }
    // Closes the last line only if it holds items, so no blank line is added at the end. The lines
    // are moved out, which makes this the last call on a writer.
    std::vector<ListLine> finish()
    {
        if (!line_.items.empty())
            endLine();
        return std::move(lines_);
    }

    // The blank behind the digits is part of the text and counts towards pos_, so it also takes
    // part in the decision whether the next item still fits.
    std::string numberText(double value, Precision precision) const
    {
        const std::string digits = GeneralFormat(value, precision, GeneralStyle{true, false, separator_});
        return digits + " ";
    }

private:
    ListForm form_;
    char separator_;
    std::vector<ListLine> lines_;
    ListLine line_;
    int pos_ = 1;
};

// Tests the magnitude, so a negative value counts as present here, although deviationLines
// compares positive values only.
bool Present(double value)
{
    return std::fabs(value) > Tiny;
}

struct RowValues {
    std::array<double, Quantities> measured{};
    std::array<double, Quantities> calculated{};
};

// The order T, p, rho(V), rho(L), delta(LV)h must match the columns of ListLayout and DhvIndex,
// because the loops below address quantities by position only.
RowValues ValuesOf(const ExpDataRec& exp, const ResultRow& res)
{
    return {{exp.T, exp.P, exp.RhoV, exp.RhoL, exp.Dhv},
            {res.TCalc, res.PCalc, res.RhoVCalc, res.RhoLCalc, res.DhvCalc}};
}

// Means of the absolute deviations of each quantity.
struct DeviationSums {
    std::array<double, Quantities> sum{};
    std::array<int, Quantities> count{};
};

class ListBuilder {
public:
    // Holds the source by reference, so the source must outlive the builder. l_ refers to one of
    // the two constant layouts and copies nothing.
    ListBuilder(const ResultListSource& source, ListForm form)
        : s_(source), form_(form), l_(form == ListForm::File ? FileLayout : PrintLayout),
          w_(form, source.decimalSeparator)
    {
    }

    std::vector<ListLine> build()
    {
        header();
        tableHead();
        // Data sets are numbered from 1; element 0 of the row vectors is not listed.
        for (int i = 1; i <= s_.expDataCount; ++i)
            if (listed(i))
                row(i);
        // This calculation type prints functions in place of deviations, so there is nothing to
        // average, and the second section is left out as well.
        if (s_.calcType == ThermoFunctionsType)
            return w_.finish();
        means();
        if (form_ == ListForm::File) {
            // The item itself carries two line feeds, which ResultListText copies as they are
            // before it adds the CR LF of the line. The printed list uses empty lines instead.
            w_.at(1, "\n\n");
            w_.endLine();
        } else {
            w_.emptyLines(2);
        }
        if (s_.withFunctions)
            secondSection();
        return w_.finish();
    }

private:
    bool printer() const { return form_ == ListForm::Printer; }
    // A row beyond the end of results counts as not listed, which also guards the unchecked
    // indexing in row and secondSection.
    bool listed(int i) const
    {
        return i < static_cast<int>(s_.results.size()) && s_.results[static_cast<std::size_t>(i)].Phase != Unlisted;
    }
    // A row missing from measured yields a default-constructed record, so a calculated row can
    // still be listed.
    ExpDataRec measured(int i) const
    {
        return i < static_cast<int>(s_.measured.size()) ? s_.measured[static_cast<std::size_t>(i)] : ExpDataRec{};
    }

    // One header line: label and separator (printer) or the file's fixed label text.
    void headerLine(const std::string& fileLabel, const std::string& printLabel, const std::string& printSeparator,
                    const std::string& value)
    {
        if (printer()) {
            w_.at(13, printLabel);
            w_.at(39, printSeparator + value);
        } else {
            w_.at(3, fileLabel + value);
        }
        w_.endLine();
    }

    void header()
    {
        const std::string date = s_.date.toString(QStringLiteral("MM-dd-yyyy")).toStdString();
        w_.at(printer() ? 71 : 59, date);
        w_.endLine();
        if (printer()) {
            w_.at(32, "ORVA: Results of Calculation", true);
            w_.endLine();
            w_.emptyLines(2);
        } else {
            w_.at(20, "ORVA Results of Calculation");
            w_.endLine();
            w_.emptyLines(1);
        }
        headerLine("Substance            : ", "Substance", ": ", s_.substance);
        headerLine("Calculation          : ", "Calculation", ":", s_.title);
        if (s_.calcType == 4 || s_.calcType == 5) {
            if (printer())
                w_.at(42, s_.globalCalculation ? "Enthalpy of Vaporization del(LV)h calc. using EOS"
                                               : "(BENSON's method)");
            else
                w_.at(26, s_.globalCalculation ? "Enthalpy of Vaporization (using EOS)" : "(BENSON's method)");
            w_.endLine();
        }
        if (s_.eosNo > -1)
            headerLine("model                : ", "Model", ": ", s_.modelSummary);
        // The vapour pressure equation is named when the calculation is not global or no equation
        // of state is chosen; a calculation that is not global but has a model shows both lines.
        if (!s_.globalCalculation || s_.eosNo == -1) {
            if (printer())
                headerLine("", "Vapor Press. Equation", ": ", s_.vpEqName);
            else
                headerLine("Vapor Pressure Equation", "", "", s_.vpEqName);
        }
        headerLine("Number of Data Sets  : ", "Number of Data Sets", ": ",
                   w_.numberText(s_.expDataCount, Precision::Double));
        if (!s_.expDataFile.empty())
            headerLine("Name of Batchfile    : ", "Name Batchfile", ": ", s_.expDataFile);
        if (printer())
            w_.emptyLines(2);
    }

    // A heading line: first at firstColumn (when given), then the five quantity texts.
    void headingLine(int firstColumn, const char* first, const std::array<const char*, Quantities>& texts,
                     const std::array<int, Quantities>& columns)
    {
        if (first)
            w_.at(firstColumn, first);
        for (int q = 0; q < Quantities; ++q)
            w_.at(columns[q], texts[q]);
        w_.endLine();
    }

    // The three heading lines mirror the line order of row: number with measured values, phase
    // with calculated values, then differences. The percentages below them have no heading of
    // their own.
    void tableHead()
    {
        w_.rule('=', l_.wideRule);
        headingLine(l_.rowNumber, l_.numberHeading,
                    {"T(exp)", "p(exp)", "rhoV(exp)", "rhoL(exp)", "delta(LV)h(exp)"}, l_.headings);
        headingLine(l_.phaseHeading, l_.phaseCaption,
                    {"T(calc)", "p(calc)", "rhoV(calc)", "rhoL(calc)", "delta(LV)h(calc)"}, l_.headings);
        headingLine(0, nullptr, {"delta T", "delta p", "delta rhoV", "delta rhoL", "delta(LV)h"}, l_.headings);
        w_.rule('-', l_.wideRule);
        headingLine(0, nullptr, {"K", "kPa", "kg/m^3", "kg/m^3", "kJ/kmol"}, l_.units);
        w_.rule('=', l_.wideRule);
    }

    // Writes one data set mostly without explicit line ends. In the file the number goes to column
    // 1 and the measured values to columns 9 to 60; the phase at column 4 then lies behind the
    // writing position and opens the second line, which the calculated values share.
    void row(int i)
    {
        const ResultRow& res = s_.results[static_cast<std::size_t>(i)];
        const ExpDataRec exp = measured(i);
        const RowValues v = ValuesOf(exp, res);
        w_.number(l_.rowNumber, i, Precision::Double);
        w_.number(l_.values[0], exp.T, Precision::Double);
        w_.number(l_.values[1], exp.P, Precision::Double);
        for (int q = 2; q < Quantities; ++q)
            w_.number(l_.values[q], v.measured[q], Precision::Single);
        w_.at(l_.phase, res.Phase);

        if (s_.calcType == ThermoFunctionsType) {
            w_.endLine();
            functionLines(res);
        } else {
            calculatedLine(v);
            deviationLines(v);
        }
        // No rule after the last data set, because means opens with its own.
        if (i < s_.expDataCount)
            w_.rule('-', l_.rule, true);
    }

    void functionLines(const ResultRow& res)
    {
        const std::array<std::pair<const char*, float>, 5> lines{{
            {" Enthalpy        h/kJ/kmol     =", res.FuncH},
            {" Entropy         s/kJ/(kmol*K) =", res.FuncS},
            {" Gibbs Enthalpy  g/kJ/kmol     =", res.FuncG},
            {" Exergy of H     e/kJ/kmol     =", res.FuncEH},
            {" Exergy of U     e/kJ/kmol     =", res.FuncEU},
        }};
        // The number follows its label directly, so the labels are padded to equal length to keep
        // the numbers aligned.
        for (const auto& [label, value] : lines) {
            w_.at(l_.values[0], label);
            w_.thenNumber(value, Precision::Single);
            w_.endLine();
        }
    }

    // Used for the printed value only; ties go to the even number, so 12.5 becomes 12 and 13.5
    // becomes 14. Percentages and means use the unrounded value.
    static double WholeDhv(double value) { return RoundHalfEven(value); }

    void calculatedLine(const RowValues& v)
    {
        for (int q = 0; q < Quantities; ++q)
            if (Present(v.calculated[q]))
                w_.number(l_.values[q], q == DhvIndex ? WholeDhv(v.calculated[q]) : v.calculated[q], Precision::Single);
    }

    // The differences are written first and the percentages second, in two passes, because each
    // set needs its own line. A measured 200 with a calculated 205 gives the difference 5 and (205
    // / 200 - 1) * 100 = 2.5 %. Quantities without both values are skipped and do not enter the
    // mean.
    void deviationLines(const RowValues& v)
    {
        std::array<double, Quantities> deviation{};
        for (int q = 0; q < Quantities; ++q) {
            // Written as a negated condition so that NaN is skipped too. It also keeps the
            // division below away from zero.
            if (!(v.calculated[q] > Tiny && v.measured[q] > Tiny))
                continue;
            const double difference = SingleStored(v.calculated[q] - v.measured[q]);
            w_.number(l_.values[q], q == DhvIndex ? WholeDhv(difference) : difference, Precision::Single);
            if (q == DhvIndex)
                w_.endLine();
            deviation[q] = (v.calculated[q] / v.measured[q] - 1) * 100;
            // Counted even when the deviation is 0: no percentage is printed then, but the exact
            // match still lowers the mean.
            ++sums_.count[q];
        }
        for (int q = 0; q < Quantities; ++q) {
            if (Present(deviation[q])) {
                w_.at(l_.values[q], PercentText(deviation[q]));
                if (q == DhvIndex)
                    w_.endLine();
            }
            // Skipped quantities add 0 here and are not in count, so they leave the mean
            // unchanged.
            sums_.sum[q] += std::fabs(deviation[q]);
        }
    }

    void means()
    {
        w_.rule('=', l_.rule);
        w_.at(printer() ? l_.rowNumber : 1,
              printer() ? "arithmetic mean of ABS(%-deviations):" : "arithmet. mean of ABS(%-deviations):");
        for (int q = 0; q < Quantities; ++q) {
            // The count test avoids a division by zero for a quantity that was never compared; its
            // mean of 0 is then shown as blanks.
            const double mean = sums_.count[q] > 0 ? sums_.sum[q] / sums_.count[q] : 0;
            // The 13 blanks have the width of the "(dev.> 500%!)" text and move the position like
            // any other text: from column 9 in the file they reach 22, past column 20, so the next
            // mean starts a new line.
            if (!Present(mean))
                w_.at(l_.values[q], std::string(13, ' '));
            else if (mean < DeviationLimit)
                w_.at(l_.values[q], w_.numberText(std::floor(mean * 100 + 0.5) / 100, Precision::Single) + "%");
            else
                w_.at(l_.values[q], "(dev.> 500%!)");
        }
        w_.endLine();
    }

    // Entries 9 to 16 differ between the outputs and come from the layout, shifted by 9: entry 12
    // is element 3. The others are shared.
    std::string label(int entry) const
    {
        if (entry >= 9 && entry <= 16)
            return l_.labels9to16[static_cast<std::size_t>(entry - 9)];
        return DerivLabels[static_cast<std::size_t>(entry)];
    }

    void secondSection()
    {
        const std::string title = "T -, p -, v - derivatives and thermodynamic functions";
        if (printer()) {
            w_.at(l_.sectionTitle, title);
            w_.endLine();
            w_.rule('-', static_cast<int>(title.size()));
            w_.emptyLines(1);
        } else {
            w_.at(1, "\n\n\n");
            w_.endLine();
            w_.at(1, title);
            w_.endLine();
            // The title is plain ASCII, so its byte count equals its character count and the
            // underline gets the same width.
            w_.at(1, UnderlineOf(title.size()));
            w_.endLine();
            w_.emptyLines(1);
        }
        w_.rule('-', l_.rule);
        w_.at(l_.liquidHeading, "L-phase");
        w_.at(l_.vapourHeading, "V-phase");
        w_.endLine();
        w_.rule('-', l_.rule);
        for (int i = 1; i <= s_.expDataCount; ++i) {
            if (!listed(i))
                continue;
            const ResultRow& res = s_.results[static_cast<std::size_t>(i)];
            // A row without stored temperature and pressure has no block here, though it still
            // appears in the table.
            if (res.ExtT == 0 && res.ExtP == 0)
                continue;
            phaseBlock(i, res);
        }
    }

    static std::string UnderlineOf(std::size_t length)
    {
        std::string line;
        for (std::size_t k = 0; k < length; ++k)
            line += "\u00c4"; // byte 196 in Windows-1252
        return line;
    }

    // The letters in the phase text decide which columns are filled; a text with both L and V
    // fills both. The label is written in either case.
    void phaseBlock(int i, const ResultRow& res)
    {
        const bool liquid = res.Phase.find('L') != std::string::npos;
        const bool vapour = res.Phase.find('V') != std::string::npos;
        w_.at(l_.dataSet, "for data set");
        w_.thenNumber(i, Precision::Double);
        w_.endLine();
        w_.at(l_.dataSet, "T/K =");
        w_.thenNumber(res.ExtT, Precision::Single);
        w_.at(l_.pressure, "p/kPa =");
        w_.thenNumber(res.ExtP, Precision::Single);
        w_.at(l_.volume, "v/m^3/kmol =");
        w_.thenNumber(res.ExtV, Precision::Single);
        w_.endLine();
        if (printer())
            w_.emptyLines(1);
        for (std::size_t g = 0; g < SectionGroups.size(); ++g) {
            for (const SectionLine& line : SectionGroups[g]) {
                if (printer()) {
                    w_.at(l_.label, label(line.label));
                    w_.at(l_.colon, ": ");
                } else {
                    w_.at(l_.label, label(line.label) + ": ");
                }
                if (liquid)
                    w_.number(l_.liquid, PhaseValue(res, line.value, 0), Precision::Single);
                if (vapour) {
                    w_.number(l_.vapour, PhaseValue(res, line.value, 1), Precision::Single);
                    // Only the vapour value ends the line explicitly. For a liquid row the next
                    // label, or the rule behind the group, lies at a lower column and ends it.
                    w_.endLine();
                }
            }
            // A single rule separates the groups, a double one closes the block; in print both are
            // drawn alike.
            w_.rule(g + 1 < SectionGroups.size() ? '-' : '=', l_.rule);
        }
    }

    const ResultListSource& s_;
    ListForm form_;
    const ListLayout& l_;
    ColumnWriter w_;
    DeviationSums sums_;
};

} // namespace

ResultListSource CurrentResultList(const std::string& title, bool withFunctions, bool globalCalculation)
{
    ResultListSource source;
    source.date = Today();
    source.substance = CurSubstance.Name;
    source.title = title;
    source.calcType = CalcType;
    source.globalCalculation = globalCalculation;
    source.withFunctions = withFunctions;
    source.eosNo = EosNo;
    source.modelSummary = ModelSummary;
    // An index outside the table leaves vpEqName empty instead of reading past the names.
    if (VpEqNo >= 0 && VpEqNo < static_cast<int>(VpEqNames.size()))
        source.vpEqName = VpEqNames[static_cast<std::size_t>(VpEqNo)];
    source.expDataCount = ExpDataCount;
    source.expDataFile = ExpDataFile;
    source.measured = ExpData;
    source.results = ResultRows;
    source.decimalSeparator = Ui().decimalSeparator();
    return source;
}

std::vector<ListLine> ResultListLines(const ResultListSource& source, ListForm form)
{
    return ListBuilder(source, form).build();
}

std::string ResultListText(const std::vector<ListLine>& lines)
{
    std::string text;
    for (const ListLine& line : lines) {
        std::size_t length = 0;
        for (const ListItem& item : line.items) {
            const auto column = static_cast<std::size_t>(item.column);
            // Comparing before subtracting keeps the unsigned arithmetic from wrapping. With 4
            // characters written and an item at column 9, 9 - 1 - 4 = 4 blanks are added; an item
            // directly behind the last one gets none.
            if (length + 1 < column) {
                text.append(column - 1 - length, ' ');
                length = column - 1;
            }
            text += item.text;
            length += Utf8Length(item.text);
        }
        text += "\r\n";
    }
    return text;
}

std::string PercentText(double deviation)
{
    // Testing only the upper side is enough for the deviations formed here: both values are
    // positive, so none falls below -100 %. The negated test also sends NaN to this text.
    if (!(deviation < DeviationLimit))
        return "(dev.> 500%!)";
    return "(" + Format(deviation, "####.##", '.') + " %)";
}

// Maps the running index to the record's arrays, whose used elements partly start at 1: index 0
// reads Derivs element 1, index 12 reads Residual element 0, index 23 reads Mech element 1. phase
// must be 0 or 1, as it is used as an index unchecked.
float PhaseValue(const ResultRow& row, int index, int phase)
{
    const auto p = static_cast<std::size_t>(phase);
    if (index >= 0 && index <= 5)
        return row.Derivs[p][static_cast<std::size_t>(index + 1)];
    switch (index) {
    case 7: return row.Derivs2[p][1];
    case 10: return row.Derivs2[p][4];
    case 11: return row.Derivs2[p][5];
    default: break;
    }
    if (index >= 12 && index <= 22)
        return row.Residual[p][static_cast<std::size_t>(index - 12)];
    if (index >= 23 && index <= 25)
        return row.Mech[p][static_cast<std::size_t>(index - 22)];
    return 0;
}

std::string ResultFilePath(const std::string& fileName)
{
    std::string name = fileName;
    // Tested before the folder is joined, since the full path would usually be too long: "RUN1"
    // becomes "RUN1.LST", while "RESULTS2024" with 11 characters stays as it is.
    if (name.find('.') == std::string::npos && Utf8Length(name) < 9)
        name += ".LST";
    if (!HasFolderPart(name))
        name = JoinPath(DataFolder(), name);
    return name;
}
