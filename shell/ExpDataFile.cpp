/*
 * Moves experimental data between the global rows and the text of a BAQ file. FormatExpDataText
 * and ParseExpDataText work on text and show no messages; WriteExperDataFile and LadeBatchFile add
 * file access, the checks of the substance and the messages. Rows in ExpData count from 1 and
 * element 0 holds no data, whereas ExpDataFileContent counts from 0, so each transfer shifts by
 * one. LadeBatchFile assigns the globals only after its last check, which keeps the old data when
 * a load fails or is declined.
 */
#include "shell/ExpDataFile.h"

#include "engine/Cp1252.h"
#include "engine/UserInterface.h"
#include "common/FilePaths.h"
#include "shell/ProjectDependencies.h"
#include "common/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>

std::string ExpDataFileTitle;

namespace {

constexpr const char* CrLf = "\r\n";
// The largest 16-bit integer, 32767, is the limit for a file and also for the rows joined from
// several files.
constexpr int MaxRows = std::numeric_limits<int16_t>::max();

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // With "  ab " the first character is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
    // Only blanks are cut; tabs stay.
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void splitSubstanceLine(const std::string& line, std::string& casNo, std::string& substance)
{
    // Only the first semicolon separates, so a substance name may contain more of them. "64-17-5
    // ;Ethanol  " gives "64-17-5" and "Ethanol".
    const auto semicolon = line.find(';');
    if (semicolon == std::string::npos) {
        casNo = line;
        substance.clear();
        return;
    }
    casNo = trimmed(line.substr(0, semicolon));
    substance = trimmed(line.substr(semicolon + 1));
}

bool readValue(FieldReader& fields, double& value)
{
    std::string field;
    // The finite test is needed besides the parsing, since an infinite or undefined value would
    // spoil later calculations.
    return fields.next(field) && ParseNumberField(field, value) && std::isfinite(value);
}

bool readSingle(FieldReader& fields, float& value)
{
    double d = 0;
    bool overflow = false;
    if (!readValue(fields, d))
        return false;
    // A number can be valid in double precision and still too large for a float, such as 1e39;
    // such a row is rejected.
    value = CSng(d, overflow);
    return !overflow;
}

std::string firstField(const std::string& line)
{
    FieldReader fields({line}, 0);
    std::string field;
    fields.next(field);
    return field;
}

} // namespace

bool FormatExpDataText(const std::string& date, const std::string& comment, const std::string& casNo,
                       const std::string& name, const std::vector<ExpDataRec>& rows, std::string& text,
                       std::string& error)
{
    std::string out = date + CrLf + comment + CrLf + Utf8PadRight(casNo, 12) + ";" + Utf8PadRight(name, 107) + CrLf
        + DataInteger(static_cast<int>(rows.size())) + CrLf;
    for (const ExpDataRec& row : rows) {
        // The order of the six values must match the reading order in ParseExpDataText, because
        // the file carries no labels.
        for (const std::string& value :
             {DataNumber(row.T, Precision::Double), DataNumber(row.P, Precision::Double),
              DataNumber(row.RhoV, Precision::Single), DataNumber(row.RhoL, Precision::Single),
              DataNumber(row.Dhv, Precision::Single), DataNumber(row.Cp, Precision::Single)}) {
            if (!IsWritableNumber(value)) {
                error = "A value of the exper. data is not a finite number.";
                return false;
            }
            out += value + CrLf;
        }
    }
    // Assigned only when every value was writable, so a failure leaves the caller's text as it
    // was.
    text = out;
    return true;
}

