// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmlatetask.hpp"

#include "projects/qtcolourbox.hpp"
#include "schedules/done.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/qtgridmodel.hpp"
#include "schedules/qtprint.hpp"
#include "schedules/qtreportwords.hpp"
#include "schedules/reports.hpp"
#include "schedules/weekgrid.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtlanguage.hpp"
#include "shell/qtpdf.hpp"
#include "shell/qtstorewatch.hpp"
#include "shell/qttext.hpp"
#include "shell/qttheme.hpp"
#include "shell/qtweekdays.hpp"
#include "shell/screennames.hpp"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace ostrel {

namespace {

// Shows the current user's late tasks in a grid and lets each be ticked off through one check box
// laid over the current Done cell. The list comes from latetasks(), which fills the model
// LateRows; cell changes then run leaveCell() and enterCell() to move the box. A click goes
// through doneClick(), which writes to the store and changes the grid only after success. The
// model's done text and the box must stay in step, since each is set from the other. Printing and
// PDF read the database again for the listed day.
constexpr int StartRows = 21;
constexpr int Columns = 6;
constexpr int DoneColumn = 2;
constexpr int HeadingHeight = 27; // 400 twips
constexpr int TaskHeight = 43;    // 650 twips
const QColor Blue(0, 0, 255);

// Marked for translation only; headingText() looks the words up. The first column, the task
// number, has no heading as it is hidden.
const char* const Headings[Columns] = {"",
                                       QT_TRANSLATE_NOOP("ostrel::frmlatetask", "Pro. Color"),
                                       QT_TRANSLATE_NOOP("ostrel::frmlatetask", "Done"),
                                       QT_TRANSLATE_NOOP("ostrel::frmlatetask", "Duration"),
                                       QT_TRANSLATE_NOOP("ostrel::frmlatetask", "Task"),
                                       QT_TRANSLATE_NOOP("ostrel::frmlatetask", "Notes")};

// An empty heading is returned without a lookup in the translations.
QString headingText(const char* heading) {
    return *heading == 0 ? QString() : QCoreApplication::translate("ostrel::frmlatetask", heading);
}
const int Widths[Columns] = {1, 84, 70, 74, 220, 250};

// Run when LateRows is constructed, so the headings are in the language in force at that time.
std::vector<QString> headingTexts() {
    std::vector<QString> texts;
    for (const char* heading : Headings)
        texts.push_back(headingText(heading));
    return texts;
}

} // namespace

// The late tasks as the core listed them; a ticked mark changes the task's
// done text, as the list is not worked out again while the window is open.
class frmlatetask::LateRows : public QtGridModel {
public:
    // One alignment for each of the six columns, in column order. The 1 after them is the project
    // colour's column.
    explicit LateRows(QObject* parent)
        : QtGridModel(headingTexts(),
                      {Qt::AlignLeft, Qt::AlignCenter, Qt::AlignCenter, Qt::AlignCenter,
                       Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter},
                      1, true, StartRows, parent) {}

    // Replaces the whole list inside a model reset, so the view loses its current cell. Colours
    // are worked out here once, not at each painting.
    void setTasks(std::vector<LateTask> tasks) {
        beginResetModel();
        m_tasks = std::move(tasks);
        m_colours.assign(m_tasks.size(), QColor());
        // A project's tasks come one after another and share its colour.
        const std::string* last = nullptr;
        QColor lastColour;
        for (std::size_t i = 0; i < m_tasks.size(); ++i) {
            const std::optional<std::string>& colour = m_tasks[i].colour;
            if (!colour)
                continue;
            // The colour is converted again only when its text differs from the last one. Three
            // tasks in a row with the same text need one conversion, and a task without a colour
            // in between is skipped and leaves the remembered one in place. The order of the tasks
            // affects only the number of conversions, not the result.
            if (last == nullptr || *last != *colour) {
                lastColour = colourFromNumber(PaintedColour(*colour));
                last = &*colour;
            }
            m_colours[i] = lastColour;
        }
        endResetModel();
    }
    int tasks() const { return static_cast<int>(m_tasks.size()); }
    // Gives nothing for the heading, for an empty row or for the row -1 of an invalid index, so
    // doneClick() can pass on whatever row is current. The check is needed because at() makes
    // none.
    std::optional<DoneLine> line(int row) const {
        if (row < 1 || row > tasks())
            return std::nullopt;
        const LateTask& task = at(row);
        return DoneLine{task.taskno, task.taskname, task.done};
    }

protected:
    int lineRows() const override { return tasks(); }
    // Expects a row from 1 to tasks(), as at() does not check it. The colour column has no text
    // and falls to the default.
    QString lineText(int row, int column) const override {
        const LateTask& task = at(row);
        switch (column) {
        case 0:
            return QString::number(task.taskno);
        case DoneColumn:
            return GridText(task.done);
        case 3:
            return GridText(task.duration);
        case 4:
            return GridText(task.taskname);
        case 5:
            return GridText(task.notes);
        default:
            return {};
        }
    }
    QColor lineColour(int row) const override { return m_colours[static_cast<std::size_t>(row - 1)]; }
    // Sets the text in memory only; the store is written by doneClick(). The row must be that of a
    // task.
    bool storeText(int row, int column, const QString& text) override {
        if (column != DoneColumn)
            return false;
        m_tasks[static_cast<std::size_t>(row - 1)].done = toStd(text);
        return true;
    }

private:
    // Row 0 is the heading, so row 1 is the task at index 0.
    const LateTask& at(int row) const { return m_tasks[static_cast<std::size_t>(row - 1)]; }
    std::vector<LateTask> m_tasks;
    // One entry for each task in the order of m_tasks, invalid where the task has no colour.
    std::vector<QColor> m_colours;
};

