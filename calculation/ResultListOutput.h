// The two outputs of the result list (ResultList.h): the result file, written in
// Windows-1252 with CR LF lines through a temporary file, and the printed list, laid out on a
// printer in a fixed-pitch 10 point font with drawn rules. A failure shows the reason in a
// message titled "Output Error" and returns false; an old file stays as it was.
#pragma once

#include "calculation/ResultList.h"

#include <string>

class QPrinter;

// Writes the list of source as a result file under ResultFilePath(fileName).
bool WriteResultFile(const std::string& fileName, const ResultListSource& source);

// Prints the list of source on printer; pages break where the next line does not fit.
bool PrintResultList(QPrinter& printer, const ResultListSource& source);
