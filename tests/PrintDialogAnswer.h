// Answering the print dialog a window opens: printing into a PDF file, so that a test can
// read what the printer got.
#pragma once

#include "ModalAnswer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>

// Answers the next print dialog: the printer prints into the PDF file pdf.
inline void AnswerNextPrintDialogWithPdf(const QString& pdf)
{
    AnswerNextModal([pdf](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->done(QDialog::Accepted);
    });
}
