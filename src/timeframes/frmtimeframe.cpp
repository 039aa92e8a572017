// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/frmtimeframe.hpp"

#include "projects/projects.hpp"
#include "projects/qtcolourbox.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtstorewatch.hpp"
#include "shell/qttext.hpp"
#include "shell/qtwaitcursor.hpp"
#include "shell/qtweekdays.hpp"
#include "shell/screennames.hpp"
#include "tasks/screenload.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/timefigures.hpp"
#include "timeframes/weekinput.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ostrel {

namespace {

// Lets the user see, add and delete the weekly or single-date time frames of one project or
// activity. The constructor builds, places and connects the controls, then loads the owner and
// paints today's week. A click in a grid goes through pick, which fills the hour boxes and the day
// tick or date; validate and deleteFrame then work from those fields, repaint the grid and renew
// the available time. The screen remembers the owner's number, the week on show, how that week was
// chosen and the frame picked for deletion. A mode change or a new pick drops that frame, so
// DELETE acts on the latest pick.
const QString DateFormat = QStringLiteral("yyyy/MM/dd");
// The date box shows blank on the day before the earliest date it offers.
const QDate NoDate(1752, 12, 31);
// The combo box index for "no item chosen". makeHalfList starts with it, so the text read from an
// untouched list is empty rather than a silent AM.
constexpr int NoEntry = -1;

// The buddy is the control that gets the focus from the caption's shortcut key; captions without a
// field, such as "Hrs.", pass none.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy = nullptr) {
    auto* label = makeControl<QLabel>(parent, name, {.caption = caption});
    if (buddy != nullptr)
        label->setBuddy(buddy);
    return label;
}

QComboBox* makeHalfList(QWidget* parent, const char* name) {
    auto* list = makeControl<QComboBox>(
        parent, name, {.tip = QCoreApplication::translate("ostrel::frmTimeframe", "Select AM/PM")});
    list->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    list->setCurrentIndex(NoEntry);
    return list;
}

// The mask demands two digits and shows "_" for a missing one. displayText() keeps those blanks,
// so an untouched box reads "__" where text() would be empty; the callers here read displayText().
QLineEdit* makeHourBox(QWidget* parent, const char* name, const QString& label) {
    auto* box = makeControl<QLineEdit>(
        parent, name, {.tip = QCoreApplication::translate("ostrel::frmTimeframe", "hh:mm"), .label = label});
    box->setInputMask(QStringLiteral("99;_"));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// QtHourGrid needs a kind and the weekday names besides its parent, so it is created directly and
// gets its object name and texts in separate steps.
QtHourGrid* makeGrid(QWidget* parent, HourGridKind kind, const WeekdayNames& names, const char* name,
                     const QString& accessibleName) {
    auto* grid = new QtHourGrid(kind, names, parent);
    grid->setObjectName(QString::fromLatin1(name));
    detail::applyControlText(grid, {.tip = QCoreApplication::translate(
                                        "ostrel::frmTimeframe",
                                        "Use ALT key for multiple selections (adding time frames only).\n"
                                        "Shift+click, or dragging down a column, selects several hours too."),
                                    .accessible = accessibleName});
    return grid;
}

} // namespace