// The steps depend on each other: layoutControls() measures the controls and runs sizeGrid(),
// which notes the empty-row height that load() needs, and connectSignals() needs the grid's
// selection model.
frmlatetask::frmlatetask(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QString::fromLatin1(screen::LateTasks));
    setWindowTitle(tr("LATE TASKS"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmlatetask::buildControls() {
    Label1 =
        makeHeading(this, "Label1", tr("LATE TASKS"), readableOn(Blue, palette().color(QPalette::Window)));

    txttoday = makeControl<QLineEdit>(this, "txttoday");
    txttoday->setReadOnly(true);
    txttoday->setFixedWidth(110);
    Label2 = makeControl<QLabel>(this, "Label2", {.caption = tr("Today :")});
    Label2->setBuddy(txttoday);
    txtday = makeControl<QLineEdit>(this, "txtday");
    txtday->setReadOnly(true);
    txtday->setFixedWidth(130);
    Label3 = makeControl<QLabel>(this, "Label3", {.caption = tr("Day :")});
    Label3->setBuddy(txtday);

    // One text for both the grid's tip and the label below the grid.
    const QString hint = tr("To edit task's done click in corresponding check-box  of done  column.");
    m_grid = new LateRows(this);
    m_grid->setFlagColumn(DoneColumn);
    MSFlexGrid1 = makeGridView(this, m_grid, "MSFlexGrid1", {.tip = hint, .accessible = tr("Late tasks")});

    // A child of the viewport, so enterCell() can place it with the cell's own rectangle.
    chkdone = makeControl<QCheckBox>(MSFlexGrid1->viewport(), "chkdone",
                                     {.caption = tr("No"), .accessible = tr("Done")});
    // Otherwise the cell's text would show through the box.
    chkdone->setAutoFillBackground(true);
    chkdone->hide();

    Command1 = makeControl<QPushButton>(
        this, "Command1", {.caption = tr("&PRINT"), .tip = tr("To Print the daily schedule report.")});
    Command1->setMinimumSize(110, 30);
    cmdpdf = makeControl<QPushButton>(
        this, "cmdpdf",
        {.caption = tr("Save as P&DF"), .tip = tr("Save the late tasks report as a PDF file.")});
    cmdpdf->setMinimumSize(110, 30);
    Label4 = makeStar(this, "Label4");
    Label5 = makeControl<QLabel>(this, "Label5", {.caption = hint});
    Label9 = makeControl<QLabel>(
        this, "Label9",
        {.caption =
             tr("You need to enable printing of background colors in your browser for print-outs. Tick "
                "\"Background graphics\" in your browser's print dialog.")});
    Label9->setWordWrap(true);
}

void frmlatetask::layoutControls() {
    auto* day = new QHBoxLayout;
    day->setSpacing(8);
    day->addWidget(Label2);
    day->addWidget(txttoday);
    day->addSpacing(24);
    day->addWidget(Label3);
    day->addWidget(txtday);
    day->addStretch(1);
    day->addWidget(Command1);
    day->addWidget(cmdpdf);

    auto* hint = new QHBoxLayout;
    hint->addWidget(Label4, 0, Qt::AlignTop);
    hint->addWidget(Label5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addLayout(day);
    layout->addWidget(MSFlexGrid1, 1);
    layout->addLayout(hint);
    layout->addWidget(Label9);

    setTabOrder(MSFlexGrid1, Command1);
    setTabOrder(Command1, cmdpdf);
    // Wider when the font needs wider columns than the documented ones.
    sizeGrid();
    // Column 0 is hidden and left out of the sum.
    int gridWidth = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->verticalScrollBar()->sizeHint().width();
    for (int column = 1; column < Columns; ++column)
        gridWidth += MSFlexGrid1->columnWidth(column);
    // The 32 are the layout's left and right margins of 16 each. The documented columns come to
    // 698; with 20 for bar and frame that makes 750, and the window stays at 760. It grows only
    // when a larger font widens the columns.
    setFixedSize(std::max(760, gridWidth + 32), 640);
}

void frmlatetask::connectSignals() {
    // The old cell is left first, while the box still holds its mark; enterCell() then sets the
    // box for the new cell.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                leaveCell(previous.row(), previous.column());
                enterCell(current.row(), current.column());
            });
    // A click on the cell that is already current changes no index, so this brings the box back
    // after a scroll has hidden it. On a newly chosen cell it merely sets the same box again.
    connect(MSFlexGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { enterCell(index.row(), index.column()); });
    // The box would stay in place while the rows move beneath it, so a scroll puts it away.
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        const QModelIndex current = MSFlexGrid1->currentIndex();
        leaveCell(current.row(), current.column());
    });
    // Emitted for the user's clicks but not for setChecked(), so setting the box from the grid
    // writes nothing to the store.
    connect(chkdone, &QCheckBox::clicked, this, &frmlatetask::doneClick);
    chkdone->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &frmlatetask::print);
    connect(cmdpdf, &QPushButton::clicked, this, &frmlatetask::savePdf);
}

