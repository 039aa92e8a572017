// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program that shows one dialog: what Ostrel's start
// to its start-up dialog is compared with. With OSTREL_EXIT_AT_DIALOG set it
// ends once the dialog has painted, as Ostrel does.

#include "shell/qtfirstpaint.hpp"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("One dialog."), &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    QObject::connect(&dialog, &QDialog::finished, &application, &QCoreApplication::quit);
    dialog.show();
    if (qEnvironmentVariableIsSet("OSTREL_EXIT_AT_DIALOG"))
        new ostrel::QuitAfterFirstPaint(&dialog);
    return application.exec();
}