// The order matters: layoutControls and connectSignals use the pointers set by buildControls, and
// load needs the finished controls. fitToFont comes last because load changes captions and hides
// fields, which alters the room needed. The weekday names are read before the body runs, since
// buildControls puts them on the day boxes and in the grids.
frmTimeframe::frmTimeframe(Services& services, Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_services(services), m_navigator(navigator), m_dayNames(LocaleWeekdayNames()) {
    setObjectName(QStringLiteral("frmTimeframe"));
    setWindowTitle(tr("TIME FRAMES"));
    buildControls();
    layoutControls();
    connectSignals();
    load();
    fitToFont();
}

void frmTimeframe::buildControls() {
    txtproject = makeReadOnly(this, "txtproject", 260);
    Label1 = makeLabel(this, "Label1", tr("Project"), txtproject);
    txtstart = makeReadOnly(this, "txtstart", 96);
    Label6 = makeLabel(this, "Label6", tr("Start :"), txtstart);
    txtend = makeReadOnly(this, "txtend", 96);
    Label5 = makeLabel(this, "Label5", tr("End :"), txtend);
    txttimeneed = makeReadOnly(this, "txttimeneed", 72);
    txttimeneed->setEnabled(false);
    Label18 = makeLabel(this, "Label18", tr("Time Needed"), txttimeneed);
    Label16 = makeLabel(this, "Label16", tr("Hrs."));
    txtTimeAvble = makeReadOnly(this, "txtTimeAvble", 72);
    txtTimeAvble->setEnabled(false);
    Label17 = makeLabel(this, "Label17", tr("Available"), txtTimeAvble);
    Label12 = makeLabel(this, "Label12", tr("Hrs."));

    optsingle = makeControl<QRadioButton>(this, "optsingle",
                                          {.caption = tr("Single"), .tip = tr("Single time frames")});
    optweekly = makeControl<QRadioButton>(this, "optweekly",
                                          {.caption = tr("Weekly"), .tip = tr("Recurrent time frames")});
    // The group makes the two modes exclude each other, which is why weeklyMode can decide by
    // looking at optweekly alone.
    auto* options = new QButtonGroup(this);
    options->addButton(optsingle);
    options->addButton(optweekly);

    MaskEdBox4 = makeControl<QDateEdit>(this, "MaskEdBox4", {.tip = tr("Select date."), .label = tr("Date")});
    MaskEdBox4->setDisplayFormat(DateFormat);
    MaskEdBox4->setCalendarPopup(true);
    MaskEdBox4->setMinimumDate(NoDate);
    // Qt shows this text in place of the date while the box holds its minimum date, here NoDate.
    // An empty box is therefore a real date value, which dateBoxText turns back into "". The text
    // is one space because an empty one would switch this display off.
    MaskEdBox4->setSpecialValueText(QStringLiteral(" "));
    MaskEdBox4->setMaximumDate(QDate(9999, 12, 31));

    txtweekno = makeControl<QLineEdit>(this, "txtweekno", {.tip = tr("Week no."), .label = tr("Week no.")});
    txtweekno->setMaxLength(2);
    MaskEdBox2 = makeControl<QLineEdit>(this, "MaskEdBox2", {.tip = tr("Year."), .label = tr("Year.")});
    MaskEdBox2->setInputMask(QStringLiteral("9999;_"));
    cmdweekfind = makeControl<QPushButton>(this, "cmdweekfind",
                                           {.caption = tr("&OK"), .tip = tr("Select week by week number.")});

    // Sunday comes first, so box index = weekday number - 1. CheckDayBox and the days array filled
    // by validate rely on this order, and m_dayNames is indexed the same way.
    const char* dayBoxNames[7] = {"chkSunday",   "chkMonday", "chkTuesday", "chkWednesday",
                                  "chkThursday", "chkFriday", "chkSaturday"};
    for (std::size_t day = 0; day < 7; ++day) {
        dayBoxes[day] = makeControl<QCheckBox>(this, dayBoxNames[day], {.caption = qs(m_dayNames[day])});
    }
    // These are second names for the boxes in dayBoxes, not further controls; the tab order uses
    // them.
    chkSunday = dayBoxes[0];
    chkMonday = dayBoxes[1];
    chkTuesday = dayBoxes[2];
    chkWednesday = dayBoxes[3];
    chkThursday = dayBoxes[4];
    chkFriday = dayBoxes[5];
    chkSaturday = dayBoxes[6];

    MaskEdBoxstart = makeHourBox(this, "MaskEdBoxstart", tr("Start hour"));
    cmbWeeklyStartAMPM = makeHalfList(this, "cmbWeeklyStartAMPM");
    MaskEdBoxend = makeHourBox(this, "MaskEdBoxend", tr("End hour"));
    cmbWeeklyEndAMPM = makeHalfList(this, "cmbWeeklyEndAMPM");
    cmbWeeklyStartAMPM->setAccessibleName(tr("Start hour AM/PM"));
    cmbWeeklyEndAMPM->setAccessibleName(tr("End hour AM/PM"));

    cmdadd1 = makeControl<QPushButton>(
        this, "cmdadd1", {.caption = tr("&VALIDATE"), .tip = tr("Add single/recurrent time frame.")});
    cmddelete1 = makeControl<QPushButton>(
        this, "cmddelete1", {.caption = tr("&DELETE"), .tip = tr("Delete Single/Recurrent Time-Frame.")});
    cmdadd2 = makeControl<QPushButton>(this, "cmdadd2",
                                       {.caption = tr("&OK"), .tip = tr("To add Single Time-Frame.")});
    cmdadd2->hide();

    MSFlexGrid1 = makeGrid(this, HourGridKind::Weekdays, m_dayNames, "MSFlexGrid1", tr("Weekly time frames"));
    MSFlexGrid2 = makeGrid(this, HourGridKind::Dates, m_dayNames, "MSFlexGrid2", tr("Single time frames"));

    Frame2 = makeControl<QGroupBox>(this, "Frame2", {.caption = tr("Indicator")});
    // Makes one colour sample of the legend. A label does not paint its own background unless
    // autoFillBackground is on. An invalid colour leaves the palette alone, which Label9 uses to
    // take its colour from a palette role instead.
    const auto swatch = [this](const char* name, const QColor& colour) {
        auto* label = makeControl<QLabel>(Frame2, name);
        label->setFixedSize(28, 18);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        if (colour.isValid()) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, colour);
            label->setPalette(palette);
        }
        return label;
    };
    Label9 = swatch("Label9", QColor());
    // The free slots' colour, whatever the palette.
    Label9->setBackgroundRole(QPalette::Base);
    Label13 = swatch("Label13", colourFromNumber(ColourOther));
    Label15 = swatch("Label15", colourFromNumber(ColourCurrent));
    Label2 = makeLabel(Frame2, "Label2", tr("Available"));
    Label8 = makeLabel(Frame2, "Label8", tr("Not Available"));
    Label14 = makeLabel(Frame2, "Label14", tr("Current Project/Activity"));
    // The samples carry no text, so these names are what a screen reader has to tell them apart.
    Label9->setAccessibleName(tr("Available: white"));
    Label13->setAccessibleName(tr("Not Available: light grey"));
    Label15->setAccessibleName(tr("Current Project/Activity: dark grey"));

    cmdtask =
        makeControl<QPushButton>(this, "cmdtask", {.caption = tr("&TASK"), .tip = tr("Task breakdown.")});
    cmdreminder = makeControl<QPushButton>(
        this, "cmdreminder", {.caption = tr("&REMINDER"), .tip = tr("Add Reminders to your schedule.")});
    cmdschedule = makeControl<QPushButton>(
        this, "cmdschedule", {.caption = tr("&SCHEDULE"), .tip = tr("View Week and Day schedules.")});
    cmdhome =
        makeControl<QPushButton>(this, "cmdhome", {.caption = tr("&HOME"), .tip = tr("User Home Page")});
}

