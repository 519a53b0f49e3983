// The record file: dated names, the head lines, the columns in use and the locale's decimal
// separator, and a failed write that keeps the record.
#include "shell/RecordFile.h"

#include "test_project_fakes.h"

namespace {

class RecordFileTest : public ProjectEnvironment {
protected:
    RecordHead head()
    {
        RecordHead h;
        h.date = QDate(2026, 12, 16);
        h.substance = "PROPANE";
        h.modelSummary = "CEOS Peng / Robinson";
        return h;
    }
    // Entries are counted from 1 and row 0 stays unused, hence count + 1 rows: entries(2) has rows
    // 0 to 2. All values start at zero, which keeps a column out of the file until a test fills
    // it.
    static std::vector<std::array<float, ProtocolQuantityCount>> entries(int count)
    {
        return std::vector<std::array<float, ProtocolQuantityCount>>(static_cast<std::size_t>(count + 1));
    }
};

TEST_F(RecordFileTest, NamesCountUpThroughTheDay)
{
    EXPECT_EQ(MakeCsvFileName(), "26121601.CSV");
    // An empty file is enough to take a name, as only its existence counts.
    writeFile("26121601.CSV", "");
    EXPECT_EQ(MakeCsvFileName(), "26121602.CSV");
    // With 01 to 09 taken, the counter must go on to 10 and keep its two digits.
    for (int n = 2; n <= 9; ++n)
        writeFile("2612160" + std::to_string(n) + ".CSV", "");
    EXPECT_EQ(MakeCsvFileName(), "26121610.CSV");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecordFileTest, AllNinetyNineNamesTakenStopsWithAMessage)
{
    for (int n = 1; n <= 99; ++n)
        writeFile("261216" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".CSV", "");
    EXPECT_EQ(MakeCsvFileName(), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "WARNING");
}

TEST_F(RecordFileTest, HeadLinesAndDecimalCommaValues)
{
    auto e = entries(2);
    // The first index is the entry, the second the quantity: 0 is T and 1 is p, the two columns
    // expected below.
    e[1][0] = 298.15f;
    e[2][0] = 300.0f;
    e[1][1] = 101.325f;
    e[2][1] = 1.0E-6f;
    RecordHead h = head();
    h.decimalSeparator = ',';
    const std::string text = RecordFileText(h, e, 2);
    // Each title and value ends with a semicolon, the last one too, and numbers take their
    // shortest form: 300.0 becomes 300 and 1.0E-6 becomes 1E-06.
    const std::string expected =
        "ORVA-6: p-V-T Calculations of States and Processes - record from 12-16-2026\r\n"
        "PROPANE\r\n"
        "CEOS Peng / Robinson\r\n"
        "units: [T] = K   [p] = kPa   [B] = m^3/kmol    [v] = m^3/kmol \r\n"
        "molar SI-units for function z: [z] = kJ/kmol or kJ/(kmol K)\r\n"
        "\r\n"
        "T;p;\r\n"
        "298,15;101,325;\r\n"
        "300;1E-06;\r\n";
    EXPECT_EQ(text, expected);
}

TEST_F(RecordFileTest, ColumnsInUseAreThoseWithAnyValue)
{
    auto e = entries(2);
    e[1][16] = 1;  // " eU(V)": +1 and -1 add up to zero, yet are values
    e[2][16] = -1;
    e[2][41] = 0.5f; // "B" in one entry only
    const auto lines = SplitLines(RecordFileText(head(), e, 2));
    // Five head lines, a blank one, the titles and two entries make 9, so the titles are at index
    // 6.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], " eU(V);B;");
    // B is zero in this entry but used in the next, so it is written as 0 to keep the columns
    // aligned.
    EXPECT_EQ(lines[7], "1;0;");
    EXPECT_EQ(lines[8], "-1;0.5;");
}

TEST_F(RecordFileTest, EnergyBasesByRHaveNoUnitLineAndNoEntriesGiveAnEmptyTitleLine)
{
    RecordHead h = head();
    h.energyUnit = 2;
    h.volumeUnit = 1;
    const auto lines = SplitLines(RecordFileText(h, entries(0), 0));
    // Energy unit 2 drops the line on molar units, leaving four head lines, the blank one and an
    // empty title line: 6 in all.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "units: [T] = K   [p] = kPa   [B] = m^3/kmol    [v] = m^3/kg");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
}

TEST_F(RecordFileTest, WriteUsesTheLocaleSeparatorAndTheDataFolder)
{
    ui.separator = ',';
    CurSubstance.Name = "PROPANE";
    ProtocolRecords = entries(1);
    ProtocolRecords[1][0] = 298.15f;
    ProtocolCount = 1;
    RecordFileName = "26121601.CSV";
    ASSERT_TRUE(WriteRecordFile());
    // The bare name given above is replaced by the full path in the data folder.
    EXPECT_EQ(RecordFileName, path("26121601.CSV"));
    const auto lines = SplitLines(readFile("26121601.CSV"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], "298,15;");
}

TEST_F(RecordFileTest, AFailedWriteIsReportedAndKeepsTheEntries)
{
    ProtocolRecords = entries(1);
    ProtocolRecords[1][0] = 298.15f;
    ProtocolCount = 1;
    RecordPending = true;
    // The folder does not exist, so the file cannot be opened. The entries and the pending flag
    // must survive, so that the record can still be written elsewhere.
    RecordFileName = path("no-such-folder/26121601.CSV");
    EXPECT_FALSE(WriteRecordFile());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Output Error");
    EXPECT_EQ(ProtocolCount, 1);
    EXPECT_TRUE(RecordPending);
    EXPECT_FLOAT_EQ(ProtocolRecords[1][0], 298.15f);
}

} // namespace
