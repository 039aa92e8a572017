// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmhelp.hpp"

#include "shell/qtcontrols.hpp"

#include <QShortcut>
#include <QTextBrowser>

namespace ostrel {

frmhelp::frmhelp(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmhelp"));
    setWindowTitle(QStringLiteral("Ostrel Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    setCentralWidget(txtHelp);
    resize(640, 560);
    connectSignals();
}

void frmhelp::buildControls() {
    txtHelp = makeControl<QTextBrowser>(this, "txtHelp", {.accessible = "Help text"});
    txtHelp->setOpenExternalLinks(true);
    txtHelp->setSource(QUrl(QStringLiteral("qrc:/ostrel/help/index.html")));
}

void frmhelp::connectSignals() {
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

} // namespace ostrel
