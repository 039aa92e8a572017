// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmdailyschedule.hpp"

#include "projects/qtcolourbox.hpp"
#include "schedules/done.hpp"
#include "schedules/placement.hpp"
#include "schedules/qtgridmodel.hpp"
#include "schedules/qtprint.hpp"
#include "schedules/qtreportwords.hpp"
#include "schedules/reports.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtlanguage.hpp"
#include "shell/qtpdf.hpp"
#include "shell/qtstorewatch.hpp"
#include "shell/qttext.hpp"
#include "shell/qttheme.hpp"
#include "shell/qtweekdays.hpp"
#include "shell/screennames.hpp"
#include "store/timetext.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace ostrel {

namespace {

// The original's twips, 15 to the pixel.
constexpr int px(int twips) {
    // Adding 7 before the division rounds to the nearest pixel: 400 twips give 407 / 15 = 27, 650
    // give 43 and 1000 give 67.
    return (twips + 7) / 15;
}

// Grid columns; 0 holds the task number ("R" and the number for a reminder),
// 7 and 8 a reminder's user number and kind.
enum Column { KeyColumn = 0, TimeColumn, ColourColumn, DoneColumn, TaskColumn, ReminderColumn, NotesColumn };

// Also the bound up to which load() sets the height of empty rows: the last of them is row 20.
constexpr int StartRows = 21;
constexpr int GridColumns = 10;
constexpr int HeadingHeight = px(400);
constexpr int LineHeight = px(650);

// Only marked for translation here; tr() in buildControls() looks the text up, so it comes out in
// the language in force when the window is built.
const char* const DoneTip =
    QT_TRANSLATE_NOOP("ostrel::frmdailyschedule", "Double click on \"no\" to check off finished tasks.");
const char* const DoneHint = QT_TRANSLATE_NOOP(
    "ostrel::frmdailyschedule", "To edit task's done click in corresponding check-box  of done  column.");

// In pixels, one entry for each grid column. The zeros belong to the columns that sizeGrid()
// hides, and Headings stops at the notes column, so it has three entries fewer than this array.
const int Widths[GridColumns] = {0, px(1000), px(200), px(1000), px(2000), px(3000), px(3000), 0, 0, 0};
const char* const Headings[] = {"",
                                QT_TRANSLATE_NOOP("ostrel::frmdailyschedule", "Time"),
                                "",
                                QT_TRANSLATE_NOOP("ostrel::frmdailyschedule", "Done"),
                                QT_TRANSLATE_NOOP("ostrel::frmdailyschedule", "Task"),
                                QT_TRANSLATE_NOOP("ostrel::frmdailyschedule", "Reminder"),
                                QT_TRANSLATE_NOOP("ostrel::frmdailyschedule", "Notes")};

// An empty heading is returned as it is, without a lookup in the translations.
QString headingText(const char* heading) {
    return *heading == 0 ? QString() : QCoreApplication::translate("ostrel::frmdailyschedule", heading);
}

// Wrapping matters here: the hint sentences are long, and the window takes its width from the
// grid.
QLabel* makeHint(QWidget* parent, const char* name, const QString& caption) {
    auto* hint = makeControl<QLabel>(parent, name, {.caption = caption});
    hint->setWordWrap(true);
    return hint;
}

// Seven texts for ten columns, translated at the moment the model is constructed. The columns
// after the notes have no heading and are hidden.
std::vector<QString> headingTexts() {
    std::vector<QString> texts;
    for (const char* heading : Headings)
        texts.push_back(headingText(heading));
    return texts;
}

} // namespace

// The reminders from row 1 one after another, then each laid task followed
// by an empty row. A ticked mark changes the task's done text: nothing is
// laid again while the window is open.
class frmdailyschedule::DayRows : public QtGridModel {
public:
    // The alignments go by column number, so a new column needs its entry at the same place in
    // this list, in Widths and, when it is shown, in Headings.
    explicit DayRows(QObject* parent)
        : QtGridModel(
              headingTexts(),
              {Left, Qt::AlignCenter, Qt::AlignCenter, Qt::AlignCenter, Left, Left, Left, Left, Left, Left},
              ColourColumn, false, StartRows, parent) {}

