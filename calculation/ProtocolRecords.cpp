/*
 * Collects snapshots of StateValues in memory and turns them into a finished file with a clipboard
 * copy. AddProtocolRecord extends ProtocolRecords and raises RecordPending but writes no file
 * itself; CloseRecordFile leaves that to WriteRecordFileHook. Closing then works from the file on
 * disk, not from the records in memory. The shared state is reset only after writing and copying
 * have succeeded, so a failed close can be repeated.
 */
#include "calculation/ProtocolRecords.h"

#include "calculation/CalculationData.h"
#include "calculation/CalculationServices.h"
#include "common/FilePaths.h"
#include "common/TextFile.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/UserInterface.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <filesystem>

// Starts with the placeholder element 0, so that record n has index n.
std::vector<std::array<float, ProtocolQuantityCount>> ProtocolRecords(1);
bool RecordPending = false;

namespace {

constexpr const char* CrLf = "\r\n";

void OutputError(const std::string& text)
{
    Ui().message(text, "Output Error", MsgIcon::Critical);
}

// The record file as it stands on disk ("" when there is none).
std::string ExistingRecordFile()
{
    if (RecordFileName.empty())
        return {};
    const std::string path = HasFolderPart(RecordFileName) ? RecordFileName : JoinPath(DataFolder(), RecordFileName);
    return FindFileAnyCase(path);
}

// The file's lines, each ended by CR LF, with TAB for every separator.
bool ClipboardTextOf(const std::string& path, QString& clip)
{
    std::string text, error;
    if (!ReadCp1252File(path, text, error)) {
        OutputError("The record file " + path + " cannot be read:" + CrLf + error);
        return false;
    }
    std::string joined;
    for (const std::string& line : SplitLines(text))
        joined += line + CrLf;
    clip = QString::fromStdString(joined);
    // An empty search string would match at every position and put a TAB between all characters.
    if (!CsvSeparator.empty())
        clip.replace(QString::fromStdString(CsvSeparator), QStringLiteral("\t"));
    return true;
}

// QClipboard::setText reports no result, so the text is read back and compared to detect a
// failure.
bool PutOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard) {
        clipboard->clear();
        clipboard->setText(text);
    }
    if (!clipboard || clipboard->text() != text) {
        OutputError("The record cannot be put on the clipboard.");
        return false;
    }
    return true;
}

} // namespace

void AddProtocolRecord()
{
    if (CsvSeparator == "," && DecimalComma)
        Ui().message(std::string("\"Comma\" as decimal character is not reasonable for ") + CrLf +
                         "computer setting \"Germany\". The content of the the" + CrLf +
                         "clipboard is not Excel-compatible in this case." + CrLf + CrLf +
                         "unconditoinal recommendation: semicolon  (setting under \"Options\") ",
                     "Warning delimiter", MsgIcon::Exclamation);
    RecordPending = true;
    ++ProtocolCount;
    // The first record raises the count to 1 and the size to 2, and lands at index 1.
    ProtocolRecords.resize(static_cast<std::size_t>(ProtocolCount) + 1);
    auto& record = ProtocolRecords[static_cast<std::size_t>(ProtocolCount)];
    for (int slot = 0; slot < ProtocolQuantityCount; ++slot)
        {
        bool overflow = false;
        record[static_cast<std::size_t>(slot)] = CSng(StateValues[static_cast<std::size_t>(slot)], overflow);
    }
}

bool CloseRecordFile()
{
    if (RecordPending && !WriteRecordFileHook())
        return false;

    std::string path = ExistingRecordFile();
    std::error_code ec;
    // An empty file has nothing to copy; clearing the path skips the clipboard step even if the
    // removal fails.
    if (!path.empty() && std::filesystem::file_size(path, ec) == 0 && !ec) {
        std::filesystem::remove(path, ec);
        path.clear();
    }
    if (!path.empty()) {
        QString clip;
        if (!ClipboardTextOf(path, clip) || !PutOnClipboard(clip))
            return false;
    }
    // Name, flag, count and records change together; one placeholder element is the size that
    // belongs to a count of 0.
    RecordFileName = NewRecordFileName();
    RecordPending = false;
    ProtocolCount = 0;
    ProtocolRecords.assign(1, {});
    return true;
}