void frmlatetask::load() {
    latetasks();
}

void frmlatetask::reloadFromStore() {
    // Column 0 holds the task's number.
    const ViewPlace place(MSFlexGrid1, Qt::DisplayRole, 0);
    // The place is noted before this call, since the reset of the model loses the current cell.
    latetasks();
    place.restore();
}

// The documented widths and heights, or what the font needs when it is larger.
void frmlatetask::sizeGrid() {
    QFont bold = MSFlexGrid1->font();
    bold.setBold(true);
    MSFlexGrid1->setColumnHidden(0, true);
    for (int column = 0; column < Columns; ++column) {
        // Headings are measured in bold; the duration column is checked below in the grid's
        // ordinary font too.
        int width = ColumnWidthFor(bold, Widths[column], headingText(Headings[column]));
        if (column == 3) // a duration of up to 99 hours
            width = ColumnWidthFor(MSFlexGrid1->font(), width, QStringLiteral("00:00"));
        // The 14 leave room for the 7 pixels by which enterCell() moves the box in and the same
        // again on the right.
        if (column == DoneColumn)
            width = std::max(width, chkdone->sizeHint().width() + 14);
        MSFlexGrid1->setColumnWidth(column, width);
    }
    // An empty row keeps the style's height; a task's name and notes wrap
    // onto a second line.
    m_emptyHeight = MSFlexGrid1->verticalHeader()->defaultSectionSize();
    // Changed only after the style's height has been noted above, which would otherwise be the
    // height of a task row.
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(RowHeightFor(MSFlexGrid1->font(), TaskHeight, 2));
    // Keeps the header from forcing the shorter empty rows up to the style's minimum.
    MSFlexGrid1->verticalHeader()->setMinimumSectionSize(1);
}

// Lists the tasks afresh, on opening, on a reload and after a refused tick. The day is kept in
// m_today, so the heading, the list and the reports agree even when the window stays open past
// midnight.
void frmlatetask::latetasks() {
    // Comes before the list is replaced: leaveCell() ignores a hidden box, so an old mark cannot
    // end up on a row of the new list.
    hideDoneBox();
    m_today = m_services.clock.today();
    txttoday->setText(qs(m_today));
    // Days count from 1, and 0 means that the date gives no weekday, which leaves the field empty.
    const int weekday = WeekdayNumber(m_today);
    txtday->setText(weekday == 0 ? QString() : qs(LocaleWeekdayNames()[weekday - 1]));

    // The qualified name is needed, as the plain one would find this method instead of the free
    // function.
    m_grid->setTasks(ostrel::latetasks(m_services.db(), m_services.state.CurrentUserNo, m_today));

    // Every task row is of the default height; the heading and the empty
    // rows, at most 21 of them, are set one by one.
    QFont bold = MSFlexGrid1->font();
    bold.setBold(true);
    MSFlexGrid1->setRowHeight(0, RowHeightFor(bold, HeadingHeight, 1));
    // With 3 tasks this sets rows 4 to 20; with 20 or more there is no empty row left to set.
    for (int row = m_grid->tasks() + 1; row < StartRows; ++row)
        MSFlexGrid1->setRowHeight(row, m_emptyHeight);
}

