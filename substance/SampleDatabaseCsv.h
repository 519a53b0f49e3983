// Substance records from a table of published data: one CSV row per substance (header
// line of column names, "," separators, double quotes around fields that hold commas, "."
// as decimal point), already in the record's units and equation forms. The columns are the
// record's text fields (Number, NameEnglish, NameGerman, Formula, Structure, CasNo) and its
// values by field name (M, Tc, ..., AntoineLo_A, ..., CpS_THi); columns left out stay 0.
#pragma once

#include "substance/SubstanceFileRecord.h"

#include <string>
#include <vector>

// Reads the rows of a substance table (UTF-8); false with the file, line and reason in error
// when a column is unknown, a value is not a number that a Single can hold, or a byte is not
// UTF-8 (then with its column).
bool ReadSubstanceCsv(const std::string& path, std::vector<SubstanceFileRecord>& records, std::string& error);
