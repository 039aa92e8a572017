// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmschedule.hpp"

#include "projects/qtcolourbox.hpp"
#include "schedules/qtprint.hpp"
#include "schedules/qtreportwords.hpp"
#include "schedules/reports.hpp"
#include "schedules/weekgrid.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtfit.hpp"
#include "shell/qtpdf.hpp"
#include "shell/qtstorewatch.hpp"
#include "shell/qttheme.hpp"
#include "shell/qtwaitcursor.hpp"
#include "shell/qtweekdays.hpp"
#include "shell/screennames.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace ostrel {

namespace {

// Shows one week as a grid of hours by weekdays, with two legends that explain the colours of
// activities and projects. chooseWeek turns the date, or the week number and year, into a
// WeekChoice; showWeek keeps its dates in m_week and draws what PaintWeek makes of them. m_week
// lets reloadFromStore read the same week again, while m_shown keeps the last drawn grid so that a
// theme change needs no reading. Printing and the PDF ask chooseWeek afresh, so they follow the
// boxes and not the grid. A day is opened by leaving its date in the shared state.
const QString DateFormat = QStringLiteral("yyyy/MM/dd");
// Row 0 holds the dates, row 1 the weekday names, and the hours start at row 2. The last hour
// lands on row WeekHours + 1, which must stay below this count, because a QTableWidget takes no
// item outside its rows.
constexpr int Rows = 27;
constexpr int TimeWidth = 72; // 800 twips, widened for "11:00 AM" in a bold font
constexpr int DayWidth = 92;  // 1100 twips, widened for a bold date
constexpr int RowHeight = 22; // 300 twips, and the same for the hours
constexpr int SignWidth = 44;
// The widest texts of the columns; a larger font widens them.
const QString WidestDate = QStringLiteral("2026/12/17");
const QColor Blue(0, 0, 255);

// Returns the item at a place and makes it when there is none, as after clearContents, which
// deletes the items. The grid owns the new item once it is set. The flags leave out selecting and
// editing. Row and column must lie inside the grid.
QTableWidgetItem* cell(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, column, item);
    }
    return item;
}

// Changes a copy of the item's font and sets it back, since an item gives out its font by value.
void setBold(QTableWidgetItem* item) {
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
}

// Builds a table for a legend: a fixed narrow column for the colour and a stretched one for the
// name. The rows come later, from drawWeek.
QTableWidget* makeLegend(QWidget* parent, const char* name, const QString& heading,
                         const QString& accessible) {
    auto* legend = makeControl<QTableWidget>(parent, name, {.accessible = accessible});
    legend->setColumnCount(2);
    // A free function has no tr() of its own, so the class is named as the context to have "Sign"
    // looked up among the texts of the window.
    legend->setHorizontalHeaderLabels({QCoreApplication::translate("ostrel::frmschedule", "Sign"), heading});
    legend->verticalHeader()->setVisible(false);
    legend->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    legend->horizontalHeader()->setStretchLastSection(true);
    legend->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // SignWidth is the least width; a longer translated heading widens the column instead of being
    // cut off.
    legend->setColumnWidth(0, std::max(SignWidth, headerWidthFor(legend->horizontalHeader(),
                                                                 legend->horizontalHeaderItem(0)->text())));
    legend->setEditTriggers(QAbstractItemView::NoEditTriggers);
    legend->setSelectionMode(QAbstractItemView::NoSelection);
    legend->setFixedWidth(300);
    return legend;
}

} // namespace

