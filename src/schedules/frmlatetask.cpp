// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmlatetask.hpp"

#include "projects/qtcolourbox.hpp"
#include "schedules/done.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/reports.hpp"
#include "schedules/weekgrid.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtpdf.hpp"
#include "shell/qtweekdays.hpp"
#include "shell/screennames.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrel {

namespace {

constexpr int StartRows = 21;
constexpr int DoneColumn = 2;
constexpr int HeadingHeight = 27; // 400 twips
constexpr int TaskHeight = 43;    // 650 twips
const QColor Blue(0, 0, 255);

QTableWidgetItem* cell(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
    }
    return item;
}

// Text copied into the grid loses its leading blanks.
QString shown(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? QString() : QString::fromStdString(text.substr(first));
}

// The wait pointer while a step runs.
struct WaitPointer {
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace

frmlatetask::frmlatetask(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QString::fromLatin1(screen::LateTasks));
    setWindowTitle(QStringLiteral("LATE TASKS"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmlatetask::buildControls() {
    Label1 = makeHeading(this, "Label1", QStringLiteral("LATE TASKS"), Blue);

    txttoday = makeControl<QLineEdit>(this, "txttoday");
    txttoday->setReadOnly(true);
    txttoday->setFixedWidth(110);
    Label2 = makeControl<QLabel>(this, "Label2", {.caption = "Today :"});
    Label2->setBuddy(txttoday);
    txtday = makeControl<QLineEdit>(this, "txtday");
    txtday->setReadOnly(true);
    txtday->setFixedWidth(130);
    Label3 = makeControl<QLabel>(this, "Label3", {.caption = "Day :"});
    Label3->setBuddy(txtday);

    const char* hint = "To edit task's done click in corresponding check-box  of done  column.";
    MSFlexGrid1 = makeControl<QTableWidget>(this, "MSFlexGrid1", {.tip = hint, .accessible = "Late tasks"});
    MSFlexGrid1->setColumnCount(6);
    MSFlexGrid1->horizontalHeader()->setVisible(false);
    MSFlexGrid1->verticalHeader()->setVisible(false);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setWordWrap(true);

    chkdone =
        makeControl<QCheckBox>(MSFlexGrid1->viewport(), "chkdone", {.caption = "No", .accessible = "Done"});
    chkdone->setAutoFillBackground(true);
    chkdone->hide();

    Command1 = makeControl<QPushButton>(this, "Command1",
                                        {.caption = "&PRINT", .tip = "To Print the daily schedule report."});
    Command1->setMinimumSize(110, 30);
    cmdpdf = makeControl<QPushButton>(
        this, "cmdpdf", {.caption = "Save as P&DF", .tip = "Save the late tasks report as a PDF file."});
    cmdpdf->setMinimumSize(110, 30);
    Label4 = makeStar(this, "Label4");
    Label5 = makeControl<QLabel>(this, "Label5", {.caption = hint});
    Label9 = makeControl<QLabel>(
        this, "Label9",
        {.caption = "You need to enable printing of background colors in your browser for print-outs. Tick "
                    "\"Background graphics\" in your browser's print dialog."});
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
    setFixedSize(760, 640);
}

void frmlatetask::connectSignals() {
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow, int previousColumn) {
                leaveCell(previousRow, previousColumn);
                enterCell(row, column);
            });
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this,
            [this](int row, int column) { enterCell(row, column); });
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { leaveCell(MSFlexGrid1->currentRow(), MSFlexGrid1->currentColumn()); });
    connect(chkdone, &QCheckBox::clicked, this, &frmlatetask::doneClick);
    chkdone->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &frmlatetask::print);
    connect(cmdpdf, &QPushButton::clicked, this, &frmlatetask::savePdf);
}

void frmlatetask::load() {
    latetasks();
}

