/*
 * Compares entries of the model name tables with the exact text and width they must have. The
 * fixture fills the tables before the test body runs, and each case points straight at a table
 * entry, giving its text without the trailing padding and its field width. Padding that text to
 * the width must reproduce the entry.
 */
#include "engine/Cp1252.h"
#include "shell/ModelNames.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const std::string* field;
    std::string stored; // exactly as the table keeps it, without the padding
    int width;
};

class ModelNames : public ::testing::Test {
protected:
    void SetUp() override { FillModelNameTables(); }
};

} // namespace

TEST_F(ModelNames, EveryFieldHasItsWidthAndItsText)
{
    const NameCase cases[] = {
        {&EosNames[0], "Idealgas EOS", 35},
        {&EosNames[1], "", 35},
        {&EosNames[9], "", 35},
        {&EosNames[14], "VIRIAL-EOS Soave / Redlich / Kwong", 35},
        {&EosNames[16], "VIRIAL-EOS Pitzer / Curl", 35},
        // Longer texts are kept cut at the field width.
        {&VpEqNames[1], "Antoine (T < normal boil. T)(KVT eq", 35},
        {&VpEqNames[2], "Antoine (T > normal boil. T)(KVT eq", 35},
        {&VpEqNames[3], "            Frost/Kalkwarf (KVT equ", 35},
        {&VpEqNames[4], "                    Wagner (KVT equ", 35},
        {&VpEqNames[8], "Antoine  (Thompson correlated)", 35},
        {&DhvMethodNames[6], "using vapor press. equ. + Benson's ", 35},
        {&DhvMethodNames[7], "using CEOS ('GLOBAL calculation')", 35},
        {&CpIdFormNames[0], "(no equation available)", 35},
        {&CpIdFormNames[2], "sinh/cosh approach (KVT equ.)", 35},
        {&DerivLabels[0], " (dp/dV) at T", 14},
        {&DerivLabels[9], "       d2p/dV\u00b2", 14},
        {&DerivLabels[10], "", 14},
        {&DerivLabels[16], "  d2ln phi/dT\u00b2", 14},
        {&DerivLabels[23], " cp/kJ/kmol/K", 14},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.stored);
        // Width counts characters, not bytes: the d2p/dV² label has 14 characters but 15 bytes in
        // UTF-8, so size() would not do. An unused, empty name still has its full width.
        EXPECT_EQ(Utf8Length(*c.field), static_cast<std::size_t>(c.width));
        EXPECT_EQ(*c.field, Utf8PadRight(c.stored, c.width));
    }
}