// Places what buildControls created, so it must run after it. The layout set on the form here is
// also the one fitToFont looks for before it measures anything.
void frmTimeframe::layoutControls() {
    auto* head = new QGridLayout;
    head->setHorizontalSpacing(8);
    head->addWidget(Label1, 0, 0);
    head->addWidget(txtproject, 0, 1, 1, 3);
    head->addWidget(Label6, 1, 0);
    head->addWidget(txtstart, 1, 1);
    head->addWidget(Label5, 1, 2, Qt::AlignRight);
    head->addWidget(txtend, 1, 3);
    head->addWidget(Label18, 0, 5, Qt::AlignRight);
    head->addWidget(txttimeneed, 0, 6);
    head->addWidget(Label16, 0, 7);
    head->addWidget(Label17, 1, 5, Qt::AlignRight);
    head->addWidget(txtTimeAvble, 1, 6);
    head->addWidget(Label12, 1, 7);
    // Columns 4 and 8 hold no control. They share the spare width one to two, which sets the time
    // figures in columns 5 to 7 apart from the project fields.
    head->setColumnStretch(4, 1);
    head->setColumnStretch(8, 2);

    auto* modes = new QHBoxLayout;
    modes->addWidget(optsingle);
    modes->addSpacing(20);
    modes->addWidget(optweekly);
    modes->addStretch(1);

    auto* week = new QGridLayout;
    week->setHorizontalSpacing(8);
    week->addWidget(labelOf(MaskEdBox4), 0, 0);
    week->addWidget(MaskEdBox4, 0, 1, 1, 3);
    week->addWidget(labelOf(txtweekno), 1, 0);
    week->addWidget(txtweekno, 1, 1);
    week->addWidget(labelOf(MaskEdBox2), 1, 2, Qt::AlignRight);
    week->addWidget(MaskEdBox2, 1, 3);
    week->addWidget(cmdweekfind, 1, 4);
    week->setColumnStretch(5, 1);

    auto* days = new QGridLayout;
    days->setHorizontalSpacing(12);
    // Fills downwards, four boxes to a column: Sunday to Wednesday (0..3) take rows 0..3 of column
    // 0, Thursday (4) starts column 1 at row 0, and Saturday (6) lands at row 2.
    for (std::size_t day = 0; day < 7; ++day)
        days->addWidget(dayBoxes[day], static_cast<int>(day) % 4, static_cast<int>(day) / 4);

    auto* hours = new QGridLayout;
    hours->setHorizontalSpacing(8);
    hours->addWidget(labelOf(MaskEdBoxstart), 0, 0);
    hours->addWidget(MaskEdBoxstart, 0, 1);
    hours->addWidget(cmbWeeklyStartAMPM, 0, 2);
    hours->addWidget(labelOf(MaskEdBoxend), 1, 0);
    hours->addWidget(MaskEdBoxend, 1, 1);
    hours->addWidget(cmbWeeklyEndAMPM, 1, 2);
    hours->setColumnStretch(3, 1);

    auto* actions = new QHBoxLayout;
    actions->addWidget(cmdadd1);
    actions->addWidget(cmddelete1);
    actions->addWidget(cmdadd2);
    actions->addStretch(1);

    // The legend's layout belongs to Frame2, so its samples and captions were created as children
    // of Frame2 rather than of the form.
    auto* legend = new QGridLayout(Frame2);
    legend->addWidget(Label9, 0, 0);
    legend->addWidget(Label2, 0, 1);
    legend->addWidget(Label13, 1, 0);
    legend->addWidget(Label8, 1, 1);
    legend->addWidget(Label15, 2, 0);
    legend->addWidget(Label14, 2, 1);
    legend->setColumnStretch(1, 1);

    auto* navigation = new QGridLayout;
    navigation->setSpacing(10);
    const QList<QPushButton*> ways = {cmdtask, cmdreminder, cmdschedule, cmdhome};
    // Two buttons to a row: index 0 goes to row 0, column 0, and index 3 to row 1, column 1.
    for (int i = 0; i < ways.size(); ++i) {
        ways[i]->setMinimumHeight(32);
        navigation->addWidget(ways[i], i / 2, i % 2);
    }

    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    left->addLayout(modes);
    left->addLayout(week);
    left->addLayout(days);
    left->addLayout(hours);
    left->addLayout(actions);
    left->addWidget(Frame2);
    left->addStretch(1);
    left->addLayout(navigation);

    // Both grids share this column. A hidden widget takes no room in a layout, so the grid on show
    // gets the whole height.
    auto* grids = new QVBoxLayout;
    grids->addWidget(MSFlexGrid1);
    grids->addWidget(MSFlexGrid2);

    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    body->addLayout(left);
    body->addLayout(grids, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addLayout(head);
    layout->addLayout(body, 1);

    const QList<QWidget*> tabs = {
        optsingle,    optweekly,        MaskEdBox4,  txtweekno,      MaskEdBox2,
        cmdweekfind,  chkSunday,        chkMonday,   chkTuesday,     chkWednesday,
        chkThursday,  chkFriday,        chkSaturday, MaskEdBoxstart, cmbWeeklyStartAMPM,
        MaskEdBoxend, cmbWeeklyEndAMPM, cmdadd1,     cmddelete1,     MSFlexGrid1,
        MSFlexGrid2,  cmdtask,          cmdreminder, cmdschedule,    cmdhome};
    // Each call places one control right after the one before it, so the pairs have to run from
    // first to last to form a single chain.
    for (int i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);
}

// The documented size, or more when the font needs it; one grid shows at a time.
void frmTimeframe::fitToFont() {
    // A font or style change can arrive through changeEvent before layoutControls has run. Without
    // a layout the boxes below may still be null, so there is nothing to fit yet.
    if (layout() == nullptr)
        return;
    const QFontMetrics metrics(font());
    // Takes the larger of the documented width and the text's width plus 20. For the year box, a
    // text 30 wide gives 50, so 56 stays; a text 44 wide gives 64, which wins.
    const auto fit = [&metrics](QWidget* box, int documented, const char* widest) {
        box->setFixedWidth(std::max(documented, metrics.horizontalAdvance(QString::fromLatin1(widest)) + 20));
    };
    fit(MaskEdBoxstart, 44, "00");
    fit(MaskEdBoxend, 44, "00");
    fit(txtweekno, 40, "00");
    fit(MaskEdBox2, 56, "0000");
    // Every nested layout forgets its cached sizes, the hidden grid's included.
    layout()->invalidate();
    layout()->activate();
    // Takes the larger value for width and height separately: a needed 1300 x 700 becomes 1300 x
    // 720. The size is fixed, so it has to be worked out again whenever the font changes.
    setFixedSize(layout()->minimumSize().expandedTo(QSize(1200, 720)));
}

// The base class handles the event first. fitToFont changes sizes and neither font nor style, so
// it does not set off another round.
void frmTimeframe::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToFont();
}

