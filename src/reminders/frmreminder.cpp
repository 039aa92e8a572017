// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/frmreminder.hpp"

#include "shell/qtcontrols.hpp"
#include "shell/qtrowlist.hpp"
#include "shell/qtstorewatch.hpp"
#include "shell/qttext.hpp"
#include "shell/qtweekdays.hpp"
#include "shell/screennames.hpp"

#include <QAbstractListModel>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace ostrel {

namespace {

// Lets the user add, list, view and delete reminders, one kind at a time. Choosing a kind runs
// switchKind, which shows the inputs it needs and reads its list; a successful add and a confirmed
// delete end in listRefresh too. Choosing a row runs showChosen, which reads the reminder into the
// inputs and keeps it for deleteReminder. These paths share m_kind, SelectedReminderNo, which is 0
// while nothing is chosen, and m_refreshing, which holds off selection signals while rows are
// replaced. A delegate and placeHeaders work from the same tab stops, so rows and headers line up.
const QString DateFormat = QStringLiteral("yyyy/MM/dd");
// Counted in QString's UTF-16 units, not in bytes: makeTextBox compares it with QString::size().
constexpr int TextLimit = 255;
// The list's columns: a tab goes on to the next stop, every eight characters.
constexpr int TabStop = 8;
// Used both where the delegate starts a row's text and where placeHeaders starts the headers. Two
// different values would shift the headers off their columns.
constexpr int TextMargin = 4;

// Qt silently puts another font in place of one that is not installed. QFontInfo tells what was
// really found, and if that is not fixed-pitch the system's own fixed font is taken, because the
// columns are measured in equal character widths.
QFont listFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}

// Draws a list row with its tab characters as column stops, so the columns
// of the fixed-pitch rows line up under their headers.
class TabbedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws in two passes: the style paints the row without its text, with the background and the
    // selection, and then each tab-separated part is drawn at its own column.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // With the text left in, the style would draw the whole row as well, underneath the
        // separately placed parts.
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget != nullptr ? widget->style() : nullptr;
        if (style != nullptr)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // The view uses one painter for many rows, so the font and pen set here must be undone
        // before returning.
        painter->save();
        painter->setFont(opt.font);
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics(opt.font);
        // In a fixed-pitch font one digit's width holds for the other characters too, so a column
        // number times this width gives a position in pixels.
        const int charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
        const QRect area = opt.rect.adjusted(TextMargin, 0, -TextMargin, 0);
        int column = 0;
        const QStringList parts = text.split(QLatin1Char('\t'));
        for (int i = 0; i < parts.size(); ++i) {
            // Goes to the first stop beyond the current column, even from a stop itself: 11 gives
            // (1 + 1) * 8 = 16, and 16 gives 24. Two parts therefore never touch.
            if (i > 0)
                column = (column / TabStop + 1) * TabStop;
            // The cell reaches to the row's right edge, not just to the next stop, so a part
            // longer than eight characters is not cut there; it moves the following part to a
            // later stop instead.
            const QRect cell(area.left() + column * charWidth, area.top(), area.width() - column * charWidth,
                             area.height());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
            column += static_cast<int>(parts[i].size());
        }
        painter->restore();
    }
};

QPlainTextEdit* makeTextBox(QWidget* parent, const char* name, const QString& tip, const QString& label) {
    auto* box = makeControl<QPlainTextEdit>(parent, name, {.tip = tip, .label = label});
    // Tab moves on to the next control instead of typing a tab character, so the order set in
    // layoutControls also works from inside the text boxes.
    box->setTabChangesFocus(true);
    box->setFixedHeight(64);
    // The stored texts hold at most 255 characters.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (text.size() <= TextLimit)
            return;
        // Setting the text raises textChanged again. That inner call finds 255 characters and
        // returns, so it goes one level deep. The new text also puts the cursor at the start,
        // which is why it is moved to the end afterwards.
        box->setPlainText(text.left(TextLimit));
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
    });
    return box;
}