    // Replaces the whole day between the two reset calls, so the view drops its current cell;
    // reloadFromStore() therefore notes the place beforehand. Each colour is worked out once here
    // rather than at every painting, and a task without a colour keeps an invalid QColor.
    void setLines(std::vector<DayReminder> reminders, std::vector<PlacedTask> tasks) {
        beginResetModel();
        m_reminders = std::move(reminders);
        m_tasks = std::move(tasks);
        m_colours.assign(m_tasks.size(), QColor());
        for (std::size_t i = 0; i < m_tasks.size(); ++i) {
            if (!m_tasks[i].colour)
                continue;
            long long colour = LeadingNumber(*m_tasks[i].colour);
            // Painted as 1, the black that reads as a colour rather than as none.
            if (colour == 0)
                colour = 1;
            m_colours[i] = colourFromNumber(colour);
        }
        endResetModel();
    }
    int reminders() const { return static_cast<int>(m_reminders.size()); }
    int tasks() const { return static_cast<int>(m_tasks.size()); }
    // The task on a row, or none for the heading, a reminder or an empty row.
    const PlacedTask* task(int row) const {
        // With 3 reminders and 2 tasks, row 4 gives 0 and is the first task, row 6 gives 2 and is
        // the second. Row 5 gives 1, which is odd and so an empty row, and row 8 gives 4, past the
        // last task. The pointer leads into m_tasks and holds only until the next setLines().
        const int after = row - reminders() - 1;
        if (row < 1 || after < 0 || after % 2 != 0 || after / 2 >= tasks())
            return nullptr;
        return &m_tasks[static_cast<std::size_t>(after / 2)];
    }

protected:
    // Two rows for each task, as the empty row after it counts too: 3 reminders and 2 tasks make 7
    // rows.
    int lineRows() const override { return reminders() + 2 * tasks(); }
    // Expects a row of 1 or more, as reminder row r is read at index r - 1 without a further
    // check. Rows beyond the reminders go through task(), which checks its range itself.
    QString lineText(int row, int column) const override {
        if (row <= reminders()) {
            const DayReminder& reminder = m_reminders[static_cast<std::size_t>(row - 1)];
            switch (column) {
            case KeyColumn:
                // The letter keeps the keys of the two kinds of line apart: reminder 12 is "R12"
                // and task 12 is "12", so a reload cannot take one for the other.
                return "R" + QString::number(reminder.reminderno);
            case TimeColumn:
                return GridText(reminder.time);
            case ReminderColumn:
                return GridText(reminder.reminder);
            case NotesColumn:
                return GridText(reminder.notes);
            case 7:
                return QString::number(reminder.userNo);
            case 8:
                return QString(QChar::fromLatin1(reminder.kind));
            default:
                return {};
            }
        }
        // The empty row after a task arrives here as well and gets blank text in every column.
        const PlacedTask* placed = task(row);
        if (placed == nullptr)
            return {};
        switch (column) {
        case KeyColumn:
            return QString::number(placed->taskno);
        case TimeColumn:
            return GridText(placed->shownTime);
        case DoneColumn:
            return GridText(placed->done);
        case TaskColumn:
            return GridText(placed->taskname);
        case NotesColumn:
            return GridText(placed->notes);
        default:
            return {};
        }
    }
    // The task's index is found from its distance to the start of m_tasks; this works because
    // m_colours has one entry for each task in the same order. Reminders and empty rows return an
    // invalid colour.
    QColor lineColour(int row) const override {
        const PlacedTask* placed = task(row);
        return placed == nullptr ? QColor() : m_colours[static_cast<std::size_t>(placed - m_tasks.data())];
    }
    // Changes the text held in memory and nothing in the database, which doneClick() writes
    // through SetTaskDone(). Anything but the Done cell of a task row is refused.
    bool storeText(int row, int column, const QString& text) override {
        const PlacedTask* placed = task(row);
        if (placed == nullptr || column != DoneColumn)
            return false;
        m_tasks[static_cast<std::size_t>(placed - m_tasks.data())].done = toStd(text);
        return true;
    }

private:
    static constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
    std::vector<DayReminder> m_reminders;
    std::vector<PlacedTask> m_tasks;
    // Runs parallel to m_tasks; setLines() fills both together, and lineColour() relies on equal
    // length and order.
    std::vector<QColor> m_colours;
};