// The mode buttons are connected by clicked, which setChecked() does not emit. Code that changes
// the mode must therefore call weeklyClick or singleClick itself, as load does.
void frmTimeframe::connectSignals() {
    connect(optweekly, &QRadioButton::clicked, this, &frmTimeframe::weeklyClick);
    connect(optsingle, &QRadioButton::clicked, this, &frmTimeframe::singleClick);
    connect(cmdweekfind, &QPushButton::clicked, this, &frmTimeframe::cmdweekfindClick);
    for (QWidget* box : std::initializer_list<QWidget*>{txtweekno, MaskEdBox2})
        onEnter(box, [this] { cmdweekfindClick(); });
    // Enter acts as VALIDATE in the two end-hour fields; the start-hour fields are not wired this
    // way.
    for (QWidget* box : std::initializer_list<QWidget*>{MaskEdBoxend, cmbWeeklyEndAMPM})
        onEnter(box, [this] { validate(); });
    connect(cmdadd1, &QPushButton::clicked, this, &frmTimeframe::validate);
    connect(cmddelete1, &QPushButton::clicked, this, &frmTimeframe::deleteFrame);
    // A date chosen by the user decides the week again, not a number typed before.
    connect(MaskEdBox4, &QDateEdit::dateChanged, this, [this] {
        // The flag is up while setDateBox writes. Without this test, picking a cell in a week
        // chosen by number would wipe the number, and the next repaint would take the week from
        // the date box instead.
        if (!m_settingDate)
            txtweekno->clear();
    });
    connect(cmdtask, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly(screen::Task); });
    connect(cmdreminder, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly(screen::Reminder); });
    connect(cmdschedule, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly(screen::Schedule); });
    connect(cmdhome, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly(screen::UserHome); });
    // Both grids report to the same method, so each connection captures its own grid pointer to
    // tell pick where the click came from.
    for (QtHourGrid* grid : {MSFlexGrid1, MSFlexGrid2})
        connect(grid, &QtHourGrid::slotPicked, this,
                [this, grid](int row, int column, PickKind kind) { pick(grid, row, column, kind); });
}