void frmlatetask::gridrefresh() {
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setRowCount(StartRows);
    MSFlexGrid1->setColumnHidden(0, true);
    const int widths[] = {1, 84, 70, 74, 220, 250};
    const Qt::Alignment alignments[] = {Qt::AlignLeft,
                                        Qt::AlignCenter,
                                        Qt::AlignCenter,
                                        Qt::AlignCenter,
                                        Qt::AlignLeft | Qt::AlignVCenter,
                                        Qt::AlignLeft | Qt::AlignVCenter};
    const char* headings[] = {"", "Pro. Color", "Done", "Duration", "Task", "Notes"};
    for (int column = 0; column < 6; ++column) {
        MSFlexGrid1->setColumnWidth(column, widths[column]);
        QTableWidgetItem* heading = cell(MSFlexGrid1, 0, column);
        heading->setText(QString::fromLatin1(headings[column]));
        heading->setTextAlignment(Qt::AlignCenter);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    MSFlexGrid1->setRowHeight(0, HeadingHeight);
    for (int row = 1; row < StartRows; ++row)
        for (int column = 0; column < 6; ++column)
            cell(MSFlexGrid1, row, column)->setTextAlignment(alignments[column]);
}

void frmlatetask::latetasks() {
    hideDoneBox();
    m_today = m_services.clock.today();
    txttoday->setText(QString::fromStdString(m_today));
    const int weekday = WeekdayNumber(m_today);
    txtday->setText(weekday == 0 ? QString() : QString::fromStdString(LocaleWeekdayNames()[weekday - 1]));
    gridrefresh();

    const Qt::Alignment alignments[] = {Qt::AlignLeft,
                                        Qt::AlignCenter,
                                        Qt::AlignCenter,
                                        Qt::AlignCenter,
                                        Qt::AlignLeft | Qt::AlignVCenter,
                                        Qt::AlignLeft | Qt::AlignVCenter};
    const std::vector<LateTask> late =
        ostrel::latetasks(m_services.db(), m_services.state.CurrentUserNo, m_today);
    // A long list gets its rows at once, each new cell complete before it
    // goes in, and, as every row below the heading then holds a task, one
    // height for all: row by row the grid would work out every row's place
    // again for each change.
    const int rows = static_cast<int>(late.size()) + 1;
    const bool allTasks = rows > MSFlexGrid1->rowCount();
    if (allTasks) {
        MSFlexGrid1->verticalHeader()->setDefaultSectionSize(TaskHeight);
        MSFlexGrid1->setRowCount(rows);
        MSFlexGrid1->setRowHeight(0, HeadingHeight);
    }
    int row = 1;
    m_lines.clear();
    for (const LateTask& task : late) {
        m_lines[row] = DoneLine{task.taskno, task.taskname, task.done};
        const QString texts[] = {
            QString::number(task.taskno), QString(),        shown(task.done), shown(task.duration),
            shown(task.taskname),         shown(task.notes)};
        for (int column = 0; column < 6; ++column) {
            QTableWidgetItem* item = MSFlexGrid1->item(row, column);
            const bool fresh = item == nullptr;
            if (fresh) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            item->setText(texts[column]);
            item->setTextAlignment(alignments[column]);
            if (column == 1 && task.colour)
                item->setBackground(colourFromNumber(PaintedColour(*task.colour)));
            if (fresh)
                MSFlexGrid1->setItem(row, column, item);
        }
        if (!allTasks)
            MSFlexGrid1->setRowHeight(row, TaskHeight);
        ++row;
    }
}

void frmlatetask::hideDoneBox() {
    // Hiding the focused box would pass the focus on, and the grid would take
    // that as a move to the next cell.
    if (chkdone->hasFocus())
        MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    chkdone->hide();
}

void frmlatetask::enterCell(int row, int column) {
    hideDoneBox();
    if (row < 1 || column != DoneColumn)
        return;
    const QTableWidgetItem* item = MSFlexGrid1->item(row, column);
    if (item == nullptr || item->text().isEmpty())
        return;
    const bool done = item->text() == QLatin1String("Yes");
    chkdone->setChecked(done);
    chkdone->setText(done ? QStringLiteral("Yes") : QStringLiteral("No"));
    const QRect rect = MSFlexGrid1->visualItemRect(item);
    chkdone->move(rect.topLeft() + QPoint(7, 7));
    chkdone->resize(chkdone->sizeHint().width(), std::min(chkdone->sizeHint().height(), rect.height() - 10));
    chkdone->show();
    chkdone->raise();
    chkdone->setFocus(Qt::OtherFocusReason);
}

void frmlatetask::leaveCell(int row, int column) {
    if (row >= 1 && column == DoneColumn) {
        QTableWidgetItem* item = MSFlexGrid1->item(row, column);
        if (item != nullptr && !item->text().isEmpty() && chkdone->isVisible())
            item->setText(chkdone->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
    hideDoneBox();
}

void frmlatetask::doneClick(bool ticked) {
    const int row = MSFlexGrid1->currentRow();
    if (MSFlexGrid1->currentColumn() != DoneColumn || row < 1)
        return;
    const auto line = m_lines.find(row);
    if (line == m_lines.end())
        return;
    // The box keeps the stored mark until the write has gone through, so a
    // refused write (database busy or full) leaves box and cell as stored.
    showDone(row, !ticked);
    // The done date is the day of the click, which may be later than the list's day.
    if (const auto notice = SetTaskDone(m_services.db(), m_services.state.CurrentUserNo, line->second, ticked,
                                        m_services.clock.today())) {
        m_services.prompt.show(*notice);
        latetasks();
        return;
    }
    line->second.done = ticked ? "Yes" : "No";
    showDone(row, ticked);
}

// The cell too, so that a click back into it finds the mark just stored.
void frmlatetask::showDone(int row, bool done) {
    const QString text = done ? QStringLiteral("Yes") : QStringLiteral("No");
    chkdone->setChecked(done);
    chkdone->setText(text);
    cell(MSFlexGrid1, row, DoneColumn)->setText(text);
}

void frmlatetask::print() {
    const std::filesystem::path folder = m_services.session.file().parent_path();
    std::optional<Notice> notice;
    {
        WaitPointer wait;
        notice = PrintLateTasksReport(m_services.db(), m_services.state.CurrentUserNo, m_today,
                                      m_services.clock.today(), LocaleWeekdayNames(), folder);
    }
    if (notice) {
        m_services.prompt.show(*notice);
        return;
    }
    const std::filesystem::path page = folder / ReportFileName;
    if (!m_services.launcher.openFile(page))
        m_services.prompt.show(ReportNotOpened(page));
}

void frmlatetask::savePdf() {
    SaveAsPdf(m_services,
              LateTasksReportHtml(m_services.db(), m_services.state.CurrentUserNo, m_today,
                                  m_services.clock.today(), LocaleWeekdayNames()),
              PdfFileName("LateTasks", m_today), "Late Tasks " + m_today);
}

bool frmlatetask::eventFilter(QObject* watched, QEvent* event) {
    // The arrow keys go on moving through the grid while the box has the focus.
    if (watched == chkdone && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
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
