// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmselection.hpp"

#include "shell/qtcontrols.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ostrel {

// Offers three options and reports the choice as a number through chosen, without acting on it or
// closing itself. Cancel and Esc end in reject, which only emits cancelRequested, so the owner has
// to hide or minimise the dialog in both cases. The window flags ask for a title but no close
// button.
frmSelection::frmSelection(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSelection"));
    setWindowTitle(tr("Select Your Option"));
    setWindowIcon(QIcon(QStringLiteral(":/ostrel/ostrel.png")));
    buildControls();
    layoutControls();
    connectSignals();
    // Set once here and not at each showing: frmMenu keeps the dialog, which comes back with the
    // option picked last.
    Option1->setChecked(true);
}

void frmSelection::buildControls() {
    Label1 = makeControl<QLabel>(this, "Label1", {.caption = tr("Ostrel Selection:")});
    // Starting from the label's own font changes the weight alone.
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Option1 = makeControl<QRadioButton>(this, "Option1", {.caption = tr("Open")});
    Option2 = makeControl<QRadioButton>(this, "Option2", {.caption = tr("Hide")});
    Option3 = makeControl<QRadioButton>(this, "Option3", {.caption = tr("Close")});
    Command1 = makeControl<QPushButton>(this, "Command1", {.caption = tr("&OK")});
    Command1->setDefault(true);
    Command2 = makeControl<QPushButton>(this, "Command2", {.caption = tr("Cancel")});
}

void frmSelection::layoutControls() {
    auto* options = new QVBoxLayout;
    options->addWidget(Label1);
    options->addSpacing(6);
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addWidget(Option3);
    options->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addLayout(options, 1);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    // Longer translations may widen the dialog, but it never gets smaller than 300 by 150: a hint
    // of 340 by 120 gives 340 by 150.
    setFixedSize(sizeHint().expandedTo(QSize(300, 150)));
}

void frmSelection::connectSignals() {
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Radio buttons with the same parent exclude each other, so the order of these tests does
        // not matter.
        int option = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : 0;
        emit chosen(option);
    });
    connect(Command2, &QPushButton::clicked, this, &frmSelection::reject);
}

} // namespace ostrel