// The order is fixed: the layout and the signals need the controls, and load needs the column
// widths and row height that layoutControls has measured as well as the connected signals.
frmschedule::frmschedule(Services& services, Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_services(services), m_navigator(navigator) {
    setObjectName(QString::fromLatin1(screen::Schedule));
    setWindowTitle(tr("SCHEDULE"));
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmschedule::buildControls() {
    Label1 = makeHeading(this, "Label1", tr("SCHEDULE"), Blue);

    optsingle = makeControl<QRadioButton>(this, "optsingle",
                                          {.caption = tr("Single"), .tip = tr("Single time frames")});
    optweekly = makeControl<QRadioButton>(this, "optweekly",
                                          {.caption = tr("Weekly"), .tip = tr("Recurrent time frames")});
    auto* options = new QButtonGroup(this);
    options->addButton(optsingle);
    options->addButton(optweekly);

    MaskEdBox1 = makeControl<QDateEdit>(this, "MaskEdBox1", {.tip = tr("Select date.")});
    MaskEdBox1->setDisplayFormat(DateFormat);
    MaskEdBox1->setCalendarPopup(true);
    Label5 = makeControl<QLabel>(this, "Label5", {.caption = tr("Date")});
    Label5->setBuddy(MaskEdBox1);

    txtweekno = makeControl<QLineEdit>(this, "txtweekno", {.tip = tr("Week no.")});
    txtweekno->setMaxLength(2);
    fitLineEdit(txtweekno, 40, QStringLiteral("88"));
    Label4 = makeControl<QLabel>(this, "Label4", {.caption = tr("Week No.")});
    Label4->setBuddy(txtweekno);

    MaskEdBox2 = makeControl<QLineEdit>(this, "MaskEdBox2", {.tip = tr("Year.")});
    // Each 0 in the mask allows a digit but does not demand one, so the year can be left short or
    // blank; the gaps show as "_".
    MaskEdBox2->setInputMask(QStringLiteral("0000;_"));
    fitLineEdit(MaskEdBox2, 60, QStringLiteral("8888"));
    Label7 = makeControl<QLabel>(this, "Label7", {.caption = tr("Year")});
    Label7->setBuddy(MaskEdBox2);

    Command2 = makeControl<QPushButton>(this, "Command2",
                                        {.caption = tr("&OK"), .tip = tr("View corresponding week")});
    Command4 = makeControl<QPushButton>(this, "Command4",
                                        {.caption = tr("&PRINT"), .tip = tr("Print selected week")});
    cmdpdf = makeControl<QPushButton>(
        this, "cmdpdf", {.caption = tr("Save as P&DF"), .tip = tr("Save the selected week as a PDF file.")});
    cmdpdf->setMinimumSize(110, 30);
    cmdreminder = makeControl<QPushButton>(
        this, "cmdreminder", {.caption = tr("&REMINDER"), .tip = tr("Add Reminders to your schedule.")});
    cmdhome =
        makeControl<QPushButton>(this, "cmdhome", {.caption = tr("&HOME"), .tip = tr("User Home Page.")});

    txtyear = makeControl<QLineEdit>(this, "txtyear");
    txtyear->setReadOnly(true);
    txtyear->setAlignment(Qt::AlignCenter);
    fitLineEdit(txtyear, 70, QStringLiteral("8888"));
    keepReadable(txtyear, QPalette::Text, Blue, QPalette::Base);
    Label8 = makeControl<QLabel>(this, "Label8", {.caption = tr("Year :")});
    Label8->setBuddy(txtyear);
    txtweek = makeControl<QLineEdit>(this, "txtweek");
    txtweek->setReadOnly(true);
    txtweek->setAlignment(Qt::AlignCenter);
    fitLineEdit(txtweek, 50, QStringLiteral("88"));
    Label6 = makeControl<QLabel>(this, "Label6", {.caption = tr("Week No. :")});
    Label6->setBuddy(txtweek);

    MSFlexGrid1 =
        makeControl<QTableWidget>(this, "MSFlexGrid1",
                                  {.tip = tr("Double click on column to view corresponding day's schedule."),
                                   .accessible = tr("Week")});
    MSFlexGrid1->setColumnCount(8);
    MSFlexGrid1->horizontalHeader()->setVisible(false);
    MSFlexGrid1->verticalHeader()->setVisible(false);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The painted cells are the point: no selection colour over them.
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid and the two number boxes below share one eventFilter, which tells them apart by the
    // watched object.
    MSFlexGrid1->installEventFilter(this);

    MSFlexGrid2 = makeLegend(this, "MSFlexGrid2", tr("Activity Name"), tr("Activities"));
    Label2 = makeControl<QLabel>(this, "Label2", {.caption = tr("Activities")});
    Label2->setBuddy(MSFlexGrid2);
    MSFlexGrid3 = makeLegend(this, "MSFlexGrid3", tr("Project Name"), tr("Projects"));
    Label3 = makeControl<QLabel>(this, "Label3", {.caption = tr("Projects")});
    Label3->setBuddy(MSFlexGrid3);

    Label9 = makeStar(this, "Label9");
    Label10 = makeControl<QLabel>(
        this, "Label10",
        {.caption = tr("You need to enable printing of background colors in your browser for the colors to "
                       "show in print-outs. "
                       "Please tick \"Background graphics\" in your browser's print dialog.")});
    Label10->setWordWrap(true);

    for (QLineEdit* box : {txtweekno, MaskEdBox2})
        box->installEventFilter(this);
}

void frmschedule::layoutControls() {
    auto* choose = new QGridLayout;
    choose->setHorizontalSpacing(10);
    choose->setVerticalSpacing(8);
    choose->addWidget(optsingle, 0, 0);
    choose->addWidget(Label5, 0, 1, Qt::AlignRight);
    choose->addWidget(MaskEdBox1, 0, 2);
    choose->addWidget(optweekly, 1, 0);
    choose->addWidget(Label4, 1, 1, Qt::AlignRight);
    choose->addWidget(txtweekno, 1, 2, Qt::AlignLeft);
    choose->addWidget(Label7, 1, 3, Qt::AlignRight);
    choose->addWidget(MaskEdBox2, 1, 4);
    choose->addWidget(Command2, 0, 5);
    choose->addWidget(Command4, 1, 5);
    choose->addWidget(cmdpdf, 1, 6);
    choose->setColumnMinimumWidth(5, 110);

    auto* shown = new QHBoxLayout;
    shown->setSpacing(8);
    shown->addWidget(Label8);
    shown->addWidget(txtyear);
    shown->addSpacing(20);
    shown->addWidget(Label6);
    shown->addWidget(txtweek);
    shown->addStretch(1);

    auto* navigate = new QVBoxLayout;
    navigate->addWidget(cmdreminder);
    navigate->addWidget(cmdhome);
    for (QPushButton* button : {Command2, Command4, cmdreminder, cmdhome})
        button->setMinimumSize(110, 30);

    auto* top = new QHBoxLayout;
    top->addWidget(Label1, 0, Qt::AlignTop);
    top->addSpacing(30);
    top->addLayout(choose);
    top->addStretch(1);
    top->addLayout(navigate);

    auto* legends = new QVBoxLayout;
    legends->setSpacing(6);
    legends->addWidget(Label2);
    legends->addWidget(MSFlexGrid2, 1);
    legends->addSpacing(12);
    legends->addWidget(Label3);
    legends->addWidget(MSFlexGrid3, 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(20);
    middle->addWidget(MSFlexGrid1, 0, Qt::AlignTop);
    middle->addLayout(legends);

    auto* hint = new QHBoxLayout;
    hint->addWidget(Label9, 0, Qt::AlignTop);
    hint->addWidget(Label10, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addLayout(shown);
    layout->addLayout(middle, 1);
    layout->addLayout(hint);

    // The measuring has to come first: the fixed size below is worked out from m_timeWidth,
    // m_dayWidth and m_rowHeight.
    measureGrid();
    // The scroll bars are off, so the grid must be large enough for its whole content. With the
    // least sizes that is 72 + 7 * 92 = 716 wide and 27 * 22 = 594 high, plus the frame on both
    // sides.
    const int gridWidth = m_timeWidth + 7 * m_dayWidth + 2 * MSFlexGrid1->frameWidth();
    MSFlexGrid1->setFixedSize(gridWidth, Rows * m_rowHeight + 2 * MSFlexGrid1->frameWidth());

    const QList<QWidget*> tabs = {optsingle, MaskEdBox1,  optweekly, txtweekno,   MaskEdBox2,  Command2,
                                  Command4,  cmdreminder, cmdhome,   MSFlexGrid1, MSFlexGrid2, MSFlexGrid3};
    for (int i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);
    // setTabOrder moves its second widget directly behind the first, so this puts cmdpdf between
    // Command4 and cmdreminder in the chain built above.
    setTabOrder(Command4, cmdpdf);
    setFixedSize(1140, 820);
    applyThemeColours();
}

// Finds the sizes the grid needs in the present font and language. The width reached so far goes
// into each next measurement, so the hour labels and weekday names are taken into account one
// after another.
void frmschedule::measureGrid() {
    QStringList hours = {tr("Time")};
    for (int hour = 0; hour < WeekHours; ++hour)
        hours << QString::fromStdString(HourLabel(hour));
    m_timeWidth = TimeWidth;
    for (const QString& hour : hours)
        m_timeWidth = columnWidthFor(MSFlexGrid1, m_timeWidth, hour, true);
    m_dayWidth = columnWidthFor(MSFlexGrid1, DayWidth, WidestDate, true);
    for (const std::string& name : LocaleWeekdayNames())
        m_dayWidth = columnWidthFor(MSFlexGrid1, m_dayWidth, QString::fromStdString(name));
    QFont bold = MSFlexGrid1->font();
    bold.setBold(true);
    // The dates are drawn bold, so the bold font has a say in the height. If it is 18 high, it
    // asks for 18 + 6 = 24 and wins over a plain row of 22.
    m_rowHeight = std::max(rowHeightFor(MSFlexGrid1, RowHeight), QFontMetrics(bold).height() + 6);
}

void frmschedule::applyThemeColours() {
    // The brushes are stored in the items and do not follow the palette, so the week is drawn
    // again from the kept grid without reading the store. m_shown is still null when
    // layoutControls calls this, before load has drawn a week.
    if (m_shown)
        drawWeek(*m_shown);
}

void frmschedule::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        applyThemeColours();
    QWidget::changeEvent(event);
}

void frmschedule::connectSignals() {
    // Switching the option makes both buttons send toggled, one with true and one with false. The
    // test on the value lets just the newly chosen one run optionClick.
    connect(optsingle, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionClick();
    });
    connect(optweekly, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionClick();
    });
    connect(Command2, &QPushButton::clicked, this, &frmschedule::showWeek);
    connect(Command4, &QPushButton::clicked, this, &frmschedule::printWeek);
    connect(cmdpdf, &QPushButton::clicked, this, &frmschedule::savePdf);
    connect(cmdreminder, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly(screen::Reminder); });
    connect(cmdhome, &QPushButton::clicked, this, [this] {
        // Set before the switch, so the value is already in place when the home page is brought
        // up.
        m_services.state.HomeOptionKind = 0;
        m_navigator.ShowOnly(screen::UserHome);
    });
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this,
            [this](int, int column) { openDay(column); });
}