// Takes the owner from the shared state: "P" is a project and anything else is treated as an
// activity. If no row is found, m_currentNo stays 0, a number that StoredFrame::ownedBy matches to
// no frame.
void frmTimeframe::load() {
    AppState& state = m_services.state;
    Database& db = m_services.db();
    const bool project = state.SelKind == "P";
    m_kind = project ? 'P' : 'A';
    state.HomeOptionKind = project ? 1 : 2;
    cmdtask->setEnabled(project);
    for (QWidget* figure : std::initializer_list<QWidget*>{
             txttimeneed, txtTimeAvble, txtstart, txtend, Label18, Label16, Label17, Label12, Label6, Label5})
        figure->setVisible(project);
    Label1->setText(project ? tr("Project") : tr("Activity"));
    Label14->setText(project ? tr("Current Project") : tr("Current Activity"));
    for (QtHourGrid* grid : {MSFlexGrid1, MSFlexGrid2})
        grid->setOwnerMeaning(Label14->text());
    // Stays unset for an activity, which has no such figure. For a project it carries the value
    // already read to timeneedAvTime, which then need not read it again.
    std::optional<std::string> available;
    if (project) {
        // The figures in one request to a server.
        const FrameScreenLoad figures =
            LoadFrameScreen(db, state.CurrentUserNo, state.SelProjectNo, m_services.clock.today());
        txttimeneed->setText(qs(figures.timeNeeded));
        available = figures.available;
        if (const auto& row = figures.project) {
            m_currentNo = row->number;
            txtproject->setText(qs(row->name));
            txtstart->setText(qs(row->startdate));
            txtend->setText(qs(row->enddate));
        }
    } else if (const auto row = ReadActivity(db, state.CurrentUserNo, state.SelActivityNo)) {
        m_currentNo = row->number;
        txtproject->setText(qs(row->name));
    }

    m_singleGridMode = WeekChoice::Today;
    // setChecked() emits no click, so singleClick is called by hand. It paints the grid for
    // owner(), so m_currentNo has to be set before this point.
    optsingle->setChecked(true);
    singleClick();
    // Comes last because it may show a message, and because it compares with the time needed that
    // was put in txttimeneed above.
    timeneedAvTime(available);
}

bool frmTimeframe::weeklyMode() const {
    return optweekly->isChecked();
}

// Switches to the weekly grid, where the day boxes say when a frame recurs and the date and week
// fields have no meaning.
void frmTimeframe::weeklyClick() {
    for (QCheckBox* box : dayBoxes)
        box->setEnabled(true);
    MSFlexGrid1->show();
    MSFlexGrid2->hide();
    for (QWidget* week : std::initializer_list<QWidget*>{MaskEdBox4, txtweekno, MaskEdBox2, cmdweekfind})
        week->setEnabled(false);
    // Going back to Single starts from today's week again, whatever week was on show before.
    m_singleGridMode = WeekChoice::Today;
    // A frame chosen in the other grid is no frame of this one.
    m_selectedFrameNo = 0;
    weekgrid();
}

