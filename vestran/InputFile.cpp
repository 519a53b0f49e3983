/*
 * Loads the calculator's input record by record and, for two of the modes, writes it out again in
 * the other layout. INPFILE reads MODE first, since it decides the column where all later fields
 * start. Reading and writing both walk the items through visitInputRecords, so they share one
 * record order, and the overloads of readItem and writeItem pick the field form from the item's
 * type.
 */
#include "vestran/InputFile.h"

#include "vestran/ExchangeFiles.h"
#include "vestran/FortranFields.h"

#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr int REAL_DECIMALS = 7;
constexpr int MODE_WIDTH = 3;

// Reads one item from its field; false when the field is not a number.
bool readItem(const std::string& record, int column, int width, int& item)
{
    const std::optional<int> value = readIntegerField(record, column, width);
    // The item is assigned only on success, so a bad field leaves its earlier value in place.
    if (value)
        item = *value;
    return value.has_value();
}

bool readItem(const std::string& record, int column, int width, double& item)
{
    const std::optional<double> value = readRealField(record, column, width, REAL_DECIMALS);
    if (value)
        item = *value;
    return value.has_value();
}

bool readItem(const std::string& record, int column, int width, std::string& item)
{
    item = readTextField(record, column, width);
    return true;
}

std::string writeItem(int width, int item) { return writeIntegerField(item, width); }
// The width is ignored: a real is written as E13.7 whatever width the visitor passes.
std::string writeItem(int, double item) { return writeE13(item); }
std::string writeItem(int width, const std::string& item) { return writeTextField(item, width); }

bool isLabelledLayout(int mode) { return mode == 2 || mode == 3; }
bool isPlainLayout(int mode) { return mode == 0 || mode == 1; }

// Ideal-gas volume R T/(M p) of a reference or ambient state that was not given.
void completeVolume(double& volume, double T, double p, double M)
{
    if (volume < EPS)
        volume = R_GAS * T / (M * p);
}

} // namespace

void INPFILE(const std::filesystem::path& folder, PolyInput& input, int& IERR)
{
    IERR = 0;
    const auto records = readRecords(exchangeFilePath(folder, INPUT_FILE), INPUT_RECORDS);
    if (!records) {
        IERR = 1;
        return;
    }
    // In an empty file there is no record to read, and MODE keeps the value the caller set.
    if (!records->empty() && !readItem((*records)[0], 1, MODE_WIDTH, input.MODE)) {
        IERR = 1;
        return;
    }

    if (isPlainLayout(input.MODE) || isLabelledLayout(input.MODE)) {
        const int column = isLabelledLayout(input.MODE) ? LABEL_WIDTH + 1 : 1;
        // Record 0 was MODE, so the items start at index 1.
        std::size_t next = 1;
        bool failed = false;
        visitInputRecords(input, [&](const char*, int width, auto& item) {
            // The visit cannot be stopped from inside, so after a failure or past the last record
            // the remaining calls do nothing.
            if (failed || next >= records->size())
                return;
            failed = !readItem((*records)[next++], column, width, item);
        });
        if (failed) {
            IERR = 1;
            return;
        }
    }

    // The copy is written before the volumes are completed, so it holds them as they were read.
    if (input.MODE == 1 || input.MODE == 2) {
        int modError = 0;
        MOD_INPFI(folder, input, modError);
        if (modError != 0) {
            IERR = 2;
            return;
        }
    }

    // The run converts IMS 2 input to specific quantities only later: molar here.
    const double M = input.IMS == 1 ? input.RMM : 1.0;
    completeVolume(input.VREF, input.TREF, input.PREF, M);
    completeVolume(input.VU, input.TU, input.PU, M);
}

void MOD_INPFI(const std::filesystem::path& folder, const PolyInput& input, int& IERR)
{
    IERR = 0;
    const bool labelled = input.MODE == 1;
    std::vector<std::string> lines{writeIntegerField(labelled ? 3 : 0, MODE_WIDTH)};
    visitInputRecords(input, [&](const char* label, int width, const auto& item) {
        // Nothing pads the label here, so it must itself fill the 15 columns for the field to
        // start in column 16.
        if (labelled)
            lines.push_back(label + writeItem(width, item));
        else if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::string>)
            lines.push_back(blankField(width)); // the plain copy leaves the name out
        else
            lines.push_back(writeItem(width, item));
    });
    if (!writeRecords(exchangeFilePath(folder, CONVERTED_INPUT_FILE), lines))
        IERR = 1;
}