// The order of the calls counts. Layout measures the controls, the signals need the selection
// model of the finished grid, and load() uses the empty-row height that sizeGrid() notes during
// layout.
frmdailyschedule::frmdailyschedule(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QString::fromLatin1(screen::DailySchedule));
    setWindowTitle(tr("DAILY SCHEDULE"));
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmdailyschedule::buildControls() {
    Label1 = makeHeading(this, "Label1", tr("DAILY SCHEDULE"),
                         readableOn(QColor(0, 0, 192), palette().color(QPalette::Window)));

    Label2 = makeControl<QLabel>(this, "Label2", {.caption = tr("Date :")});
    txtdate = makeReadOnly(this, "txtdate", 100);
    Label2->setBuddy(txtdate);
    Label3 = makeControl<QLabel>(this, "Label3", {.caption = tr("Day :")});
    txtday = makeReadOnly(this, "txtday", 130);
    Label3->setBuddy(txtday);

    m_grid = new DayRows(this);
    m_grid->setFlagColumn(DoneColumn);
    MSFlexGrid1 =
        makeGridView(this, m_grid, "MSFlexGrid1", {.tip = tr(DoneTip), .accessible = tr("Daily schedule")});
    // Always shown, because layoutControls() adds the bar's width to the fixed width of the grid.
    // The visible columns then fit exactly and no horizontal bar is needed.
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The check box is laid over the Done cell it edits.
    chkdone = makeControl<QCheckBox>(MSFlexGrid1->viewport(), "chkdone",
                                     {.caption = tr("No"), .accessible = tr("Done")});
    // Without a filled background the text of the cell underneath would show through the box.
    chkdone->setAutoFillBackground(true);
    chkdone->hide();

    Command1 = makeControl<QPushButton>(
        this, "Command1", {.caption = tr("&PRINT"), .tip = tr("To Print the daily schedule report.")});
    cmdpdf = makeControl<QPushButton>(
        this, "cmdpdf",
        {.caption = tr("Save as P&DF"), .tip = tr("Save the daily schedule report as a PDF file.")});

    Label4 = makeHint(this, "Label4", tr(DoneHint));
    Label5 = makeStar(this, "Label5");
    Label9 = makeHint(this, "Label9",
                      tr("You need to enable printing of background colors in your browser for the colors to "
                         "show in print-outs. "
                         "Please tick \"Background graphics\" in your browser's print dialog."));
    Label10 = makeStar(this, "Label10");
}

void frmdailyschedule::layoutControls() {
    // Has to come first, since the column widths it sets are summed up below.
    sizeGrid();
    int gridWidth = 0;
    for (int column = 0; column < GridColumns; ++column)
        if (!MSFlexGrid1->isColumnHidden(column))
            gridWidth += MSFlexGrid1->columnWidth(column);
    // The visible columns, the vertical bar and the frame on both sides, so that no column is cut
    // off.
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
    // Holds the window at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(MSFlexGrid1, Command1);
    setTabOrder(Command1, cmdpdf);
}

