// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmdailyschedule.hpp"

#include "projects/qtcolourbox.hpp"
#include "schedules/done.hpp"
#include "schedules/placement.hpp"
#include "schedules/reports.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtpdf.hpp"
#include "shell/qtweekdays.hpp"
#include "shell/screennames.hpp"
#include "store/timetext.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrel {

namespace {

// The original's twips, 15 to the pixel.
constexpr int px(int twips) {
    return (twips + 7) / 15;
}

// Grid columns; 0 holds the task number ("R" and the number for a reminder),
// 7 and 8 a reminder's user number and kind.
enum Column { KeyColumn = 0, TimeColumn, ColourColumn, DoneColumn, TaskColumn, ReminderColumn, NotesColumn };

constexpr int StartRows = 21;
constexpr int GridColumns = 10;
constexpr int HeadingHeight = px(400);
constexpr int LineHeight = px(650);

const QString DoneTip = QStringLiteral("Double click on \"no\" to check off finished tasks.");
const QString DoneHint =
    QStringLiteral("To edit task's done click in corresponding check-box  of done  column.");

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

QLabel* makeHint(QWidget* parent, const char* name, const QString& caption) {
    auto* hint = makeControl<QLabel>(parent, name, {.caption = caption});
    hint->setWordWrap(true);
    return hint;
}

std::string leftTrimmed(const std::string& value) {
    const std::size_t first = value.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : value.substr(first);
}

} // namespace

frmdailyschedule::frmdailyschedule(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QString::fromLatin1(screen::DailySchedule));
    setWindowTitle(QStringLiteral("DAILY SCHEDULE"));
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmdailyschedule::buildControls() {
    Label1 = makeHeading(this, "Label1", QStringLiteral("DAILY SCHEDULE"), QColor(0, 0, 192));

    Label2 = makeControl<QLabel>(this, "Label2", {.caption = QStringLiteral("Date :")});
    txtdate = makeReadOnly(this, "txtdate", 100);
    Label2->setBuddy(txtdate);
    Label3 = makeControl<QLabel>(this, "Label3", {.caption = QStringLiteral("Day :")});
    txtday = makeReadOnly(this, "txtday", 130);
    Label3->setBuddy(txtday);

    MSFlexGrid1 = makeControl<QTableWidget>(this, "MSFlexGrid1",
                                            {.tip = DoneTip, .accessible = QStringLiteral("Daily schedule")});
    MSFlexGrid1->setRowCount(StartRows);
    MSFlexGrid1->setColumnCount(GridColumns);
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    MSFlexGrid1->setWordWrap(true);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setStyleSheet(
        QStringLiteral("QTableWidget::item:selected { background: #dde6f6; color: black; }"));

    // The check box is laid over the Done cell it edits.
    chkdone = makeControl<QCheckBox>(MSFlexGrid1->viewport(), "chkdone",
                                     {.caption = QStringLiteral("No"), .accessible = QStringLiteral("Done")});
    chkdone->setFixedSize(px(600) + 14, px(525));
    chkdone->setAutoFillBackground(true);
    chkdone->hide();

    Command1 = makeControl<QPushButton>(
        this, "Command1",
        {.caption = QStringLiteral("&PRINT"), .tip = QStringLiteral("To Print the daily schedule report.")});
    cmdpdf =
        makeControl<QPushButton>(this, "cmdpdf",
                                 {.caption = QStringLiteral("Save as P&DF"),
                                  .tip = QStringLiteral("Save the daily schedule report as a PDF file.")});

    Label4 = makeHint(this, "Label4", DoneHint);
    Label5 = makeStar(this, "Label5");
    Label9 = makeHint(this, "Label9", QString::fromUtf8(PrintColoursHint));
    Label10 = makeStar(this, "Label10");
}