bool ParseExpDataText(const std::string& text, ExpDataFileContent& content, std::string& error)
{
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 4) {
        error = "The file ends before the number of data (line 4).";
        return false;
    }
    ExpDataFileContent c;
    c.date = firstField(lines[0]);
    c.comment = lines[1];
    splitSubstanceLine(lines[2], c.casNo, c.substance);

    // Starts at index 3, the fourth line. Once the count is taken, remaining() gives the number of
    // data values alone.
    FieldReader fields(lines, 3);
    std::string countText;
    int n = 0;
    fields.next(countText);
    if (!ParseIntegerField(countText, n) || n < 1 || n > MaxRows) {
        error = "The number of data on line 4 is not valid (1 to 32767): " + ReadableExcerpt(countText);
        return false;
    }
    const std::size_t valueCount = fields.remaining();
    // Rounding only proposes a row width and the exact product decides. For n = 10, 60 values give
    // 6 and pass; 58 values also round to 6 but fail, since 10 * 6 is not 58.
    const int perRow = static_cast<int>(RoundHalfEven(static_cast<double>(valueCount) / n));
    if ((perRow != 5 && perRow != 6) || valueCount != static_cast<std::size_t>(n) * perRow) {
        error = "The file holds " + std::to_string(valueCount) + " values for " + std::to_string(n)
            + " data; 5 or 6 values each are expected.";
        return false;
    }
    c.valuesPerRow = perRow;
    c.rows.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ExpDataRec& row = c.rows[static_cast<std::size_t>(i)];
        // The chain reads the fields in file order and stops at the first bad one. With five
        // values a row, Cp is not read and keeps the value it got from resize.
        const bool read = readValue(fields, row.T) && readValue(fields, row.P) && readSingle(fields, row.RhoV)
            && readSingle(fields, row.RhoL) && readSingle(fields, row.Dhv)
            && (perRow == 5 || readSingle(fields, row.Cp));
        if (!read) {
            error = "A value of data row " + std::to_string(i + 1) + " is not a number.";
            return false;
        }
    }
    // The result is built in a local object and handed over at the end, so content is unchanged
    // after an error.
    content = std::move(c);
    return true;
}

bool WriteExperDataFile(const std::string& path)
{
    std::string text, error;
    // Index 0 stands for no substance. Both lists are checked because the CAS number and the name
    // are read from them separately.
    const bool haveSubstance = CurSubstIndex >= 1 && CurSubstIndex < static_cast<int>(SubstCasNumbers.size())
        && CurSubstIndex < static_cast<int>(SubstNames.size());
    const int count = std::clamp(ExpDataCount, 0, static_cast<int>(ExpData.size()) - 1);
    bool written = false;
    if (!haveSubstance) {
        error = "No substance is chosen.";
    } else if (count < 1) {
        error = "There are no exper. data to save.";
    } else {
        // Skips element 0: with count = 3 the elements 1, 2 and 3 are copied.
        const std::vector<ExpDataRec> rows(ExpData.begin() + 1, ExpData.begin() + 1 + count);
        // The file is touched only if the formatting succeeded; error holds the reason from
        // whichever step failed.
        written = FormatExpDataText(ShortDateText(Today()), ExpDataComment, SubstCasNumbers[CurSubstIndex],
                                    SubstNames[CurSubstIndex], rows, text, error)
            && SaveCp1252File(path, text, error);
    }
    if (!written)
        Ui().message(error, "Error when writing BAQ file", MsgIcon::Critical);
    return written;
}