// Switches to the single-date grid. load, validate and deleteFrame also call it to repaint that
// grid, so it must work when Single is already on.
void frmTimeframe::singleClick() {
    for (QCheckBox* box : dayBoxes)
        box->setEnabled(false);
    MSFlexGrid1->hide();
    MSFlexGrid2->show();
    for (QWidget* week : std::initializer_list<QWidget*>{MaskEdBox4, txtweekno, MaskEdBox2, cmdweekfind})
        week->setEnabled(true);
    m_selectedFrameNo = 0;
    // A week the user chose is kept: it is worked out again from the week number or, if that is
    // blank, the date box. In Today mode the date box goes back to today as well.
    if (m_singleGridMode != WeekChoice::Today) {
        cmdweekfindClick();
        return;
    }
    const std::string today = m_services.clock.today();
    setDateBox(today);
    showWeek(WeekOfDate(today));
}

// A typed week number takes precedence over the date box. With both blank, the week on show is
// painted again.
void frmTimeframe::cmdweekfindClick() {
    const std::string typed = toStd(txtweekno->text().trimmed());
    if (typed.empty()) {
        m_singleGridMode = WeekChoice::DateBox;
        const std::string date = dateBoxText();
        showWeek(date.empty() ? m_weekDates : WeekOfDate(date));
        return;
    }
    // The clock's date starts with the year, so "2024/05/06" gives "2024".
    const std::string currentYear = m_services.clock.today().substr(0, 4);
    const WeekSelection input =
        CheckWeekNumber(typed, toStd(MaskEdBox2->displayText()), currentYear, TimeframeField::MaskEdBox2);
    // The text is written back before the notice is looked at, so the box shows the checked form
    // of the number even when it is refused.
    txtweekno->setText(qs(input.weekText));
    // A refused number leaves the grid and the chosen mode as they were. input.dates may be read
    // only after this test, since the code below counts on it being set when there is no notice.
    if (input.notice) {
        tell(*input.notice);
        return;
    }
    m_singleGridMode = WeekChoice::Numbered;
    showWeek(*input.dates);
    // VALIDATE stores on the date box's date: it must be one the grid shows.
    const auto shown = input.dates->begin();
    // The array has eight entries, but only the first seven are searched. Emptying the box through
    // setDateBox keeps the typed week number; validate then gets an empty date until a day is
    // picked or entered.
    if (std::find(shown, shown + 7, dateBoxText()) == shown + 7)
        setDateBox("");
}

void frmTimeframe::showWeek(const std::array<std::string, 8>& dates) {
    const WaitCursor waiting;
    // Remembered so that reloadFromStore can paint the same week again. It then passes m_weekDates
    // itself, and assigning the array to itself changes nothing.
    m_weekDates = dates;
    MSFlexGrid2->showDates(PaintSingleGrid(m_services.db(), m_services.state.CurrentUserNo, owner(), dates));
}

void frmTimeframe::weekgrid() {
    const WaitCursor waiting;
    MSFlexGrid1->showWeekdays(PaintWeekGrid(m_services.db(), m_services.state.CurrentUserNo, owner()));
}

// Only the grid on show is painted; the other one is painted when its mode is chosen. The place is
// taken before painting and restored after it. The figures are written directly rather than
// through timeneedAvTime, so a reload in the background brings up no message about short time.
void frmTimeframe::reloadFromStore() {
    QtHourGrid* grid = weeklyMode() ? MSFlexGrid1 : MSFlexGrid2;
    const ViewPlace place(grid);
    if (weeklyMode())
        weekgrid();
    else
        showWeek(m_weekDates);
    place.restore();
    const AppState& state = m_services.state;
    if (m_kind == 'P') {
        txttimeneed->setText(qs(ProjectTimeNeeded(m_services.db(), state.CurrentUserNo, state.SelProjectNo)));
        txtTimeAvble->setText(qs(
            TimeframeTimeneed(m_services.db(), state.CurrentUserNo, m_currentNo, m_services.clock.today())));
    }
}

bool frmTimeframe::editInProgress() const {
    return (weeklyMode() ? MSFlexGrid1 : MSFlexGrid2)->hasPick();
}

// setChecked() works on disabled boxes too, so this also clears the ticks while Single is on.
void frmTimeframe::emptycheck() {
    for (QCheckBox* box : dayBoxes)
        box->setChecked(false);
}

