// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/frmrem.hpp"

#include "shell/qtcontrols.hpp"
#include "shell/qtweekdays.hpp"
#include "timeframes/weeks.hpp"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrel {

namespace {

// Sizes in pixels (15 twips each).
constexpr int HeadingHeight = 400 / 15;
// Whole-number division drops the remainder, so 650 / 15 gives 43. The rows get this height in
// buildControls and the grid's height is worked out from it in layoutControls, so both must go on
// using this one constant.
constexpr int EntryHeight = 650 / 15;
constexpr int ColumnWidth = 3500 / 15;
// Serves both as the number of blank rows that load() makes and as the number of rows the grid's
// fixed height has room for.
constexpr int ShownEntries = 5;

// Makes a box that can be read and copied from but not typed in. Its label is created along with
// it, and layoutControls fetches that label again through labelOf.
QLineEdit* makeBox(QWidget* parent, const char* name, const QString& label, int width) {
    auto* box = makeControl<QLineEdit>(parent, name, {.label = label});
    box->setReadOnly(true);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setFixedWidth(width);
    return box;
}

} // namespace

// The order of the calls matters: the layout and the connections use controls that must exist, and
// load() fills a grid that must have its columns. The services are kept by reference and so must
// outlive the window.
frmrem::frmrem(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("frmrem"));
    setWindowTitle(tr("REMINDER MESSAGE"));
    // Not modal: the rest of the program goes on while it waits for an answer.
    setModal(false);
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmrem::buildControls() {
    Label1 = makeHeading(this, "Label1", tr("REMINDER"));

    txtdate = makeBox(this, "txtdate", tr("Date :"), 100);
    txtday = makeBox(this, "txtday", tr("Day :"), 120);
    txttime = makeBox(this, "txttime", tr("Time :"), 90);

    MSFlexGrid1 = makeControl<QTableWidget>(this, "MSFlexGrid1", {.accessible = tr("Reminders due")});
    MSFlexGrid1->setColumnCount(2);
    MSFlexGrid1->setHorizontalHeaderLabels({tr("Reminder"), tr("Notes")});
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setWordWrap(true);
    // Each row is headed by its reminder's time: the alert may collect
    // reminders of several minutes.
    QHeaderView* times = MSFlexGrid1->verticalHeader();
    times->setDefaultAlignment(Qt::AlignCenter);
    times->setSectionsClickable(false);
    // Wide enough for a full time text plus 16 pixels of room. The fixed width is also the
    // header's maximumWidth, which layoutControls reads back to size the grid.
    times->setFixedWidth(times->fontMetrics().horizontalAdvance(QStringLiteral("00:00 AM")) + 16);
    QHeaderView* header = MSFlexGrid1->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(HeadingHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    QFont headingFont = header->font();
    headingFont.setBold(true);
    header->setFont(headingFont);
    MSFlexGrid1->setColumnWidth(0, ColumnWidth);
    MSFlexGrid1->setColumnWidth(1, ColumnWidth);
    // Rows of a fixed height cannot be dragged taller, which would leave fewer than five of them
    // in view.
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(EntryHeight);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    CmdOK = makeControl<QPushButton>(this, "CmdOK", {.caption = tr("OK")});
    CmdOK->setDefault(true);
    cmdRemindLater = makeControl<QPushButton>(this, "cmdRemindLater", {.caption = tr("Remind Me Later")});
}

void frmrem::layoutControls() {
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    boxes->setVerticalSpacing(6);
    boxes->addWidget(labelOf(txtdate), 0, 0, Qt::AlignRight);
    boxes->addWidget(txtdate, 0, 1);
    boxes->addWidget(labelOf(txtday), 0, 2, Qt::AlignRight);
    boxes->addWidget(txtday, 0, 3);
    boxes->addWidget(labelOf(txttime), 0, 4, Qt::AlignRight);
    boxes->addWidget(txttime, 0, 5);
    boxes->setColumnStretch(6, 1);

    // The grid shows the heading and five entries; more scroll.
    const int frame = 2 * MSFlexGrid1->frameWidth();
    // The width adds the time header, two columns of 233 pixels, the frame and 18 pixels beside
    // the columns, where the scroll bar stands. The height is 26 + 5 * 43 = 241 pixels plus the
    // frame.
    MSFlexGrid1->setFixedSize(MSFlexGrid1->verticalHeader()->maximumWidth() + 2 * ColumnWidth + frame + 18,
                              HeadingHeight + ShownEntries * EntryHeight + frame);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CmdOK->setMinimumWidth(110);
    cmdRemindLater->setMinimumWidth(150);
    buttons->addWidget(CmdOK);
    buttons->addWidget(cmdRemindLater);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 16);
    layout->setSpacing(12);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addLayout(boxes);
    layout->addWidget(MSFlexGrid1, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    // The window takes its size from its contents and the user cannot resize it, which suits a
    // grid that does not stretch.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(CmdOK, cmdRemindLater);
    setTabOrder(cmdRemindLater, MSFlexGrid1);
}

void frmrem::connectSignals() {
    // OK just closes the window. The other button goes through remindMeLater, which closes it too
    // but hands the first entry on.
    connect(CmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdRemindLater, &QPushButton::clicked, this, &frmrem::remindMeLater);
}

void frmrem::load() {
    txtdate->clear();
    txtday->clear();
    txttime->clear();
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setRowCount(ShownEntries);
    // A row without a header item would show its row number, so the blank rows get empty items in
    // place of 1 to 5.
    for (int row = 0; row < ShownEntries; ++row)
        MSFlexGrid1->setVerticalHeaderItem(row, new QTableWidgetItem);
    // Counts the filled rows and is also the index of the next row to fill. It differs from the
    // grid's row count, which starts at five.
    m_entries = 0;
}

// Appends below what is already listed, so it can be called again while the window is open. An
// empty list changes the date and day boxes and leaves the rows alone.
void frmrem::addReminders(const std::string& day, const std::vector<DueReminder>& due) {
    // Weekday numbers start at 1 and the names at index 0, so day 1 takes names[0]. A number below
    // 1 leaves the day box empty.
    const int weekday = WeekdayNumber(day);
    txtdate->setText(QString::fromStdString(day));
    txtday->setText(weekday >= 1
                        ? QString::fromStdString(LocaleWeekdayNames()[static_cast<std::size_t>(weekday - 1)])
                        : QString());
    for (const DueReminder& reminder : due) {
        // The grid keeps five entry rows and grows by one for each entry beyond them.
        if (m_entries >= ShownEntries)
            MSFlexGrid1->setRowCount(m_entries + 1);
        // The table owns the items it is given. With five entries listed, the sixth finds
        // m_entries at 5, the grid has just grown to 6 rows, and it goes into row 5.
        MSFlexGrid1->setVerticalHeaderItem(
            m_entries, new QTableWidgetItem(QString::fromStdString(reminder.rtime).trimmed()));
        auto* text = new QTableWidgetItem(QString::fromStdString(reminder.reminder));
        auto* notes = new QTableWidgetItem(QString::fromStdString(reminder.notes));
        text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        notes->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The rows keep their height however long the text is, so the tooltip gives the text of a
        // cell that is cut short.
        text->setToolTip(PlainToolTip(text->text()));
        notes->setToolTip(PlainToolTip(notes->text()));
        MSFlexGrid1->setItem(m_entries, 0, text);
        MSFlexGrid1->setItem(m_entries, 1, notes);
        ++m_entries;
        // The time of the reminders listed last.
        txttime->setText(QString::fromStdString(reminder.rtime));
    }
}

void frmrem::remindMeLater() {
    // With no entry the first row has no items, and item(0, 0) would return null below.
    if (m_entries == 0) {
        close();
        return;
    }
    // Both texts are copied before the window closes, so what is emitted does not depend on the
    // grid afterwards.
    const std::string text = MSFlexGrid1->item(0, 0)->text().toStdString();
    const std::string notes = MSFlexGrid1->item(0, 1)->text().toStdString();
    close();
    emit remindLater(text, notes);
}

} // namespace ostrel