void frmschedule::load() {
    resetGrids();
    // The clock's day must be written like DateFormat. A text that does not fit gives an invalid
    // date, which QDateEdit ignores.
    MaskEdBox1->setDate(QDate::fromString(QString::fromStdString(m_services.clock.today()), DateFormat));
    // Checking the button already runs optionClick through toggled; the direct call that follows
    // does no harm, because it merely sets the same enabled states again.
    optsingle->setChecked(true);
    optionClick();
    // Open on the week of today rather than on an empty grid.
    showWeek();
}

// Enables the boxes that belong to the chosen option and disables the others; their contents stay,
// so switching back loses nothing.
void frmschedule::optionClick() {
    const bool byDate = optsingle->isChecked();
    MaskEdBox1->setEnabled(byDate);
    txtweekno->setEnabled(!byDate);
    MaskEdBox2->setEnabled(!byDate);
}

// Reads the boxes into a WeekChoiceInput, lets ChooseWeek decide and writes its corrections back
// to the boxes. It returns false once a notice has been told, and the callers then stop. The boxes
// are changed before the notice is looked at, so a refused choice can change them too.
bool frmschedule::chooseWeek(bool forPrint, WeekChoice& choice) {
    WeekChoiceInput input;
    input.mode = optsingle->isChecked() ? WeekChoiceMode::ByDate : WeekChoiceMode::ByNumber;
    input.date = MaskEdBox1->date().toString(DateFormat).toStdString();
    input.weekText = txtweekno->text().toStdString();
    // displayText keeps the mask's blanks where text() would drop them: an untouched year arrives
    // as "____" and a half typed one as "20__".
    input.yearText = MaskEdBox2->displayText().toStdString();
    // The year is the first four characters of the clock's day: "2026/12/17" gives "2026".
    input.currentYear = m_services.clock.today().substr(0, 4);
    choice = ChooseWeek(input, forPrint);

    // A missing value leaves the box as it is, while an empty string would clear it.
    auto apply = [](QLineEdit* box, const std::optional<std::string>& text) {
        if (text)
            box->setText(QString::fromStdString(*text));
    };
    apply(txtweek, choice.txtweek);
    apply(txtyear, choice.txtyear);
    apply(txtweekno, choice.txtweekno);
    if (choice.yearBox)
        MaskEdBox2->clear();
    if (choice.notice) {
        tell(*choice.notice);
        return false;
    }
    return true;
}