// Ticks the box of a weekday number, 1 for Sunday: " 3" is trimmed to "3" and ticks index 2,
// Tuesday. Other text, such as "8", "12" or a blank, ticks nothing.
void frmTimeframe::CheckDayBox(const std::string& day) {
    // For a blank text the search returns npos, and substr would throw on it; the minimum turns it
    // into the text's length, which gives an empty result.
    const std::string trimmed = day.substr(std::min(day.find_first_not_of(' '), day.size()));
    if (trimmed.size() == 1 && trimmed[0] >= '1' && trimmed[0] <= '7')
        dayBoxes[static_cast<std::size_t>(trimmed[0] - '1')]->setChecked(true);
}

// The flag must enclose setDate, because dateChanged is emitted during that call. Qt ignores an
// invalid date, so a text that is not a date leaves the box unchanged.
void frmTimeframe::setDateBox(const std::string& date) {
    m_settingDate = true;
    MaskEdBox4->setDate(date.empty() ? NoDate : QDate::fromString(qs(date), DateFormat));
    m_settingDate = false;
}

std::string frmTimeframe::dateBoxText() const {
    const QDate date = MaskEdBox4->date();
    return date == NoDate ? std::string() : toStd(date.toString(DateFormat));
}

void frmTimeframe::pick(QtHourGrid* grid, int row, int column, PickKind kind) {
    if (kind == PickKind::Extend)
        extendPick(grid, row, column);
    else
        plainPick(grid, row, column);
}

void frmTimeframe::plainPick(QtHourGrid* grid, int row, int column) {
    // Cleared before the slot is tested, so a click on a heading also drops the frame chosen
    // earlier and DELETE has nothing left to act on.
    m_selectedFrameNo = 0;
    emptycheck();
    const int slot = grid->slotOf(row);
    // Headings, hour labels and the columns of a week without that weekday hold no slot.
    if (slot < 0 || !grid->holdsSlots(column))
        return;
    // In the weekly grid the column number is the weekday number, so column 1 ticks Sunday. In the
    // other grid the column heading supplies the date.
    if (grid == MSFlexGrid1)
        CheckDayBox(std::to_string(column));
    else
        setDateBox(toStd(grid->dateHeading(column)));
    // Start and end get the same hour because a frame's last slot is taken too: picking slot 9
    // enters 9 AM to 9 AM, which is one hour.
    const SlotHour entry = SlotEntry(slot);
    MaskEdBoxstart->setText(qs(entry.hour));
    MaskEdBoxend->setText(qs(entry.hour));
    cmbWeeklyStartAMPM->setCurrentText(qs(entry.half));
    cmbWeeklyEndAMPM->setCurrentText(qs(entry.half));

    // The number is kept only for a cell in the current owner's colour. For a free hour or another
    // owner's frame it stays 0, and deleteFrame refuses.
    const SlotCell cell = grid->cell(row, column);
    if (cell.colour == ColourCurrent)
        m_selectedFrameNo = cell.frameNo;
    grid->pickCell(row, column);
}

// A range can only grow within the column where the pick began. Elsewhere, or on a row without a
// slot, the click counts as a new plain pick.
void frmTimeframe::extendPick(QtHourGrid* grid, int row, int column) {
    const int slot = grid->slotOf(row);
    if (slot < 0 || !grid->inAnchorColumn(column)) {
        plainPick(grid, row, column);
        return;
    }
    // A range serves for adding, so no stored frame stays chosen for DELETE.
    m_selectedFrameNo = 0;
    emptycheck();
    // The single grid's columns are dates; a weekday ticked there would be
    // stored by a later weekly VALIDATE.
    if (grid == MSFlexGrid1)
        CheckDayBox(std::to_string(column));
    // The starting range is read from the boxes, not from the grid, so hours typed by hand since
    // the pick are taken into account.
    const FrameHours entered{toStd(MaskEdBoxstart->displayText()), toStd(cmbWeeklyStartAMPM->currentText()),
                             toStd(MaskEdBoxend->displayText()), toStd(cmbWeeklyEndAMPM->currentText())};
    const FrameHours extended = ExtendPick(entered, slot);
    MaskEdBoxstart->setText(qs(extended.startHour));
    cmbWeeklyStartAMPM->setCurrentText(qs(extended.startHalf));
    MaskEdBoxend->setText(qs(extended.endHour));
    cmbWeeklyEndAMPM->setCurrentText(qs(extended.endHalf));
    highlightRange(grid, column);
}

