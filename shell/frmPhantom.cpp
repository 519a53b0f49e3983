/*
 * Builds an empty child widget that starts at zero size and deletes itself when closed.
 */
#include "shell/frmPhantom.h"

frmPhantom::frmPhantom(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPhantom"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Main Window"));
    Form_Load();
}

void frmPhantom::Form_Load()
{
    resize(0, 0);
}