void frmschedule::showWeek() {
    WeekChoice choice;
    if (!chooseWeek(false, choice))
        return;
    // Made after the choice, so that a notice from chooseWeek is not shown under the wait pointer.
    WaitCursor wait;
    // The next line dereferences the dates, so a true result from chooseWeek for viewing must come
    // with them. The copy in m_week is what reloadFromStore paints later.
    m_week = choice.dates;
    drawWeek(PaintWeek(m_services.db(), m_services.state.CurrentUserNo, *choice.dates));
}

void frmschedule::reloadFromStore() {
    // Until a week has been shown there is nothing to repaint. Afterwards it is the shown week
    // that is read again, even if other values have been typed into the boxes since.
    if (!m_week)
        return;
    // The places are noted before drawWeek and put back after it, because resetGrids cuts the
    // legends to no rows and deletes the grid's items, which would lose them.
    const ViewPlace week(MSFlexGrid1);
    const ViewPlace activities(MSFlexGrid2);
    const ViewPlace projects(MSFlexGrid3);
    drawWeek(PaintWeek(m_services.db(), m_services.state.CurrentUserNo, *m_week));
    for (const ViewPlace* place : {&week, &activities, &projects})
        place->restore();
}

void frmschedule::printWeek() {
    WeekChoice choice;
    if (!chooseWeek(true, choice))
        return;
    // The first callback refers to the local choice, so PrintAndOpen has to run it before it
    // returns. The report is made from the year and week number, not from the dates the grid uses.
    PrintAndOpen(
        m_services,
        [&](const std::filesystem::path& folder) {
            return PrintWeeklyReport(m_services.db(), m_services.state.CurrentUserNo, choice.year,
                                     choice.week, ShownReportWords(), folder);
        },
        [this](const Notice& notice) { tell(notice); });
}