void frmdailyschedule::connectSignals() {
    // Leaving comes before entering: leaveCell() reads the box while it still stands for the old
    // cell, and enterCell() then sets it for the new one. In the other order leaveCell() would
    // hide the box just shown. An invalid index has row -1, which isDoneCell() turns down.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                leaveCell(previous.row(), previous.column());
                enterCell(current.row(), current.column());
            });
    // The box would be left behind by a scroll: it follows its cell while the
    // cell is in view, and leaves it otherwise. Placed once the view has
    // settled, as the scroll and the change of cell come in either order.
    auto scrolled = [this] {
        // The dialog is the context object, so a call still waiting when the window is destroyed
        // is dropped.
        QMetaObject::invokeMethod(
            this, [this] { followScroll(); }, Qt::QueuedConnection);
    };
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(MSFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    // clicked, unlike toggled, comes only from the user.
    connect(chkdone, &QCheckBox::clicked, this, &frmdailyschedule::doneClick);
    connect(Command1, &QPushButton::clicked, this, &frmdailyschedule::print);
    connect(cmdpdf, &QPushButton::clicked, this, &frmdailyschedule::savePdf);
    // Lets eventFilter() see the keys before the check box does.
    chkdone->installEventFilter(this);
}

// The documented widths and heights, or what the font needs when it is larger.
void frmdailyschedule::sizeGrid() {
    QFont bold = MSFlexGrid1->font();
    bold.setBold(true);
    for (int column = 0; column < GridColumns; ++column) {
        // Headings has no entry after the notes column, so the test also keeps the index inside
        // the array. The columns beyond get width 0.
        int width =
            column <= NotesColumn ? ColumnWidthFor(bold, Widths[column], headingText(Headings[column])) : 0;
        if (column == TimeColumn) // the widest time shown
            width = ColumnWidthFor(MSFlexGrid1->font(), width, QStringLiteral("00:00 PM"));
        // The extra px(100), 7 pixels, is the distance enterCell() moves the box in from the
        // cell's left edge.
        if (column == DoneColumn)
            width = std::max(width, chkdone->sizeHint().width() + px(100));
        MSFlexGrid1->setColumnWidth(column, width);
    }
    // The key, user and kind columns are for the program only.
    for (int column : {int(KeyColumn), 7, 8, 9})
        MSFlexGrid1->setColumnHidden(column, true);
    // An empty row keeps the style's height; a line's texts wrap onto a second line.
    QHeaderView* rows = MSFlexGrid1->verticalHeader();
    // Read before the default is changed below, so it is still the style's own height. A second
    // run of this method would read the height of a full line instead.
    m_emptyHeight = rows->defaultSectionSize();
    // Lowered so that the header does not force the shorter empty rows up to the style's minimum.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(RowHeightFor(MSFlexGrid1->font(), LineHeight, 2));
    // At least 54 by 35 pixels, and more when the style or font asks for it.
    chkdone->setFixedSize(std::max(px(600) + 14, chkdone->sizeHint().width()),
                          std::max(px(525), chkdone->sizeHint().height()));
}

// Fills the window from the store and can be run again at any time while it is open. The day is
// copied into m_day, so ticking, printing and saving all work on the day shown, even if
// ScheduleDay changes before the next load.
void frmdailyschedule::load() {
    m_day = m_services.state.ScheduleDay;
    const Key user = m_services.state.CurrentUserNo;
    Database& db = m_services.db();

    chkdone->hide();
    // With no row noted, leaveCell() cannot write the old box's state into a row of the new list.
    m_boxRow = -1;

    txtdate->setText(qs(m_day));
    // Days count from 1, with 0 for a date that gives no weekday; day 3 takes the name at index 2.
    const int weekday = WeekdayNumber(m_day);
    txtday->setText(weekday == 0 ? QString()
                                 : qs(LocaleWeekdayNames()[static_cast<std::size_t>(weekday - 1)]));

    m_grid->setLines(GatherDayReminders(db, user, m_day), LayDay(db, user, m_day));

    // Reminder and task rows are of the default height; the heading, the row
    // after each task and the empty rows to the end are set one by one.
    QFont bold = MSFlexGrid1->font();
    bold.setBold(true);
    MSFlexGrid1->setRowHeight(0, RowHeightFor(bold, HeadingHeight, 1));
    // With 3 reminders and 2 tasks this is row 4. The first loop then sets rows 5 and 7, and the
    // second goes from row 8 to row 20. A day without lines starts the second loop at row 1, and
    // one that fills the grid skips it.
    const int firstTask = m_grid->reminders() + 1;
    for (int task = 0; task < m_grid->tasks(); ++task)
        MSFlexGrid1->setRowHeight(firstTask + 2 * task + 1, m_emptyHeight);
    for (int row = firstTask + 2 * m_grid->tasks(); row < StartRows; ++row)
        MSFlexGrid1->setRowHeight(row, m_emptyHeight);
}