// Highlights every slot of the entered range in the column, so the pick shows
// what VALIDATE will store.
void frmTimeframe::highlightRange(QtHourGrid* grid, int column) {
    // Hours that fail the check leave the highlight as it is. The notice is not shown here, as a
    // message would break into the picking; validate reports problems with the entry.
    const HourCheck hours =
        CheckFrameHours({toStd(MaskEdBoxstart->displayText()), toStd(cmbWeeklyStartAMPM->currentText()),
                         toStd(MaskEdBoxend->displayText()), toStd(cmbWeeklyEndAMPM->currentText())});
    if (hours.notice)
        return;
    // FrameSlot turns 09 AM into 9 and 12 PM into 12. Since both end slots belong to the frame,
    // that range covers four hours.
    grid->pickSlots(column, FrameSlot(hours.start), FrameSlot(hours.end));
}

// Links the field named in a notice to its widget, so the checks need to know nothing of the
// controls. A check that reports a further field needs an entry here.
void frmTimeframe::tell(const Notice& notice) {
    showNotice<TimeframeField>(m_services.prompt, notice,
                               {{TimeframeField::MaskEdBoxstart, MaskEdBoxstart},
                                {TimeframeField::MaskEdBoxend, MaskEdBoxend},
                                {TimeframeField::cmbWeeklyStartAMPM, cmbWeeklyStartAMPM},
                                {TimeframeField::cmbWeeklyEndAMPM, cmbWeeklyEndAMPM},
                                {TimeframeField::MaskEdBox4, MaskEdBox4},
                                {TimeframeField::txtweekno, txtweekno},
                                {TimeframeField::MaskEdBox2, MaskEdBox2}});
}

// Days and date are both handed over whatever the mode; entry.weekly says which kind of frame is
// meant.
void frmTimeframe::validate() {
    FrameEntry entry;
    entry.weekly = weeklyMode();
    entry.hours = {toStd(MaskEdBoxstart->displayText()), toStd(cmbWeeklyStartAMPM->currentText()),
                   toStd(MaskEdBoxend->displayText()), toStd(cmbWeeklyEndAMPM->currentText())};
    for (std::size_t day = 0; day < 7; ++day)
        entry.days[day] = dayBoxes[day]->isChecked();
    entry.date = dateBoxText();

    const FrameValidation result =
        ValidateFrame(m_services.db(), m_services.state.CurrentUserNo, owner(), entry, m_dayNames);
    // The checked hours are written back before the messages appear, so the user sees them in that
    // form even if the entry is refused.
    MaskEdBoxstart->setText(qs(result.startHour));
    MaskEdBoxend->setText(qs(result.endHour));
    for (const Notice& notice : result.notices)
        tell(notice);
    // Notices and refresh are separate: messages may come with or without a repaint. Without one,
    // the ticks and the date stay as entered so they can be corrected.
    if (!result.refresh)
        return;
    if (entry.weekly) {
        // The ticks are cleared so that a second VALIDATE does not send the same days again.
        emptycheck();
        weekgrid();
    } else {
        singleClick();
    }
    // Called without a value, so the available time is read anew after the change to the frames.
    timeneedAvTime();
}

// Needs a frame picked by plainPick; 0 means there is none. Answering no to the question leaves
// the pick in place.
void frmTimeframe::deleteFrame() {
    if (m_selectedFrameNo == 0) {
        tell(NothingToDeleteNotice());
        return;
    }
    const Notice question = DeleteFrameQuestion();
    if (!m_services.prompt.question(question.text, question.title))
        return;
    const bool weekly = weeklyMode();
    const auto failed =
        DeleteFrame(m_services.db(), m_services.state.CurrentUserNo, weekly, m_selectedFrameNo, owner());
    // A failure is reported, but the grid is still painted again below, so it shows what the store
    // holds now.
    if (failed)
        tell(*failed);
    if (weekly) {
        weekgrid();
        emptycheck();
    } else {
        singleClick();
    }
    // weekgrid does not reset this, so without the line a second DELETE in the weekly grid would
    // ask about the same number again.
    m_selectedFrameNo = 0;
    timeneedAvTime();
}

// Does nothing for an activity. txttimeneed must be filled beforehand, since its text is what the
// available time is compared with to decide on the warning.
void frmTimeframe::timeneedAvTime(std::optional<std::string> known) {
    if (m_kind != 'P')
        return;
    const std::string available = known ? *known
                                        : TimeframeTimeneed(m_services.db(), m_services.state.CurrentUserNo,
                                                            m_currentNo, m_services.clock.today());
    txtTimeAvble->setText(qs(available));
    if (const auto notice = TimeShortNotice(available, toStd(txttimeneed->text())))
        tell(*notice);
}

} // namespace ostrel
