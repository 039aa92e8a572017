// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmexportcalendar.hpp"

#include "schedules/calendarexport.hpp"
#include "schedules/qtcalendarfeed.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qttext.hpp"
#include "shell/screennames.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ostrel {

// Lets the user choose a number of weeks and a file, then writes the current user's calendar to
// that file. The constructor builds the controls, lays them out, connects them and fills in the
// user, in that order, as each step uses what the one before made. The export runs in a single
// click: ask for the file, make the calendar text, write it and report. The window closes only
// after a successful write or on Cancel.
frmexportcalendar::frmexportcalendar(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QString::fromLatin1(screen::ExportCalendar));
    setWindowTitle(tr("EXPORT CALENDAR"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmexportcalendar::buildControls() {
    Label1 = makeHeading(this, "Label1", tr("EXPORT CALENDAR"), QColor(0, 0, 192));
    txtuser = makeControl<QLineEdit>(this, "txtuser", {.label = tr("User :")});
    txtuser->setReadOnly(true);
    txtweeks = makeControl<QSpinBox>(
        this, "txtweeks",
        {.tip = tr("How many weeks of tasks, from today."), .label = tr("&Weeks of tasks :")});
    // Set before the value, because a spin box forces its value into the range it has at that
    // moment.
    txtweeks->setRange(1, 52);
    txtweeks->setValue(CalendarWeeks);
    lblhint = makeControl<QLabel>(
        this, "lblhint",
        {.caption = tr("The tasks laid into the coming weeks and every reminder, with its alarm, as an "
                       "iCalendar file (.ics) that calendar programs import.")});
    lblhint->setWordWrap(true);
    cmdexport = makeControl<QPushButton>(
        this, "cmdexport", {.caption = tr("&Export…"), .tip = tr("Choose the file and write the calendar.")});
    cmdexport->setDefault(true);
    cmdcancel = makeControl<QPushButton>(this, "cmdcancel", {.caption = tr("&Cancel")});
}

void frmexportcalendar::layoutControls() {
    auto* fields = new QFormLayout;
    fields->addRow(labelOf(txtuser), txtuser);
    fields->addRow(labelOf(txtweeks), txtweeks);

    layOutSettingsWindow(this, Label1, fields, {lblhint}, {}, {cmdexport, cmdcancel});
    setFixedWidth(440);
}

void frmexportcalendar::connectSignals() {
    connect(cmdexport, &QPushButton::clicked, this, &frmexportcalendar::exportClick);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmexportcalendar::load() {
    // Without an owner the field stays empty.
    if (const auto owner = CalendarOwner(m_services.db(), m_services.state.CurrentUserNo))
        txtuser->setText(qs(*owner));
}

void frmexportcalendar::exportClick() {
    const std::string today = m_services.clock.today();
    // Suggests a name made from today's date, in the folder of the session's file.
    const std::filesystem::path suggested = m_services.session.file().parent_path() / CalendarFileName(today);
    const std::optional<std::filesystem::path> file = m_services.prompt.saveFileName(
        toStd(tr("Export calendar")), suggested, toStd(tr("iCalendar files (*.ics)")));
    // The user gave up the file choice; the window stays open and nothing is written.
    if (!file)
        return;

    // Made after the file dialog has closed, so the request reflects the clock at the time of
    // writing.
    const CalendarRequest request = CalendarRequestNow(m_services.clock, txtweeks->value());
    const CalendarExport calendar = MakeCalendar(m_services.db(), m_services.state.CurrentUserNo, request);
    // A failed write leaves the window open with its number of weeks, so another file can be
    // tried.
    if (std::optional<Notice> failed = WriteCalendarFile(*file, calendar.text)) {
        m_services.prompt.show(*failed);
        return;
    }
    m_services.prompt.show(CalendarWritten(calendar, *file));
    accept();
}

} // namespace ostrel