void frmdailyschedule::layoutControls() {
    const int widths[GridColumns] = {0, px(1000), px(200), px(1000), px(2000), px(3000), px(3000), 0, 0, 0};
    int gridWidth = 0;
    for (int column = 0; column < GridColumns; ++column) {
        MSFlexGrid1->setColumnWidth(column, widths[column]);
        gridWidth += widths[column];
    }
    // The key, user and kind columns are for the program only.
    for (int column : {int(KeyColumn), 7, 8, 9})
        MSFlexGrid1->setColumnHidden(column, true);
    MSFlexGrid1->setFixedSize(gridWidth + MSFlexGrid1->verticalScrollBar()->sizeHint().width() +
                                  2 * MSFlexGrid1->frameWidth(),
                              480);

    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(8);
    dateRow->addWidget(Label2);
    dateRow->addWidget(txtdate);
    dateRow->addSpacing(24);
    dateRow->addWidget(Label3);
    dateRow->addWidget(txtday);
    dateRow->addStretch(1);

    auto* hints = new QGridLayout;
    hints->setHorizontalSpacing(4);
    hints->setVerticalSpacing(6);
    hints->addWidget(Label5, 0, 0);
    hints->addWidget(Label4, 0, 1);
    hints->addWidget(Label10, 1, 0);
    hints->addWidget(Label9, 1, 1);
    hints->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(16);
    bottom->addLayout(hints, 1);
    bottom->addWidget(Command1, 0, Qt::AlignTop);
    bottom->addWidget(cmdpdf, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addLayout(dateRow);
    layout->addWidget(MSFlexGrid1);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(MSFlexGrid1, Command1);
    setTabOrder(Command1, cmdpdf);
}

void frmdailyschedule::connectSignals() {
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow, int previousColumn) {
                leaveCell(previousRow, previousColumn);
                enterCell(row, column);
            });
    // The box would be left behind by a scroll: it follows its cell while the
    // cell is in view, and leaves it otherwise. Placed once the view has
    // settled, as the scroll and the change of cell come in either order.
    auto scrolled = [this] {
        QMetaObject::invokeMethod(
            this, [this] { followScroll(); }, Qt::QueuedConnection);
    };
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(MSFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    // clicked, unlike toggled, comes only from the user.
    connect(chkdone, &QCheckBox::clicked, this, &frmdailyschedule::doneClick);
    connect(Command1, &QPushButton::clicked, this, &frmdailyschedule::print);
    connect(cmdpdf, &QPushButton::clicked, this, &frmdailyschedule::savePdf);
    chkdone->installEventFilter(this);
}

void frmdailyschedule::load() {
    m_day = m_services.state.ScheduleDay;
    const Key user = m_services.state.CurrentUserNo;
    Database& db = m_services.db();

    chkdone->hide();
    gridrefresh();
    m_lines.clear();

    int row = 0;
    for (const DayReminder& reminder : GatherDayReminders(db, user, m_day)) {
        ++row;
        ensureRow(row);
        setCell(row, KeyColumn, "R" + std::to_string(reminder.reminderno));
        setCell(row, TimeColumn, reminder.time);
        setCell(row, DoneColumn, "");
        setCell(row, ReminderColumn, reminder.reminder);
        setCell(row, NotesColumn, reminder.notes);
        setCell(row, 7, std::to_string(reminder.userNo));
        setCell(row, 8, std::string(1, reminder.kind));
        MSFlexGrid1->setRowHeight(row, LineHeight);
    }

    txtdate->setText(text(m_day));
    const int weekday = WeekdayNumber(m_day);
    txtday->setText(weekday == 0 ? QString()
                                 : text(LocaleWeekdayNames()[static_cast<std::size_t>(weekday - 1)]));

    for (const PlacedTask& task : LayDay(db, user, m_day)) {
        ++row;
        ensureRow(row);
        setCell(row, KeyColumn, std::to_string(task.taskno));
        m_lines[row] = DoneLine{task.taskno, task.taskname, task.done};
        setCell(row, TimeColumn, task.shownTime);
        if (task.colour) {
            long long colour = LeadingNumber(*task.colour);
            // Painted as 1, the black that reads as a colour rather than as none.
            if (colour == 0)
                colour = 1;
            MSFlexGrid1->item(row, ColourColumn)->setBackground(colourFromNumber(colour));
        }
        setCell(row, DoneColumn, task.done);
        setCell(row, TaskColumn, task.taskname);
        setCell(row, NotesColumn, task.notes);
        MSFlexGrid1->setRowHeight(row, LineHeight);
        ++row; // an empty line after each task
        ensureRow(row);
    }
}

// Clears the grid back to its heading row and empty lines.
void frmdailyschedule::gridrefresh() {
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setRowCount(StartRows);
    for (int row = 0; row < StartRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            setCell(row, column, "");
    const char* headings[] = {"", "Time", "", "Done", "Task", "Reminder", "Notes"};
    for (int column = TimeColumn; column <= NotesColumn; ++column) {
        QTableWidgetItem* item = MSFlexGrid1->item(0, column);
        item->setText(QString::fromLatin1(headings[column]));
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
    }
    MSFlexGrid1->setRowHeight(0, HeadingHeight);
    for (int row = 1; row < StartRows; ++row)
        MSFlexGrid1->setRowHeight(row, MSFlexGrid1->verticalHeader()->defaultSectionSize());
}

void frmdailyschedule::setCell(int row, int column, const std::string& value) {
    QTableWidgetItem* item = MSFlexGrid1->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const bool centred = column == TimeColumn || column == ColourColumn || column == DoneColumn;
        item->setTextAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        MSFlexGrid1->setItem(row, column, item);
    }
    item->setText(text(leftTrimmed(value)));
}

void frmdailyschedule::ensureRow(int row) {
    if (row < MSFlexGrid1->rowCount())
        return;
    const int first = MSFlexGrid1->rowCount();
    MSFlexGrid1->setRowCount(row + 1);
    for (int added = first; added <= row; ++added)
        for (int column = 0; column < GridColumns; ++column)
            setCell(added, column, "");
}

