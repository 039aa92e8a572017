// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmpublishcalendar.hpp"

#include "schedules/caldavpublish.hpp"
#include "schedules/qtcaldavpublisher.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qttext.hpp"
#include "shell/screennames.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrel {

// Lets the current user enter the address, user name and password of a calendar server, save them,
// or end the publishing. The constructor's order matters: buildControls makes the widgets,
// layoutControls and connectSignals use those pointers, and load fills the boxes and measures the
// finished layout through showStatus. okClick checks the input, writes the account to the database
// and then hands the password to the publishing service. stopClick ends the publishing after a
// question. The service pointer may be null, so each use tests it first.
frmpublishcalendar::frmpublishcalendar(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QString::fromLatin1(screen::PublishCalendar));
    setWindowTitle(tr("Publish to calendar"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmpublishcalendar::buildControls() {
    Label1 = makeHeading(this, "Label1", tr("PUBLISH TO CALENDAR"), QColor(0, 0, 192));
    txtaddress = makeControl<QLineEdit>(
        this, "txtaddress",
        {.tip = tr("The address of a CalDAV calendar, or of your account on the server (Nextcloud, Radicale, "
                   "Fastmail, iCloud …)."),
         .label = tr("Calendar &address :")});
    txtaddress->setPlaceholderText(QStringLiteral("https://"));
    txtcaluser = makeControl<QLineEdit>(this, "txtcaluser", {.label = tr("&User name :")});
    txtcalpassword = makeControl<QLineEdit>(this, "txtcalpassword", {.label = tr("&Password :")});
    txtcalpassword->setEchoMode(QLineEdit::Password);
    lblhint = makeControl<QLabel>(
        this, "lblhint",
        {.caption =
             tr("The tasks laid into the coming weeks and every reminder are kept on the calendar as events, "
                "within a minute of each change. Your own events there are never changed. The password is "
                "kept in the desktop's secret store, or until Ostrel ends where there is none.")});
    lblhint->setWordWrap(true);
    lblstatus = makeControl<QLabel>(this, "lblstatus", {.accessible = tr("Publishing status")});
    lblstatus->setWordWrap(true);
    cmdok = makeControl<QPushButton>(this, "cmdok", {.caption = tr("&OK")});
    cmdok->setDefault(true);
    cmdcancel = makeControl<QPushButton>(this, "cmdcancel", {.caption = tr("&Cancel")});
    cmdstop =
        makeControl<QPushButton>(this, "cmdstop",
                                 {.caption = tr("&Stop publishing"),
                                  .tip = tr("Remove Ostrel's events from the calendar and forget it.")});
}

void frmpublishcalendar::layoutControls() {
    auto* fields = new QFormLayout;
    fields->addRow(labelOf(txtaddress), txtaddress);
    fields->addRow(labelOf(txtcaluser), txtcaluser);
    fields->addRow(labelOf(txtcalpassword), txtcalpassword);

    layOutSettingsWindow(this, Label1, fields, {lblhint, lblstatus}, {cmdstop}, {cmdok, cmdcancel});
    // The fixed width settles where the wrapped labels break their lines; showStatus relies on it
    // when it asks the layout for the height at width().
    setFixedWidth(520);
}

void frmpublishcalendar::connectSignals() {
    connect(cmdok, &QPushButton::clicked, this, &frmpublishcalendar::okClick);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdstop, &QPushButton::clicked, this, &frmpublishcalendar::stopClick);
    // statusChanged belongs to CalendarPublisher, not to the type the services hold, so the cast
    // has to succeed first. It also yields null when there is no service; the status is then read
    // just once, from load.
    if (auto* publisher = dynamic_cast<CalendarPublisher*>(m_services.calendarPublishing))
        connect(publisher, &CalendarPublisher::statusChanged, this, &frmpublishcalendar::showStatus);
}

void frmpublishcalendar::load() {
    const Key userNo = m_services.state.CurrentUserNo;
    const std::optional<CaldavAccount> account = ReadCaldavAccount(m_services.db(), userNo);
    if (account) {
        txtaddress->setText(qs(account->address));
        txtcaluser->setText(qs(account->user));
    }
    // A known password is never shown: the box stays empty and keeps it.
    if (account && m_services.calendarPublishing != nullptr &&
        m_services.calendarPublishing->knowsPassword(userNo))
        txtcalpassword->setPlaceholderText(tr("(kept)"));
    // With no stored account there is nothing to stop, and the boxes stay blank for a first entry.
    cmdstop->setEnabled(account.has_value());
    showStatus();
}

// Runs once from load and again on each statusChanged, so the line follows the service while the
// window is open. Without a service the text is empty and the label is hidden.
void frmpublishcalendar::showStatus() {
    const std::string status = m_services.calendarPublishing != nullptr
                                   ? m_services.calendarPublishing->statusLine(m_services.state.CurrentUserNo)
                                   : std::string();
    lblstatus->setText(qs(status));
    // This comes before the height is measured, because a hidden label takes no room in the
    // layout.
    lblstatus->setVisible(!status.empty());
    // The wrapped texts take as many lines as the width leaves them.
    setMinimumHeight(layout()->totalHeightForWidth(width()));
}

void frmpublishcalendar::okClick() {
    const std::string address = toStd(txtaddress->text().trimmed());
    const std::string user = toStd(txtcaluser->text().trimmed());
    // Unlike the address and the user name, the password is not trimmed: a space at either end may
    // belong to it.
    const std::string password = toStd(txtcalpassword->text());
    // The checks run from the top box to the bottom one. The first that fails shows its message,
    // puts the focus in its box and returns with nothing saved and the window still open.
    if (HttpAddressProblem(address)) {
        m_services.prompt.message(
            toStd(tr("The calendar's address must begin with https:// (http:// only for a "
                     "server on this computer) and hold no user name or password.")),
            PromptIcon::Error);
        txtaddress->setFocus();
        return;
    }
    if (user.empty()) {
        m_services.prompt.message(toStd(tr("Enter your user name on the calendar server.")),
                                  PromptIcon::Error);
        txtcaluser->setFocus();
        return;
    }
    const Key userNo = m_services.state.CurrentUserNo;
    const std::optional<CaldavAccount> before = ReadCaldavAccount(m_services.db(), userNo);
    // A known password counts only for the same address and user. If the stored user is "ann" and
    // the box now says "anna", same is false, so known is false too and an empty password box is
    // refused.
    const bool same = before && before->address == address && before->user == user;
    const bool known = same && m_services.calendarPublishing != nullptr &&
                       m_services.calendarPublishing->knowsPassword(userNo);
    if (password.empty() && !known) {
        m_services.prompt.message(toStd(tr("Enter your password on the calendar server.")),
                                  PromptIcon::Error);
        txtcalpassword->setFocus();
        return;
    }
    // The calendar is looked for again when the address or the user changed.
    SaveCaldavAccount(m_services.db(), userNo, {address, user, same ? before->calendar : std::string()});
    // The text was copied into password above, so the box can be emptied before the copy is handed
    // on.
    txtcalpassword->clear();
    // The account is saved before this call, so the service can find it in the database. An empty
    // password gets this far only when the service already knows one for the unchanged account.
    if (m_services.calendarPublishing != nullptr)
        m_services.calendarPublishing->accountSaved(userNo, password);
    accept();
}

void frmpublishcalendar::stopClick() {
    if (!m_services.prompt.question(
            toStd(tr("Stop publishing? Ostrel's events are removed from the calendar; your "
                     "own events there stay.")),
            toStd(tr("Publish to calendar"))))
        return;
    const Key userNo = m_services.state.CurrentUserNo;
    // With a service the whole job is left to it; without one the account is dropped directly
    // through the database.
    if (m_services.calendarPublishing != nullptr)
        m_services.calendarPublishing->stopPublishing(userNo);
    else
        ForgetCaldavAccount(m_services.db(), userNo);
    accept();
}

} // namespace ostrel
