// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmpassword.hpp"

#include "shell/qtcontrols.hpp"
#include "shell/qtseams.hpp"
#include "store/passwordchange.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrel {

// Takes the three typed texts and leaves every decision about them to ChangePassword; the dialog
// compares nothing itself. The constructor makes the controls before laying them out and
// connecting them, and load comes last because it adapts finished controls to whether the database
// has a password. OK runs change, which shows the outcome's notice and accepts the dialog only if
// the password was changed; otherwise the dialog stays open for another try.
frmpassword::frmpassword(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("frmpassword"));
    setWindowTitle(tr("Database password"));
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmpassword::buildControls() {
    lblHint = makeControl<QLabel>(this, "lblHint");
    lblHint->setWordWrap(true);
    txtcurrent = makeControl<QLineEdit>(this, "txtcurrent", {.label = tr("&Current password:")});
    txtnew = makeControl<QLineEdit>(this, "txtnew", {.label = tr("&New password:")});
    txtagain = makeControl<QLineEdit>(this, "txtagain", {.label = tr("New password &again:")});
    for (QLineEdit* box : {txtcurrent, txtnew, txtagain})
        box->setEchoMode(QLineEdit::Password);
    cmdOK = makeControl<QPushButton>(this, "cmdOK", {.caption = tr("&OK")});
    // Enter in any of the boxes presses this button, so change also runs without a click.
    cmdOK->setDefault(true);
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", {.caption = tr("&Cancel")});
}

void frmpassword::layoutControls() {
    auto* fields = new QFormLayout;
    for (QLineEdit* box : {txtcurrent, txtnew, txtagain})
        fields->addRow(labelOf(box), box);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHint);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void frmpassword::connectSignals() {
    connect(cmdOK, &QPushButton::clicked, this, &frmpassword::change);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmpassword::load() {
    // Only a lock that is there can be asked for.
    const bool locked = m_services.db().hasPassword();
    // Without a password this box stays empty, and change passes on an empty current password. A
    // disabled box cannot take the focus, so the focus goes to txtnew in that case.
    txtcurrent->setEnabled(locked);
    lblHint->setText(locked ? tr("Enter the current password, then the new one twice. "
                                 "Leave the new one empty to remove the lock.")
                            : tr("The database has no password. Enter one twice to lock it."));
    (locked ? txtcurrent : txtnew)->setFocus();
}

void frmpassword::change() {
    // The texts go on as typed, untrimmed: a space at either end counts as part of the password.
    const PasswordEntry entry{txtcurrent->text().toStdString(), txtnew->text().toStdString(),
                              txtagain->text().toStdString()};
    // The lambda below holds this string by reference, so it may be called only while change is
    // still running.
    const std::string settingsFile = m_services.settings.file;
    const PasswordOutcome outcome =
        ChangePassword(m_services.session, entry, [&settingsFile](const KeptPassword& password) {
            return SavePasswordSetting(QString::fromStdString(settingsFile), password);
        });
    // Ties each field a notice can name to its box here; a new PasswordField value needs its own
    // pair.
    showNotice<PasswordField>(m_services.prompt, outcome.notice,
                              {{PasswordField::txtcurrent, txtcurrent},
                               {PasswordField::txtnew, txtnew},
                               {PasswordField::txtagain, txtagain}});
    if (outcome.changed)
        accept();
}

} // namespace ostrel