bool frmdailyschedule::isDoneCell(int row, int column) const {
    if (row <= 0 || column != DoneColumn)
        return false;
    const QTableWidgetItem* item = MSFlexGrid1->item(row, column);
    return item != nullptr && !item->text().isEmpty();
}

void frmdailyschedule::enterCell(int row, int column) {
    chkdone->hide();
    m_boxRow = -1;
    if (!isDoneCell(row, column))
        return;
    const bool ticked = MSFlexGrid1->item(row, column)->text() == QStringLiteral("Yes");
    // Setting the box only shows the cell's state; nothing is written.
    chkdone->setChecked(ticked);
    chkdone->setText(ticked ? QStringLiteral("Yes") : QStringLiteral("No"));
    const QRect cell = MSFlexGrid1->visualItemRect(MSFlexGrid1->item(row, column));
    chkdone->move(cell.topLeft() + QPoint(px(100), px(100)));
    chkdone->show();
    chkdone->raise();
    chkdone->setFocus();
    m_boxRow = row;
}

void frmdailyschedule::followScroll() {
    const int row = MSFlexGrid1->currentRow();
    const int column = MSFlexGrid1->currentColumn();
    const QTableWidgetItem* item = MSFlexGrid1->item(row, column);
    const bool inView =
        item != nullptr && MSFlexGrid1->viewport()->rect().contains(MSFlexGrid1->visualItemRect(item));
    if (!inView)
        leaveCell(row, column);
    else if (row != m_boxRow)
        enterCell(row, column);
    else
        chkdone->move(MSFlexGrid1->visualItemRect(item).topLeft() + QPoint(px(100), px(100)));
}

// Only the cell the box was shown over takes its state.
void frmdailyschedule::leaveCell(int row, int column) {
    if (row == m_boxRow && isDoneCell(row, column))
        MSFlexGrid1->item(row, column)
            ->setText(chkdone->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"));
    chkdone->hide();
    m_boxRow = -1;
}

void frmdailyschedule::doneClick(bool ticked) {
    chkdone->setText(ticked ? QStringLiteral("Yes") : QStringLiteral("No"));
    const int row = MSFlexGrid1->currentRow();
    if (MSFlexGrid1->currentColumn() != DoneColumn || row <= 0)
        return;
    const auto line = m_lines.find(row);
    if (line == m_lines.end())
        return;
    // The box keeps the stored mark until the write has gone through, so a
    // refused write (database busy or full) leaves box and cell as stored.
    showDone(row, !ticked);
    if (const auto notice =
            SetTaskDone(m_services.db(), m_services.state.CurrentUserNo, line->second, ticked, m_day)) {
        chkdone->hide();
        m_boxRow = -1;
        tell(*notice);
        load();
        return;
    }
    line->second.done = ticked ? "Yes" : "No";
    showDone(row, ticked);
}

void frmdailyschedule::showDone(int row, bool done) {
    const QString text = done ? QStringLiteral("Yes") : QStringLiteral("No");
    chkdone->setChecked(done);
    chkdone->setText(text);
    MSFlexGrid1->item(row, DoneColumn)->setText(text);
}

void frmdailyschedule::print() {
    const std::filesystem::path folder = m_services.session.file().parent_path();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto notice = PrintDailyReport(m_services.db(), m_services.state.CurrentUserNo, m_day,
                                         LocaleWeekdayNames(), folder);
    QApplication::restoreOverrideCursor();
    if (notice) {
        tell(*notice);
        return;
    }
    const std::filesystem::path page = folder / ReportFileName;
    if (!m_services.launcher.openFile(page))
        tell(ReportNotOpened(page));
}

void frmdailyschedule::savePdf() {
    SaveAsPdf(m_services,
              DailyReportHtml(m_services.db(), m_services.state.CurrentUserNo, m_day, LocaleWeekdayNames()),
              PdfFileName("Daily", m_day), "Daily Schedule " + m_day);
}

void frmdailyschedule::tell(const Notice& notice) {
    showNotice<DailyField>(m_services.prompt, notice,
                           {{DailyField::MSFlexGrid1, MSFlexGrid1},
                            {DailyField::chkdone, chkdone},
                            {DailyField::Command1, Command1}});
}

// Over the main window's working area, or the middle of the parent's window.
void frmdailyschedule::centreOverParent() {
    adjustSize();
    if (parentWidget() == nullptr)
        return;
    QWidget* over = parentWidget()->window();
    if (auto* area = over->findChild<QMdiArea*>())
        over = area;
    const QPoint centre = over->mapToGlobal(over->rect().center());
    move(centre - QPoint(width() / 2, height() / 2));
}

// Placed once its size is settled, before it first appears.
void frmdailyschedule::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !m_placed) {
        centreOverParent();
        m_placed = true;
    }
    QDialog::showEvent(event);
}

// The box keeps the focus while shown; the arrow keys still move through the grid.
bool frmdailyschedule::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chkdone && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
            key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            MSFlexGrid1->setFocus();
            QApplication::sendEvent(MSFlexGrid1, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ostrel