void frmlatetask::hideDoneBox() {
    // Hiding the focused box would pass the focus on, and the grid would take
    // that as a move to the next cell.
    if (chkdone->hasFocus())
        MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    chkdone->hide();
}

// Puts the box over a Done cell with the mark the grid holds, and merely hides it for any other
// cell.
void frmlatetask::enterCell(int row, int column) {
    hideDoneBox();
    if (row < 1 || column != DoneColumn)
        return;
    const QString text = m_grid->text(row, column);
    // Rows below the last task are blank and get no box.
    if (text.isEmpty())
        return;
    // The grid holds the untranslated word; only the caption is translated.
    const bool done = text == QLatin1String("Yes");
    chkdone->setChecked(done);
    chkdone->setText(done ? tr("Yes") : tr("No"));
    const QRect rect = MSFlexGrid1->visualRect(m_grid->index(row, column));
    chkdone->move(rect.topLeft() + QPoint(7, 7));
    // Keeps the box inside the row: a row of 43 pixels allows a height of 33, which after the
    // offset of 7 leaves 3 below.
    chkdone->resize(chkdone->sizeHint().width(), std::min(chkdone->sizeHint().height(), rect.height() - 10));
    chkdone->show();
    chkdone->raise();
    chkdone->setFocus(Qt::OtherFocusReason);
}

// Copies the mark back to the grid only while the box is visible. Once hidden, it may still hold
// the state of a cell left earlier.
void frmlatetask::leaveCell(int row, int column) {
    if (row >= 1 && column == DoneColumn && !m_grid->text(row, column).isEmpty() && chkdone->isVisible())
        m_grid->setText(row, column, chkdone->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"));
    hideDoneBox();
}

// Qt has already switched the box when this runs. The old mark is put back for the duration of the
// write, and the new one is shown only when no notice comes back.
void frmlatetask::doneClick(bool ticked) {
    const QModelIndex current = MSFlexGrid1->currentIndex();
    const int row = current.row();
    if (current.column() != DoneColumn || row < 1)
        return;
    const std::optional<DoneLine> line = m_grid->line(row);
    if (!line)
        return;
    // The box keeps the stored mark until the write has gone through, so a
    // refused write (database busy or full) leaves box and cell as stored.
    showDone(row, !ticked);
    // The done date is the day of the click, which may be later than the list's day.
    if (const auto notice = SetTaskDone(m_services.db(), m_services.state.CurrentUserNo, *line, ticked,
                                        m_services.clock.today())) {
        m_services.prompt.show(*notice);
        // Reads the list again, so that the grid shows what the store now holds.
        latetasks();
        return;
    }
    showDone(row, ticked);
}

// The cell too, so that a click back into it finds the mark just stored.
void frmlatetask::showDone(int row, bool done) {
    // Must stay the untranslated words, because enterCell() compares the cell with "Yes".
    const QString text = done ? QStringLiteral("Yes") : QStringLiteral("No");
    chkdone->setChecked(done);
    chkdone->setText(text);
    m_grid->setText(row, DoneColumn, text);
}

void frmlatetask::print() {
    // Two dates are passed, the day the list was made for and the clock's day now; they differ
    // when the window has been open past midnight. The report is made from the database, not from
    // the grid.
    PrintAndOpen(m_services, [this](const std::filesystem::path& folder) {
        return PrintLateTasksReport(m_services.db(), m_services.state.CurrentUserNo, m_today,
                                    m_services.clock.today(), ShownReportWords(), folder);
    });
}

void frmlatetask::savePdf() {
    // Fetched once, so that the page and the heading passed with it use the same words.
    const ReportWords words = ShownReportWords();
    SaveAsPdf(m_services,
              LateTasksReportHtml(m_services.db(), m_services.state.CurrentUserNo, m_today,
                                  m_services.clock.today(), words),
              PdfFileName("LateTasks", m_today), words.lateHeading + " " + m_today);
}

bool frmlatetask::eventFilter(QObject* watched, QEvent* event) {
    // The arrow keys go on moving through the grid while the box has the focus.
    if (watched == chkdone && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            // The grid gets the focus and then the same key, so the move runs leaveCell() and
            // enterCell() as usual. Returning true stops the check box from handling the key as
            // well. Other keys, Space among them, stay with the box.
            MSFlexGrid1->setFocus(Qt::OtherFocusReason);
            QCoreApplication::sendEvent(MSFlexGrid1, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ostrel