void frmschedule::savePdf() {
    WeekChoice choice;
    if (!chooseWeek(true, choice))
        return;
    const std::string week = std::to_string(choice.week);
    const ReportWords words = ShownReportWords();
    // The file name pads the week to two digits and the title does not: week 7 of 2026 gives
    // "2026-07" for the name and "7" for the title, week 12 gives "2026-12" and "12". The padding
    // keeps files in week order when sorted by name.
    SaveAsPdf(
        m_services,
        WeeklyReportHtml(m_services.db(), m_services.state.CurrentUserNo, choice.year, choice.week, words),
        PdfFileName("Weekly", choice.year + "-" + (choice.week < 10 ? "0" : "") + week),
        FillPlaces(words.weeklyPdfTitle, {words.weeklyHeading, choice.year, week}));
}

void frmschedule::tell(const Notice& notice) {
    // Links the notice's field value to the widget it stands for; the year box is the one field
    // listed here.
    showNotice<ScheduleField>(m_services.prompt, notice, {{ScheduleField::MaskEdBox2, MaskEdBox2}});
}

// Brings the three tables back to an empty week: legends without rows, and a grid with its sizes,
// centred cells and the time column filled in. drawWeek starts from this each time.
void frmschedule::resetGrids() {
    MSFlexGrid2->setRowCount(0);
    MSFlexGrid3->setRowCount(0);
    // Deletes the items with their texts, colours and bold fonts but keeps the columns. Without it
    // a column whose date is empty in the new week would still show the old one.
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setRowCount(Rows);
    MSFlexGrid1->setColumnWidth(0, m_timeWidth);
    for (int column = 1; column <= 7; ++column)
        MSFlexGrid1->setColumnWidth(column, m_dayWidth);
    for (int row = 0; row < Rows; ++row) {
        MSFlexGrid1->setRowHeight(row, m_rowHeight);
        for (int column = 0; column <= 7; ++column)
            cell(MSFlexGrid1, row, column)->setTextAlignment(Qt::AlignCenter);
    }
    QTableWidgetItem* time = cell(MSFlexGrid1, 0, 0);
    time->setText(tr("Time"));
    setBold(time);
    // Hour index 0 goes to row 2, below the date and the weekday name; drawWeek uses the same
    // shift for the coloured cells.
    for (int hour = 0; hour < WeekHours; ++hour)
        cell(MSFlexGrid1, hour + 2, 0)->setText(QString::fromStdString(HourLabel(hour)));
}

