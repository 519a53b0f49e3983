// The tool's message layer for tests: records every message, file dialog, printer dialog and
// address, answers messages from a queue (default button when empty), file dialogs from a
// queue (cancel when empty) and printer dialogs by printing into a PDF file when one is set.
#pragma once

#include "mixture_tool/BenchUi.h"

#include <QPrinter>
#include <QString>

#include <deque>
#include <optional>
#include <string>
#include <vector>

class RecordingBenchUi : public Bench9::BenchUi {
public:
    struct Message {
        std::string text, title;
        Bench9::MsgIcon icon;
        Bench9::MsgButtons buttons;
    };

    RecordingBenchUi() { previous_ = Bench9::SetBenchUi(this); }
    ~RecordingBenchUi() override { Bench9::SetBenchUi(previous_); }
    RecordingBenchUi(const RecordingBenchUi&) = delete;
    RecordingBenchUi& operator=(const RecordingBenchUi&) = delete;

    std::vector<Message> messages;
    std::deque<Bench9::MsgAnswer> answers;
    std::vector<Bench9::FileRequest> fileRequests;
    std::deque<std::optional<std::string>> files;  // answers of the file dialogs; nullopt cancels
    std::vector<std::string> printTitles;
    std::string pdfFile;   // empty: the printer dialog is cancelled
    int copies = 1;
    std::vector<std::string> addresses;

    Bench9::MsgAnswer message(const std::string& text, const std::string& title, Bench9::MsgIcon icon,
                              Bench9::MsgButtons buttons, int defaultButton) override
    {
        messages.push_back({text, title, icon, buttons});
        if (!answers.empty()) {
            Bench9::MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return Bench9::DefaultAnswer(buttons, defaultButton);
    }
    std::optional<std::string> fileDialog(const Bench9::FileRequest& request) override
    {
        fileRequests.push_back(request);
        if (files.empty())
            return std::nullopt;
        std::optional<std::string> file = files.front();
        files.pop_front();
        return file;
    }
    bool printDialog(QPrinter& printer, const std::string& title) override
    {
        printTitles.push_back(title);
        if (pdfFile.empty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfFile));
        printer.setCopyCount(copies);
        return true;
    }
    void openUrl(const std::string& address) override { addresses.push_back(address); }

private:
    Bench9::BenchUi* previous_ = nullptr;
};