void frmdailyschedule::reloadFromStore() {
    // A line is known by its key: the task's number, or the reminder's.
    const ViewPlace place(MSFlexGrid1, Qt::DisplayRole, KeyColumn);
    // The place was noted before this call because the model reset loses the current cell and the
    // scroll position is to be found again by key.
    load();
    place.restore();
}

// Tells whether the box may stand over a cell. The row test is needed because the heading's text
// is not empty either; the text test rules out reminders and empty rows, whose Done cells are
// blank.
bool frmdailyschedule::isDoneCell(int row, int column) const {
    if (row <= 0 || column != DoneColumn)
        return false;
    return !m_grid->text(row, column).isEmpty();
}

// Hides the box first, so moving to any other kind of cell leaves none on screen. On a Done cell
// the box takes over the cell's mark, its position and the focus, so Space ticks the task at once.
void frmdailyschedule::enterCell(int row, int column) {
    chkdone->hide();
    m_boxRow = -1;
    if (!isDoneCell(row, column))
        return;
    // Compared with the untranslated word that the grid holds; only the caption of the box is
    // translated.
    const bool ticked = m_grid->text(row, column) == QStringLiteral("Yes");
    // Setting the box only shows the cell's state; nothing is written.
    chkdone->setChecked(ticked);
    chkdone->setText(ticked ? tr("Yes") : tr("No"));
    // The box is a child of the viewport, so the cell's rectangle is already in the right
    // coordinates. The box goes 7 pixels in from its top left corner.
    const QRect cell = MSFlexGrid1->visualRect(m_grid->index(row, column));
    chkdone->move(cell.topLeft() + QPoint(px(100), px(100)));
    chkdone->show();
    chkdone->raise();
    chkdone->setFocus();
    // From here on leaveCell() accepts the box's state for this row, and followScroll() moves the
    // box instead of setting it up anew.
    m_boxRow = row;
}

// Three cases: a current cell not wholly in view loses the box, a cell back in view without its
// box is entered again, and otherwise the box just moves along. Since leaveCell() sets m_boxRow to
// -1, a cell that scrolls back into view takes the second way.
void frmdailyschedule::followScroll() {
    const QModelIndex current = MSFlexGrid1->currentIndex();
    const int row = current.row();
    const int column = current.column();
    const bool inView =
        current.isValid() && MSFlexGrid1->viewport()->rect().contains(MSFlexGrid1->visualRect(current));
    if (!inView)
        leaveCell(row, column);
    else if (row != m_boxRow)
        enterCell(row, column);
    else
        chkdone->move(MSFlexGrid1->visualRect(current).topLeft() + QPoint(px(100), px(100)));
}