void frmschedule::drawWeek(const WeekGrid& grid) {
    // applyThemeColours passes *m_shown itself. Replacing it then would free the very grid this
    // reference points to, so a copy is made just for a grid from elsewhere.
    if (m_shown.get() != &grid)
        m_shown = std::make_shared<const WeekGrid>(grid);
    resetGrids();
    const WeekdayNames names = LocaleWeekdayNames();
    // A free hour is the theme's own cell colour; a taken one keeps its
    // project's or activity's colour, with black or white text on it.
    // The screen's own palette: the grid takes a new theme only after the screen.
    const QBrush free = palette().brush(QPalette::Base);
    for (int column = 1; column <= 7; ++column) {
        // Column 0 is the time, so the day arrays are one behind: column 1 reads dates[0], column
        // 7 reads dates[6]. An empty date leaves its column blank, and openDay later refuses it.
        const std::string& date = grid.dates[column - 1];
        if (date.empty())
            continue;
        QTableWidgetItem* dateCell = cell(MSFlexGrid1, 0, column);
        dateCell->setText(QString::fromStdString(date));
        setBold(dateCell);
        cell(MSFlexGrid1, 1, column)->setText(QString::fromStdString(names[column - 1]));
        for (int hour = 0; hour < WeekHours; ++hour) {
            const auto& colour = grid.cells[hour][column - 1];
            QTableWidgetItem* item = cell(MSFlexGrid1, hour + 2, column);
            if (colour) {
                const QColor fill = colourFromNumber(PaintedColour(*colour));
                item->setBackground(fill);
                // The text colour is picked to suit the fill, not the theme, since the fill stays
                // the same kind of colour in a light or a dark theme.
                item->setForeground(textOn(fill));
            } else {
                item->setBackground(free);
            }
        }
    }
    auto fill = [](QTableWidget* legend, const std::vector<LegendEntry>& entries) {
        // resetGrids has removed the rows, so each item here is made anew. Row n shows entry n,
        // and an empty list leaves just the heading.
        legend->setRowCount(static_cast<int>(entries.size()));
        for (int row = 0; row < legend->rowCount(); ++row) {
            const LegendEntry& entry = entries[static_cast<std::size_t>(row)];
            cell(legend, row, 0)->setBackground(colourFromNumber(PaintedColour(entry.colour)));
            QTableWidgetItem* name = cell(legend, row, 1);
            name->setText(QString::fromStdString(entry.name));
            name->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    };
    fill(MSFlexGrid2, grid.activities);
    fill(MSFlexGrid3, grid.projects);
}

void frmschedule::openDay(int column) {
    // Column 0 holds the hours. The grid's currentColumn is -1 while no cell is current, so Enter
    // can bring that value here as well.
    if (column < 1 || column > 7)
        return;
    const QTableWidgetItem* dateCell = MSFlexGrid1->item(0, column);
    if (dateCell == nullptr || dateCell->text().isEmpty())
        return;
    // The daily window is opened by name alone, so the day travels through the shared state and
    // must be written before the call. The text is taken from the heading, in the form drawWeek
    // put there.
    m_services.state.ScheduleDay = dateCell->text().toStdString();
    // The wait pointer covers the day's loading only, not the time it stays open.
    auto wait = std::make_shared<WaitCursor>();
    QTimer::singleShot(0, this, [wait] {});
    m_services.windows.open(screen::DailySchedule, this);
}

// Returning true swallows the key; returning false lets the watched widget handle it as usual.
bool frmschedule::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == MSFlexGrid1) {
        // Enter on a day opens it, as a double click does.
        if (enter) {
            openDay(MSFlexGrid1->currentColumn());
            return true;
        }
        // Other keys go on to the grid, so the arrows still move the current cell that Enter
        // opens.
        return false;
    }
    if (watched == txtweekno || watched == MaskEdBox2) {
        if (enter) {
            // Goes through the button, so Enter and a mouse click take the same path to showWeek.
            Command2->click();
            return true;
        }
        // Digits and Backspace only; keys that type nothing (Tab, arrows) pass.
        const QString text = key->text();
        // Backspace is tested by its key because it carries a control character as text. "7"
        // passes and "a" is swallowed; the limit of 128 also stops digits of other scripts, for
        // which isDigit is true.
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || text.isEmpty() ||
            (text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128))
            return false;
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ostrel