void LadeBatchFile(const std::string& path, bool& ok, bool join)
{
    // Set first, so that each early return below reports that no rows were taken. An empty path
    // ends without a message.
    ok = false;
    if (path.empty())
        return;
    const std::string given = WithForwardSlashes(path);
    // A bare name becomes an absolute path, so ExpDataFile still finds the file after the current
    // folder has changed.
    const std::string fullPath = HasFolderPart(given)
        ? given
        : QDir::current().absoluteFilePath(QString::fromStdString(given)).toStdString();

    std::string text, error;
    ExpDataFileContent content;
    if (!ReadCp1252File(fullPath, text, error) || !ParseExpDataText(text, content, error)) {
        Ui().message(error + ":" + CrLf + fullPath + " (exper. data)", "Message from Sub LadeBatchFile",
                     MsgIcon::Critical);
        return;
    }
    // The search gets a copy, which leaves content.casNo as read for ExpDataCasNo.
    std::string cas = content.casNo;
    const int index = FindSubstanceByCAS(cas);
    if (index == 0) {
        if (Ui().message(std::string("substance not found in the present database") + CrLf + CrLf
                             + "    Load data anyway?",
                         "WARNING", MsgIcon::Exclamation, MsgButtons::YesNo) != MsgAnswer::Yes)
            return;
        // Rows of an unknown substance can only be attached to the current one, so even after
        // "Yes" a substance must have been chosen.
        if (CurSubstIndex == 0) {
            Ui().message("Load a substance!", "WARNING", MsgIcon::Exclamation);
            return;
        }
    } else if (index != CurSubstIndex) {
        if (Ui().message(std::string("You are trying to load a data set ") + CrLf + "for a different substance!"
                             + CrLf + CrLf + "Load T-p-rho data anyway?",
                         "WARNING", MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
            return;
    }

    // Without join nothing is kept and the new rows start at index 1.
    const int kept = join ? std::clamp(ExpDataCount, 0, static_cast<int>(ExpData.size()) - 1) : 0;
    const int total = kept + static_cast<int>(content.rows.size());
    // Checked before anything is assigned: 30000 kept and 3000 new rows make 33000 and are
    // refused, with the loaded data unchanged.
    if (total > MaxRows) {
        Ui().message("Together with the loaded data there would be more than 32767 data:" + std::string(CrLf)
                         + fullPath + " (exper. data)",
                     "Message from Sub LadeBatchFile", MsgIcon::Critical);
        return;
    }
    std::vector<ExpDataRec> rows(ExpData.begin(), ExpData.begin() + 1 + kept);
    if (rows.empty())
        rows.resize(1);
    rows.insert(rows.end(), content.rows.begin(), content.rows.end());

    ExpData = std::move(rows);
    ExpDataCount = total;
    ExpDataFile = fullPath;
    ExpDataDate = content.date;
    ExpDataComment = content.comment;
    ExpDataCasNo = content.casNo;
    ExpDataSubstance = content.substance;
    // The selected row survives if it still exists; row 50 of a file with 20 rows falls back to 1.
    if (CurDataRow < 1 || CurDataRow > ExpDataCount)
        CurDataRow = 1;
    ok = true;
}

int SavedExpDataCount()
{
    if (ExpDataFile.empty())
        return 0;
    if (!ExpDataDirty)
        return ExpDataCount;
    // With unsaved edits the count in memory may differ from the file, so the file is read again.
    // Errors are not shown here; they just give 0.
    std::string text, error;
    ExpDataFileContent content;
    const bool read = ReadCp1252File(ExpDataFile, text, error) && ParseExpDataText(text, content, error);
    return read ? static_cast<int>(content.rows.size()) : 0;
}

bool ReadExperDataHeader(std::string& path, ExpDataHeader& header, std::string& comment)
{
    header = ExpDataHeader{};
    // The caller's path is completed in place, so it gets the full path even when the reading
    // fails.
    if (!HasFolderPart(path))
        path = JoinPath(Ui().programFolder(), path);
    std::string text, error;
    if (!ReadCp1252File(path, text, error)) {
        Ui().message(error, "ERROR", MsgIcon::Critical);
        return false;
    }
    const std::vector<std::string> lines = SplitLines(text);
    // Returns an empty text for a line that does not exist, so a short file can still be
    // previewed.
    auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    header.date = firstField(line(0));
    comment = line(1);
    std::string substance;
    splitSubstanceLine(line(2), header.casNo, substance);

    std::string cas = header.casNo;
    const int index = FindSubstanceByCAS(cas);
    // An unknown substance is no failure: the result is true, but the count is not read and
    // countKnown stays false.
    if (index == 0 || index >= static_cast<int>(SubstNames.size())) {
        header.substanceText = "Substance not found in the present database";
        return true;
    }
    header.substanceText = SubstNames[index];
    // When the count is invalid the result is false, although date, comment and substance text are
    // already filled in.
    if (!ParseIntegerField(firstField(line(3)), header.count)) {
        Ui().message("The number of data on line 4 is not valid: " + ReadableExcerpt(line(3)), "ERROR",
                     MsgIcon::Critical);
        return false;
    }
    header.countKnown = true;
    return true;
}
