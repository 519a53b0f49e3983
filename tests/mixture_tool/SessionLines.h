// Session texts for the tests: the lines of a text, and whole sessions with some lines
// replaced, as a hand edit or a damage leaves them.
#pragma once

#include "mixture_tool/SessionFile.h"

#include <QByteArray>
#include <QDate>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// The lines of a text whose every line ends with CR LF.
inline std::vector<std::string> CrlfLines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0, end;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        result.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return result;
}

// The session of the program-wide values as the program saves it, with the lines given
// (numbered from 1) replaced.
inline QByteArray SessionWithLines(const std::map<int, std::string>& replaced)
{
    std::vector<std::string> lines = CrlfLines(Bench9::SessionText(QDate(2027, 1, 1)));
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        auto line = replaced.find(int(k) + 1);
        text += (line == replaced.end() ? lines[k] : line->second) + "\r\n";
    }
    return QByteArray::fromStdString(text);
}
