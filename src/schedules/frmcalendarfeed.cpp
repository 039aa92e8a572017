// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmcalendarfeed.hpp"

#include "schedules/calendarfeed.hpp"
#include "schedules/qtcalendarfeed.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtlanguage.hpp"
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

// Lets the user choose the file and the number of weeks for the calendar feed. The constructor
// makes the controls before it lays them out, connects them and loads the stored setting, since
// each later step uses them. Loading also fixes m_group, the settings group that okClick writes
// back to. Turning the feed off takes the same path as OK, with an empty file name, and a
// successful save notifies the user watches before the dialog closes.
frmcalendarfeed::frmcalendarfeed(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QString::fromLatin1(screen::CalendarFeed));
    setWindowTitle(tr("Calendar feed"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmcalendarfeed::buildControls() {
    Label1 = makeHeading(this, "Label1", tr("CALENDAR FEED"), QColor(0, 0, 192));
    txtuser = makeControl<QLineEdit>(this, "txtuser", {.label = tr("User :")});
    txtuser->setReadOnly(true);
    txtfile = makeControl<QLineEdit>(
        this, "txtfile",
        {.tip = tr("The iCalendar file (.ics) that Ostrel keeps current; empty: no feed."),
         .label = tr("&File :")});
    txtfile->setClearButtonEnabled(true);
    cmdbrowse = makeControl<QPushButton>(
        this, "cmdbrowse", {.caption = tr("&Browse…"), .tip = tr("Choose the file of the feed.")});
    txtweeks = makeControl<QSpinBox>(
        this, "txtweeks",
        {.tip = tr("How many weeks of tasks, from today."), .label = tr("&Weeks of tasks :")});
    // The range has to come before the value, because a spin box clamps what it is given to its
    // current range. The value set here only stands until load() puts in the stored one.
    txtweeks->setRange(1, MaxCalendarWeeks);
    txtweeks->setValue(CalendarWeeks);
    lblhint = makeControl<QLabel>(
        this, "lblhint",
        {.caption = tr("Ostrel writes the tasks of the coming weeks and every reminder into this file at "
                       "start and a second after each change of the plan. A calendar program that "
                       "subscribes to the file, also through a synced folder, follows the plan.")});
    lblhint->setWordWrap(true);
    cmdoff = makeControl<QPushButton>(
        this, "cmdoff", {.caption = tr("&Turn off"), .tip = tr("Stop keeping a calendar feed.")});
    cmdok = makeControl<QPushButton>(this, "cmdok", {.caption = tr("&OK")});
    // Enter in one of the fields then acts as OK.
    cmdok->setDefault(true);
    cmdcancel = makeControl<QPushButton>(this, "cmdcancel", {.caption = tr("&Cancel")});
}

void frmcalendarfeed::layoutControls() {
    // Created without a parent; the form layout takes ownership when the row is added. The stretch
    // of 1 gives the path field the spare width and leaves the button at its own size.
    auto* file = new QHBoxLayout;
    file->addWidget(txtfile, 1);
    file->addWidget(cmdbrowse);

    auto* fields = new QFormLayout;
    fields->addRow(labelOf(txtuser), txtuser);
    fields->addRow(labelOf(txtfile), file);
    fields->addRow(labelOf(txtweeks), txtweeks);

    layOutSettingsWindow(this, Label1, fields, {lblhint}, {cmdoff}, {cmdok, cmdcancel});
    setMinimumWidth(520);
}

void frmcalendarfeed::connectSignals() {
    connect(cmdbrowse, &QPushButton::clicked, this, &frmcalendarfeed::browseClick);
    connect(cmdoff, &QPushButton::clicked, this, &frmcalendarfeed::offClick);
    connect(cmdok, &QPushButton::clicked, this, &frmcalendarfeed::okClick);
    // Cancel goes straight to reject, so a path that was typed or browsed for is dropped unsaved.
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmcalendarfeed::load() {
    const Key userNo = m_services.state.CurrentUserNo;
    if (const auto owner = CalendarOwner(m_services.db(), userNo))
        txtuser->setText(qs(*owner));
    m_group = FeedSettingsGroup(m_services.db(), userNo);
    const FeedSetting setting = ReadFeedSetting(m_services.settings.file, m_group);
    txtfile->setText(qs(setting.file.string()));
    txtweeks->setValue(setting.weeks);
    // Follows the stored setting, not the field: typing a path does not enable the button.
    cmdoff->setEnabled(!setting.file.empty());
}

void frmcalendarfeed::browseClick() {
    const std::filesystem::path typed = toStd(txtfile->text().trimmed());
    // A whole path already in the field is where the file prompt starts; an empty field or a bare
    // "plan.ics" falls back to Ostrel.ics in the folder of the session's file. If the prompt
    // returns no file, the field keeps its text.
    const std::filesystem::path suggested =
        typed.is_absolute() ? typed : m_services.session.file().parent_path() / "Ostrel.ics";
    if (const auto file = m_services.prompt.saveFileName(toStd(tr("Calendar feed")), suggested,
                                                         toStd(tr("iCalendar files (*.ics)"))))
        txtfile->setText(qs(file->string()));
}

void frmcalendarfeed::offClick() {
    // An empty path passes the check in okClick and is saved as "no feed". Should that save fail,
    // the dialog stays open with the field already cleared.
    txtfile->clear();
    okClick();
}

void frmcalendarfeed::okClick() {
    FeedSetting setting;
    setting.file = toStd(txtfile->text().trimmed());
    setting.weeks = txtweeks->value();
    // Empty is allowed, as it means no feed. A relative path is refused, since its meaning would
    // depend on the folder the program happens to run in.
    if (!setting.file.empty() && !setting.file.is_absolute()) {
        m_services.prompt.message(toStd(tr("Please enter the whole path of the file, from \"/\" on.")),
                                  PromptIcon::Information);
        txtfile->setFocus();
        return;
    }
    if (!SaveFeedSetting(m_services.settings.file, m_group, setting)) {
        m_services.prompt.message(
            FillIn(tr("The setting could not be written to %1."), {m_services.settings.file}),
            PromptIcon::Error);
        // Leaves the dialog open with the entries intact, so the user can try again, and the
        // watches hear nothing.
        return;
    }
    // Reached only once the setting is stored, so no watch is told of a change that was not saved.
    for (UserWatch* watch : m_services.userWatches)
        watch->userSettingsChanged();
    accept();
}

} // namespace ostrel