// Only the cell the box was shown over takes its state.
void frmdailyschedule::leaveCell(int row, int column) {
    // Row -1 equals an unset m_boxRow, but isDoneCell() refuses it. Only the grid's text is set
    // here; the store was written when the box was clicked.
    if (row == m_boxRow && isDoneCell(row, column))
        m_grid->setText(row, column, chkdone->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"));
    chkdone->hide();
    m_boxRow = -1;
}

// Runs after Qt has already switched the box. It puts the old mark back, tries the write and shows
// the new mark only once that has succeeded.
void frmdailyschedule::doneClick(bool ticked) {
    chkdone->setText(ticked ? tr("Yes") : tr("No"));
    const int row = MSFlexGrid1->currentIndex().row();
    if (MSFlexGrid1->currentIndex().column() != DoneColumn || row <= 0)
        return;
    const PlacedTask* placed = m_grid->task(row);
    if (placed == nullptr)
        return;
    // Made up before showDone(), which overwrites the done text of this same row.
    const DoneLine line{placed->taskno, placed->taskname, placed->done};
    // The box keeps the stored mark until the write has gone through, so a
    // refused write (database busy or full) leaves box and cell as stored.
    showDone(row, !ticked);
    if (const auto notice =
            SetTaskDone(m_services.db(), m_services.state.CurrentUserNo, line, ticked, m_day)) {
        // The box is hidden and its row forgotten before the message appears, so no change of cell
        // can copy its state into the grid. load() then shows the marks as the store has them.
        chkdone->hide();
        m_boxRow = -1;
        tell(*notice);
        load();
        return;
    }
    showDone(row, ticked);
}

// Keeps box and cell in step. setChecked() does not emit clicked, so doneClick() is not run again.
// The cell must hold exactly "Yes" or "No", as enterCell() compares with that word.
void frmdailyschedule::showDone(int row, bool done) {
    const QString text = done ? QStringLiteral("Yes") : QStringLiteral("No");
    chkdone->setChecked(done);
    chkdone->setText(text);
    m_grid->setText(row, DoneColumn, text);
}

// The report is built from the database for m_day, not from the rows of the grid. Notices go
// through tell().
void frmdailyschedule::print() {
    PrintAndOpen(
        m_services,
        [this](const std::filesystem::path& folder) {
            return PrintDailyReport(m_services.db(), m_services.state.CurrentUserNo, m_day,
                                    ShownReportWords(), folder);
        },
        [this](const Notice& notice) { tell(notice); });
}

void frmdailyschedule::savePdf() {
    // Fetched once, so the page and the heading passed along with it use the same words.
    const ReportWords words = ShownReportWords();
    SaveAsPdf(m_services, DailyReportHtml(m_services.db(), m_services.state.CurrentUserNo, m_day, words),
              PdfFileName("Daily", m_day), words.dailyHeading + " " + m_day);
}

// The table links the fields a notice may name to the widgets of this window.
void frmdailyschedule::tell(const Notice& notice) {
    showNotice<DailyField>(m_services.prompt, notice,
                           {{DailyField::MSFlexGrid1, MSFlexGrid1},
                            {DailyField::chkdone, chkdone},
                            {DailyField::Command1, Command1}});
}

// Over the main window's working area, or the middle of the parent's window.
void frmdailyschedule::centreOverParent() {
    // The size must be final first, because the position is worked out from width() and height().
    adjustSize();
    if (parentWidget() == nullptr)
        return;
    QWidget* over = parentWidget()->window();
    // The search goes through all descendants of the window; when it finds no such area, the whole
    // window is used.
    if (auto* area = over->findChild<QMdiArea*>())
        over = area;
    // A top-level window is moved in screen coordinates. With the centre at 800, 500 and a size of
    // 700 by 600 the corner goes to 450, 200.
    const QPoint centre = over->mapToGlobal(over->rect().center());
    move(centre - QPoint(width() / 2, height() / 2));
}

// Placed once its size is settled, before it first appears.
void frmdailyschedule::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. With m_placed as well, a window the user has moved stays where it was put when it is
    // shown again.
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
            // The grid takes the focus and then the same key. The change of cell runs leaveCell()
            // and enterCell(), which gives the focus back to the box if the new cell is a Done
            // cell. Returning true keeps the check box from handling the key too; other keys, such
            // as Space, still reach it.
            MSFlexGrid1->setFocus();
            QApplication::sendEvent(MSFlexGrid1, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ostrel
