// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmrestore.hpp"
#include "shell/qttext.hpp"

#include "shell/qtcontrols.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrel {

// Lists the backups and restores the selected one once the user agrees. load fills the list and
// m_backups in the same order, so that a row number is also the index restore uses; the two must
// change together. After a failed restore the dialog stays open and load reads the backups again.
// For a plan on a server nothing is listed and the button is off.
frmrestore::frmrestore(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("frmrestore"));
    setWindowTitle(tr("Restore from backup"));
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmrestore::buildControls() {
    lstBackups = makeControl<QListWidget>(this, "lstBackups", {.label = tr("&Backups of the database:")});
    // The list's own label doubles as the place where load explains why there is nothing to
    // restore.
    lblBackups = labelOf(lstBackups);
    cmdRestore = makeControl<QPushButton>(this, "cmdRestore", {.caption = tr("&Restore")});
    cmdRestore->setDefault(true);
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", {.caption = tr("&Cancel")});
}

void frmrestore::layoutControls() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblBackups);
    layout->addWidget(lstBackups);
    layout->addLayout(buttons);
    resize(360, 320);
}

void frmrestore::connectSignals() {
    connect(cmdRestore, &QPushButton::clicked, this, &frmrestore::restore);
    // The activated item is not used: restore goes by the current row, whichever way it was
    // started.
    connect(lstBackups, &QListWidget::itemActivated, this, &frmrestore::restore);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmrestore::load() {
    // load runs again after a failed restore, so the earlier rows must go first or they would
    // stand twice.
    lstBackups->clear();
    if (m_services.session.onServer()) {
        // Emptied along with the list, so that no row can point at an old backup.
        m_backups.clear();
        lblBackups->setText(tr("Backups of a plan on a database server are made and restored with "
                               "the server's own tools (pg_dump), not by Ostrel."));
        lblBackups->setWordWrap(true);
        cmdRestore->setEnabled(false);
        return;
    }
    m_backups = ListBackups(m_services.session.file(), &m_services.session.backupChecks());
    for (const Backup& backup : m_backups)
        lstBackups->addItem(QString::fromStdString(backup.label()));
    if (m_backups.empty()) {
        lblBackups->setText(tr("Ostrel has made no backup of the database yet."));
        cmdRestore->setEnabled(false);
    } else {
        // Row 0 is the newest backup, which makes it the one offered first.
        lstBackups->setCurrentRow(0);
    }
    lstBackups->setFocus();
}

void frmrestore::restore() {
    const int row = lstBackups->currentRow();
    // currentRow gives -1 when nothing is selected, and the cast below would turn that into a huge
    // index. With three backups, rows 0 to 2 pass.
    if (row < 0 || row >= static_cast<int>(m_backups.size())) {
        m_services.prompt.message(toStd(tr("Please select a backup.")), PromptIcon::Information);
        return;
    }
    // A copy, so that it does not depend on m_backups, which load replaces.
    const Backup chosen = m_backups[static_cast<std::size_t>(row)];
    const Notice question = RestoreQuestion(chosen);
    if (!m_services.prompt.ask(question))
        return;
    const RestoreOutcome outcome =
        RestoreBackup(m_services.session, chosen, m_services.clock.today(), m_services.clock.now());
    m_services.prompt.show(outcome.notice);
    if (outcome.restored)
        accept();
    else
        load();
}

} // namespace ostrel