// A free function has no tr() of its own, so the tip is translated with the screen's class named
// as its context.
QDateEdit* makeDatePicker(QWidget* parent, const char* name, const QString& label) {
    auto* picker = makeControl<QDateEdit>(
        parent, name,
        {.tip = QCoreApplication::translate("ostrel::frmReminder", "Select date."), .label = label});
    picker->setDisplayFormat(DateFormat);
    picker->setCalendarPopup(true);
    picker->setFixedWidth(130);
    return picker;
}

// What each kind shows: the kind's title, the date label and the list's headers.
struct KindLook {
    // These are untranslated literals. switchKind passes them to tr(), and the marks in lookOf let
    // the translation tools find them.
    const char* title;
    const char* dateLabel;
    // Listed from left to right in the order of the columns. Kinds with three columns leave the
    // last one empty.
    std::array<const char*, 4> headers;
};

// Gives the texts for a kind without touching a control. A new kind needs its own case here, or it
// will show the texts of Single.
KindLook lookOf(ReminderKind kind) {
    switch (kind) {
    case ReminderKind::Single:
        return {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Single"),
                QT_TRANSLATE_NOOP("ostrel::frmReminder", "Date"),
                {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Date"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Time"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Reminder"), ""}};
    case ReminderKind::Daily:
        return {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Daily"),
                QT_TRANSLATE_NOOP("ostrel::frmReminder", "Date"),
                {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Start Date"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "End Date"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Time"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Reminder")}};
    case ReminderKind::Weekly:
        return {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Weekly"),
                QT_TRANSLATE_NOOP("ostrel::frmReminder", "Date"),
                {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Day"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Time"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Reminder"), ""}};
    case ReminderKind::Monthly:
        return {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Monthly"),
                QT_TRANSLATE_NOOP("ostrel::frmReminder", "Day"),
                {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Day"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Time"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Reminder"), ""}};
    case ReminderKind::Annual:
        return {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Annual"),
                QT_TRANSLATE_NOOP("ostrel::frmReminder", "Date"),
                {QT_TRANSLATE_NOOP("ostrel::frmReminder", "Month/Day"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Time"),
                 QT_TRANSLATE_NOOP("ostrel::frmReminder", "Reminder"), ""}};
    }
    // Reached for a value that is none of the named kinds. The call cannot go round in a loop,
    // since Single returns inside the switch.
    return lookOf(ReminderKind::Single);
}

} // namespace

// The reminders of the chosen kind as the core listed them; a row's text is
// made only when the list paints it.
class frmReminder::ReminderRows : public RowListModel<ReminderRow, &ReminderRow::reminderno> {
public:
    using RowListModel::RowListModel;
};

// Signals are connected before load() runs, so the dates that load() sets already reach the
// handlers; load() allows for this by clearing m_endChanged afterwards. Both references must
// outlive the screen.
frmReminder::frmReminder(Services& services, Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_services(services), m_navigator(navigator) {
    setObjectName(QStringLiteral("frmReminder"));
    setWindowTitle(tr("REMINDER "));
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

// Sunday comes first, and the position has a meaning: index 0 goes with the first weekday name,
// with entry.weekdays[0] and with day number 1 in showChosen. Changing the order here would shift
// all three.
std::array<QCheckBox*, 7> frmReminder::weekdayBoxes() const {
    return {chkSunday, chkMonday, chkTuesday, chkWednesday, chkThursday, chkFriday, chkSaturday};
}

void frmReminder::buildControls() {
    optsingle =
        makeControl<QRadioButton>(this, "optsingle", {.caption = tr("Single"), .tip = tr("Single Reminder")});
    OptDaily =
        makeControl<QRadioButton>(this, "OptDaily", {.caption = tr("Daily"), .tip = tr("Daily Reminder")});
    optweekly = makeControl<QRadioButton>(this, "optweekly",
                                          {.caption = tr("Weekly"), .tip = tr("Recurrent(Weekly Reminder)")});
    optmonthly = makeControl<QRadioButton>(
        this, "optmonthly", {.caption = tr("Monthly"), .tip = tr("Recurrent(Monthly Reminder)")});
    optyearly = makeControl<QRadioButton>(this, "optyearly",
                                          {.caption = tr("Annual"), .tip = tr("Recurrent(Annual Reminder)")});
    // The group makes the five buttons exclusive by itself, whatever container they are put in.
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* option : {optsingle, OptDaily, optweekly, optmonthly, optyearly})
        kinds->addButton(option);

    txtreminder = makeTextBox(this, "txtreminder", tr("New Reminder."), tr("Reminder"));
    txtnote = makeTextBox(this, "txtnote", tr("New Notes"), tr("Notes"));

    // Captioned with the locale's weekday names when the screen loads.
    chkSunday = makeControl<QCheckBox>(this, "chkSunday");
    chkMonday = makeControl<QCheckBox>(this, "chkMonday");
    chkTuesday = makeControl<QCheckBox>(this, "chkTuesday");
    chkWednesday = makeControl<QCheckBox>(this, "chkWednesday");
    chkThursday = makeControl<QCheckBox>(this, "chkThursday");
    chkFriday = makeControl<QCheckBox>(this, "chkFriday");
    chkSaturday = makeControl<QCheckBox>(this, "chkSaturday");

    // Label6 names the date picker or the day of the month, as the kind needs.
    Label6 = makeControl<QLabel>(this, "Label6", {.caption = tr("Date")});
    MaskEdBox4 = makeDatePicker(this, "MaskEdBox4", "");
    MaskEdBox5 = makeDatePicker(this, "MaskEdBox5", tr("End Date"));
    TxtDays = makeControl<QLineEdit>(this, "TxtDays", {.label = tr("Days")});
    // The user does not type here: updateDays works the text out from the two dates.
    TxtDays->setReadOnly(true);
    TxtDays->setFixedWidth(60);
    cmbMonthly = makeControl<QComboBox>(this, "cmbMonthly", {.tip = tr("Day of Month")});
    cmbMonthly->setFixedWidth(80);

    MaskEdBox3 = makeControl<QLineEdit>(this, "MaskEdBox3", {.tip = tr("hh:mm"), .label = tr("Time")});
    // Each 9 demands a digit, and the underscore stands for one not yet typed. The text() of a
    // masked box leaves the blanks out, so addReminder reads displayText() to see them.
    MaskEdBox3->setInputMask(QStringLiteral("99:99;_"));
    MaskEdBox3->setFixedWidth(70);
    cmbReminderAMPM = makeControl<QComboBox>(this, "cmbReminderAMPM",
                                             {.tip = tr("Select AM/PM"), .accessible = tr("AM or PM")});
    // These two are not translated, because the text itself goes into the entry and is searched
    // for again when a reminder is shown.
    cmbReminderAMPM->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    cmbReminderAMPM->setFixedWidth(70);

    CmdOK = makeControl<QPushButton>(this, "CmdOK",
                                     {.caption = tr("&OK"), .tip = tr("Add new Single/Recurrent Reminder.")});
    cmddelete = makeControl<QPushButton>(
        this, "cmddelete", {.caption = tr("&DELETE"), .tip = tr("Delete Single/Recurrent Reminder.")});

    Label11 = makeControl<QLabel>(this, "Label11");
    QFont titleFont = Label11->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    Label11->setFont(titleFont);

    List1 = makeControl<QListView>(
        this, "List1",
        {.tip = tr("To delete select reminder here and click delete above."), .accessible = tr("Reminders")});
    m_rows = new ReminderRows(this);
    // Setting a model gives the view a new selection model. This must come before connectSignals,
    // which connects to that selection model.
    List1->setModel(m_rows);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setFont(listFont());
    List1->setItemDelegate(new TabbedRowDelegate(List1));
    // The view may measure one row and use its size for the rest, so it need not have the text of
    // every row made just to lay them out.
    List1->setUniformItemSizes(true);

    // The column headers stand over the list's columns, in its font.
    headerRow = makeControl<QWidget>(this, "headerRow");
    // Taken from the list, so the list's font must be set first.
    QFont headerFont = List1->font();
    headerFont.setBold(true);
    Label1 = makeControl<QLabel>(headerRow, "Label1");
    Label2 = makeControl<QLabel>(headerRow, "Label2");
    Label3 = makeControl<QLabel>(headerRow, "Label3");
    Label4 = makeControl<QLabel>(headerRow, "Label4");
    for (QLabel* header : {Label1, Label2, Label3, Label4})
        header->setFont(headerFont);
    // The labels in this row are placed by hand and not by a layout, so nothing else would give
    // the row a height. Its minimum width comes from placeHeaders.
    headerRow->setFixedHeight(QFontMetrics(headerFont).height() + 4);

    cmdhome =
        makeControl<QPushButton>(this, "cmdhome", {.caption = tr("&HOME"), .tip = tr("User Home Page.")});
    cmdlatetask = makeControl<QPushButton>(this, "cmdlatetask",
                                           {.caption = tr("&LATE TASK"), .tip = tr("View past due tasks.")});
    cmdschedule = makeControl<QPushButton>(
        this, "cmdschedule", {.caption = tr("&SCHEDULE"), .tip = tr("View Week and Day schedules.")});
}

void frmReminder::layoutControls() {
    auto* kindRow = new QHBoxLayout;
    kindRow->setSpacing(18);
    for (QRadioButton* option : {optsingle, OptDaily, optweekly, optmonthly, optyearly})
        kindRow->addWidget(option);
    kindRow->addStretch(1);

    auto* weekdays = new QGridLayout;
    weekdays->setHorizontalSpacing(12);
    weekdays->setVerticalSpacing(4);
    const auto boxes = weekdayBoxes();
    for (int i = 0; i < 7; ++i)
        weekdays->addWidget(boxes[static_cast<std::size_t>(i)], i / 4, i % 4);

    // The date picker and the day of the month share one place; one of them is hidden.
    auto* dateCell = new QHBoxLayout;
    dateCell->setContentsMargins(0, 0, 0, 0);
    dateCell->addWidget(MaskEdBox4);
    dateCell->addWidget(cmbMonthly);

    auto* timeRow = new QHBoxLayout;
    timeRow->setSpacing(8);
    timeRow->addWidget(MaskEdBox3);
    timeRow->addWidget(cmbReminderAMPM);
    timeRow->addStretch(1);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(10);
    // The last call for each grid row moves the counter on, so calls for one row must stay
    // together. The texts take rows 0 and 1, the date 2, the end date 3, the weekdays 4 and the
    // time 5.
    int row = 0;
    fields->addWidget(labelOf(txtreminder), row, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(txtreminder, row++, 1, 1, 3);
    fields->addWidget(labelOf(txtnote), row, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(txtnote, row++, 1, 1, 3);
    fields->addWidget(Label6, row, 0, Qt::AlignRight);
    fields->addLayout(dateCell, row, 1, Qt::AlignLeft);
    fields->addWidget(labelOf(TxtDays), row, 2, Qt::AlignRight);
    fields->addWidget(TxtDays, row++, 3, Qt::AlignLeft);
    fields->addWidget(labelOf(MaskEdBox5), row, 0, Qt::AlignRight);
    fields->addWidget(MaskEdBox5, row++, 1, Qt::AlignLeft);
    fields->addLayout(weekdays, row++, 1, 1, 3);
    fields->addWidget(labelOf(MaskEdBox3), row, 0, Qt::AlignRight);
    fields->addLayout(timeRow, row++, 1, 1, 3);
    fields->setColumnStretch(1, 1);
    // Row 3 holds the end date, which is hidden for kinds other than Daily. Keeping its height
    // stops the fields below from jumping when the kind changes.
    fields->setRowMinimumHeight(3, MaskEdBox5->sizeHint().height());

    auto* addButtons = new QHBoxLayout;
    addButtons->addStretch(1);
    for (QPushButton* button : {CmdOK, cmddelete}) {
        button->setMinimumSize(110, 32);
        addButtons->addWidget(button);
    }

    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    left->addLayout(kindRow);
    left->addLayout(fields);
    left->addLayout(addButtons);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(Label11);
    right->addWidget(headerRow);
    right->addWidget(List1, 1);

    auto* top = new QHBoxLayout;
    top->setSpacing(24);
    top->addLayout(left, 0);
    top->addLayout(right, 1);

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(12);
    navigation->addStretch(1);
    for (QPushButton* button : {cmdhome, cmdlatetask, cmdschedule}) {
        button->setMinimumSize(120, 32);
        navigation->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addLayout(top, 1);
    layout->addLayout(navigation);

    // One order serves the five kinds, since Qt passes over controls that are hidden or disabled.
    const QList<QWidget*> tabs = {optsingle,   OptDaily,    optweekly,  optmonthly,      optyearly,
                                  txtreminder, txtnote,     MaskEdBox4, cmbMonthly,      MaskEdBox5,
                                  chkSunday,   chkMonday,   chkTuesday, chkWednesday,    chkThursday,
                                  chkFriday,   chkSaturday, MaskEdBox3, cmbReminderAMPM, CmdOK,
                                  cmddelete,   List1,       cmdhome,    cmdlatetask,     cmdschedule};
    for (int i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);
    setFixedSize(1000, 600);
}

void frmReminder::connectSignals() {
    const std::pair<QRadioButton*, ReminderKind> options[] = {{optsingle, ReminderKind::Single},
                                                              {OptDaily, ReminderKind::Daily},
                                                              {optweekly, ReminderKind::Weekly},
                                                              {optmonthly, ReminderKind::Monthly},
                                                              {optyearly, ReminderKind::Annual}};
    // The clicked signal comes from the user and not from setChecked(), so load() has to call
    // switchKind itself. Clicking the kind already chosen runs it again and reads the list anew.
    for (const auto& [option, kind] : options)
        connect(option, &QRadioButton::clicked, this, [this, kind = kind] { switchKind(kind); });

    connect(CmdOK, &QPushButton::clicked, this, &frmReminder::addReminder);
    for (QWidget* box : std::initializer_list<QWidget*>{MaskEdBox3, cmbReminderAMPM})
        onEnter(box, [this] { addReminder(); });
    connect(cmddelete, &QPushButton::clicked, this, &frmReminder::deleteReminder);

    // A click and a keyboard move both choose the reminder.
    connect(List1, &QListView::clicked, this, [this] { showChosen(); });
    connect(List1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // Replacing the rows can change the current row too. Without the flag, that would read a
        // reminder and overwrite what the user has typed. The clicked signal is still needed
        // beside this one, because a click on the row that is already current changes nothing
        // here.
        if (!m_refreshing && List1->currentIndex().isValid())
            showChosen();
    });

    connect(MaskEdBox4, &QDateEdit::dateChanged, this, [this] { updateDays(); });
    // Dates set by the program arrive here as well as the user's, so code that sets the end date
    // itself clears m_endChanged afterwards.
    connect(MaskEdBox5, &QDateEdit::dateChanged, this, [this] {
        m_endChanged = true;
        updateDays();
    });
    connect(MaskEdBox5, &QDateEdit::editingFinished, this, &frmReminder::endDateDone);
    // The queued call runs once the picker has dealt with the click, so endDateDone finds the new
    // date and the raised flag. The calendar exists because makeDatePicker turned the popup on.
    connect(MaskEdBox5->calendarWidget(), &QCalendarWidget::clicked, this, &frmReminder::endDateDone,
            Qt::QueuedConnection);

    connect(cmdhome, &QPushButton::clicked, this, [this] {
        m_services.state.HomeOptionKind = 0;
        m_navigator.ShowOnly(screen::UserHome);
    });
    connect(cmdschedule, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly(screen::Schedule); });
    connect(cmdlatetask, &QPushButton::clicked, this,
            [this] { m_services.windows.open(screen::LateTasks, this); });
}

void frmReminder::load() {
    txtreminder->setFocus();
    SelectedReminderNo = 0;
    // Index -1 means no choice, and addReminder then passes on an empty text instead of an assumed
    // AM.
    cmbReminderAMPM->setCurrentIndex(-1);
    optsingle->setChecked(true);
    switchKind(ReminderKind::Single);
    const QDate today = QDate::fromString(qs(m_services.clock.today()), DateFormat);
    MaskEdBox4->setDate(today);
    MaskEdBox5->setDate(today);
    // Setting the date above may have raised the flag. Left up, it would make the next
    // editingFinished check a date the user has not touched.
    m_endChanged = false;
    const WeekdayNames names = LocaleWeekdayNames();
    const auto boxes = weekdayBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(qs(names[i]));
}

// Stores the kind first, because updateDays and listRefresh read it. The typed texts and the time
// stay when the kind changes; the start date, the weekday boxes and the chosen reminder are reset.
void frmReminder::switchKind(ReminderKind kind) {
    m_kind = kind;
    Emptyfields();
    const QDate today = QDate::fromString(qs(m_services.clock.today()), DateFormat);
    if (kind == ReminderKind::Daily) {
        MaskEdBox5->setDate(today);
        m_endChanged = false;
    }

    const bool daily = kind == ReminderKind::Daily;
    const bool monthly = kind == ReminderKind::Monthly;
    MaskEdBox4->setVisible(!monthly);
    // For Weekly the picker stays in view but disabled, since the days are picked with the boxes,
    // which are enabled for that kind alone.
    MaskEdBox4->setEnabled(!monthly && kind != ReminderKind::Weekly);
    for (QWidget* widget : {static_cast<QWidget*>(MaskEdBox5), static_cast<QWidget*>(labelOf(MaskEdBox5)),
                            static_cast<QWidget*>(TxtDays), static_cast<QWidget*>(labelOf(TxtDays))})
        widget->setVisible(daily);
    for (QCheckBox* box : weekdayBoxes())
        box->setEnabled(kind == ReminderKind::Weekly);
    cmbMonthly->setVisible(monthly);
    cmbMonthly->setEnabled(monthly);
    // The label belongs to whichever of the two controls is in view, so the buddy link has to move
    // along with the kind.
    Label6->setBuddy(monthly ? static_cast<QWidget*>(cmbMonthly) : MaskEdBox4);

    const KindLook look = lookOf(kind);
    Label6->setText(tr(look.dateLabel));
    Label11->setText(tr(look.title));
    const std::array<QLabel*, 4> headers = {Label1, Label2, Label3, Label4};
    for (std::size_t i = 0; i < headers.size(); ++i) {
        // An empty literal gives an empty QString directly and is not sent to the translator.
        headers[i]->setText(*look.headers[i] == 0 ? QString() : tr(look.headers[i]));
        // No layout sizes these labels, so each is fitted to its new text here, before
        // placeHeaders reads its right edge.
        headers[i]->adjustSize();
    }
    placeHeaders();

    // Setting a date that was already there raises no signal, so the number of days is worked out
    // here in any case.
    if (daily)
        updateDays();
    if (monthly) {
        cmbMonthly->clear();
        for (int day = 1; day <= 30; ++day)
            cmbMonthly->addItem(QString::number(day));
        // Adding the first item to an empty combo box selects it. Without this line day 1 would
        // count as chosen though the user never picked it.
        cmbMonthly->setCurrentIndex(-1);
    }
    listRefresh();
}

void frmReminder::placeHeaders() {
    // Each header stands over its column: the first after the rows' leading
    // blank, the others at the tab stops the rows use.
    const QFontMetrics metrics(List1->font());
    const int charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    const int origin = List1->frameWidth() + TextMargin;
    // These are columns 1, 16, 32 and 48. The delegate reaches 16 when the first part, its leading
    // blank included, has 8 to 15 characters; a part of 16 would send the next one on to 24.
    const std::array<int, 4> columns = {1, 2 * TabStop, 4 * TabStop, 6 * TabStop};
    const std::array<QLabel*, 4> headers = {Label1, Label2, Label3, Label4};
    int right = 0;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        headers[i]->move(origin + columns[i] * charWidth, 2);
        // QRect::right() is the last pixel inside the rectangle, so one is added to get the width
        // needed.
        right = std::max(right, headers[i]->geometry().right() + 1);
    }
    // A larger font must widen the row, not cut its last header.
    headerRow->setMinimumWidth(right);
}

// Puts back the date, the choice and the weekday boxes. The texts, the time and the day of the
// month stay as they are, so after an add the next reminder can start from them.
void frmReminder::Emptyfields() {
    MaskEdBox4->setDate(QDate::fromString(qs(m_services.clock.today()), DateFormat));
    SelectedReminderNo = 0;
    for (QCheckBox* box : weekdayBoxes())
        box->setChecked(false);
}

// Reads the list anew and drops the choice, after an add, a delete or a change of kind. What
// m_shownReminder still holds does no harm to a later delete, which compares its number with
// SelectedReminderNo first.
void frmReminder::listRefresh() {
    m_refreshing = true;
    SelectedReminderNo = 0;
    m_rows->setRows(
        ReminderList(m_services.db(), m_services.state.CurrentUserNo, m_kind, LocaleWeekdayNames()));
    m_refreshing = false;
}

void frmReminder::reloadFromStore() {
    // The chosen reminder stays chosen: a delete is checked against what was read.
    const ViewPlace place(List1);
    m_refreshing = true;
    m_rows->setRows(
        ReminderList(m_services.db(), m_services.state.CurrentUserNo, m_kind, LocaleWeekdayNames()));
    // Restored while the flag is still up, so that making the old row current again does not run
    // showChosen over the user's input.
    place.restore();
    m_refreshing = false;
}

// The date signals are connected whatever the kind, so the call returns at once when the kind has
// no day count to show.
void frmReminder::updateDays() {
    if (m_kind != ReminderKind::Daily)
        return;
    TxtDays->setText(qs(DaysText(toStd(MaskEdBox4->date().toString(DateFormat)),
                                 toStd(MaskEdBox5->date().toString(DateFormat)))));
}

// Both the end of editing and a click in the calendar lead here, and the flag limits the check to
// once for each change. Equal dates pass. The dates themselves are not altered, whatever the
// result.
void frmReminder::endDateDone() {
    if (!m_endChanged)
        return;
    // Cleared before the notice: a message window takes the focus away, which can end the editing
    // once more and would bring up the same notice again.
    m_endChanged = false;
    if (MaskEdBox4->date() > MaskEdBox5->date())
        tell(InvalidDateNotice());
    updateDays();
}

// Collects the inputs whatever the kind and leaves it to AddReminder to use those that matter for
// entry.kind. When it answers with a notice, the fields stay filled so the user can correct them.
void frmReminder::addReminder() {
    ReminderEntry entry;
    entry.kind = m_kind;
    entry.reminder = toStd(txtreminder->toPlainText());
    entry.notes = toStd(txtnote->toPlainText());
    entry.date = toStd(MaskEdBox4->date().toString(DateFormat));
    entry.endDate = toStd(MaskEdBox5->date().toString(DateFormat));
    const auto boxes = weekdayBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        entry.weekdays[i] = boxes[i]->isChecked();
    // With no day chosen, 0 is passed, which is no day of a month.
    entry.monthDay = cmbMonthly->currentIndex() >= 0 ? cmbMonthly->currentText().toInt() : 0;
    // The displayed text keeps the colon and the underscores, so a half-typed time arrives as
    // 9_:__ and not as a shorter text.
    entry.timeBox = toStd(MaskEdBox3->displayText());
    entry.ampm = toStd(cmbReminderAMPM->currentText());

    const AddReminderResult result = AddReminder(m_services.db(), m_services.state.CurrentUserNo, entry);
    // AddReminder hands back the time text the box should show, and it is put in even when a
    // notice follows. An equal text is not set again, which would move the cursor.
    if (qs(result.timeBox) != MaskEdBox3->displayText())
        MaskEdBox3->setText(qs(result.timeBox));
    if (result.notice) {
        tell(*result.notice);
        return;
    }
    Emptyfields();
    listRefresh();
    txtreminder->setFocus();
    // The watch may be absent, and it is told only when something was really stored.
    if (result.stored > 0 && m_services.reminderWatch != nullptr)
        m_services.reminderWatch->remindersStored();
}

// Links the fields a notice can name to the controls of this screen, so the checking code needs to
// know no widgets. A field added to ReminderField needs a pair here if it is to lead to a control.
void frmReminder::tell(const Notice& notice) {
    showNotice<ReminderField>(m_services.prompt, notice,
                              {{ReminderField::txtreminder, txtreminder},
                               {ReminderField::MaskEdBox3, MaskEdBox3},
                               {ReminderField::cmbReminderAMPM, cmbReminderAMPM},
                               {ReminderField::cmbMonthly, cmbMonthly}});
}

// Forgets the old choice before anything can fail, so a row that can no longer be read leaves
// nothing chosen for deleteReminder.
void frmReminder::showChosen() {
    SelectedReminderNo = 0;
    SelectedWeekday.clear();
    // One box at most is ticked below, so the day of the row shown before must be cleared first.
    if (m_kind == ReminderKind::Weekly)
        for (QCheckBox* box : weekdayBoxes())
            box->setChecked(false);
    const QModelIndex item = List1->currentIndex();
    if (!item.isValid())
        return;
    // The row supplies just its number; the reminder itself is read from the database again, so
    // the inputs show what is stored now and not what the list was filled with.
    const auto shown = ReadReminder(m_services.db(), m_services.state.CurrentUserNo, m_kind,
                                    item.data(Qt::UserRole).toLongLong(), m_services.clock.today());
    m_shownReminder = shown;
    if (shown) {
        SelectedReminderNo = shown->reminderno;
        txtreminder->setPlainText(qs(shown->reminder));
        txtnote->setPlainText(qs(shown->notes));
        MaskEdBox3->setText(qs(shown->timeBox));
        // A text that is not in the box gives -1, which leaves it without a choice.
        cmbReminderAMPM->setCurrentIndex(cmbReminderAMPM->findText(qs(shown->ampm)));
        switch (m_kind) {
        case ReminderKind::Single:
        case ReminderKind::Annual:
            MaskEdBox4->setDate(QDate::fromString(qs(shown->date), DateFormat));
            break;
        case ReminderKind::Daily:
            MaskEdBox4->setDate(QDate::fromString(qs(shown->date), DateFormat));
            MaskEdBox5->setDate(QDate::fromString(qs(shown->endDate), DateFormat));
            // The date was set by the program, so it must not count as an edit that endDateDone
            // should check.
            m_endChanged = false;
            break;
        case ReminderKind::Weekly: {
            // Text that is no number turns into 0 and fails the range test, so no box is ticked.
            // Day 4 ticks index 3, which is Wednesday.
            const int day = qs(shown->weekday).toInt();
            if (day >= 1 && day <= 7)
                weekdayBoxes()[static_cast<std::size_t>(day - 1)]->setChecked(true);
            // Kept as read, because deleting a weekly reminder passes the weekday along with the
            // number.
            SelectedWeekday = shown->weekday;
            break;
        }
        case ReminderKind::Monthly:
            cmbMonthly->setCurrentIndex(cmbMonthly->findText(QString::number(shown->monthDay)));
            break;
        }
    }
    updateDays();
}

// Checks that something is chosen, asks the user, and then deletes. Once the delete has been
// tried, the fields and the list are renewed even if it ended in a notice, so the list shows what
// the store holds.
void frmReminder::deleteReminder() {
    if (const auto notice = DeleteCheck(SelectedReminderNo)) {
        tell(*notice);
        return;
    }
    if (!m_services.prompt.question(ReminderDeleteQuestion, ReminderDeleteTitle))
        return;
    if (m_kind == ReminderKind::Weekly && SelectedWeekday.empty())
        return;
    // A number alone matches no stored reminder: the list is then shown anew.
    ReminderShown shown;
    shown.reminderno = SelectedReminderNo;
    // The full reminder goes along only if it belongs to the chosen number, so one left from an
    // earlier choice is not used.
    if (m_shownReminder && m_shownReminder->reminderno == SelectedReminderNo)
        shown = *m_shownReminder;
    if (const auto notice = DeleteReminder(m_services.db(), m_services.state.CurrentUserNo, m_kind, shown,
                                           SelectedWeekday, m_services.clock.today()))
        tell(*notice);
    Emptyfields();
    listRefresh();
}

// Fills the screen with a reminder's texts and the present date and time but stores nothing: the
// user still has to change what is needed and press OK.
void frmReminder::setAgain(const std::string& reminder, const std::string& notes) {
    txtreminder->setPlainText(qs(reminder));
    txtnote->setPlainText(qs(notes));
    // Date and time come from one reading of the clock. Two readings on either side of midnight
    // could pair the old date with the new day's time.
    const Moment now = m_services.clock.moment();
    MaskEdBox4->setDate(QDate::fromString(qs(now.date), DateFormat));
    const TimeEntry time = TimeEntryFor(now.time);
    MaskEdBox3->setText(qs(time.timeBox));
    cmbReminderAMPM->setCurrentIndex(cmbReminderAMPM->findText(qs(time.ampm)));
    txtreminder->setFocus();
}

} // namespace ostrel
