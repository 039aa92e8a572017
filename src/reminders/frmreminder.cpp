#include "reminders/frmreminder.hpp"

#include "reminders/qtalerts.hpp"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace ostrel {

namespace {

const QString DateFormat = QStringLiteral("yyyy/MM/dd");
constexpr int TextLimit = 255;
// The list's columns: a tab goes on to the next stop, every eight characters.
constexpr int TabStop = 8;
constexpr int TextMargin = 4;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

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

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget != nullptr ? widget->style() : nullptr;
        if (style != nullptr)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        painter->save();
        painter->setFont(opt.font);
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics(opt.font);
        const int charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
        const QRect area = opt.rect.adjusted(TextMargin, 0, -TextMargin, 0);
        int column = 0;
        const QStringList parts = text.split(QLatin1Char('\t'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                column = (column / TabStop + 1) * TabStop;
            const QRect cell(area.left() + column * charWidth, area.top(), area.right() - column * charWidth,
                             area.height());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
            column += static_cast<int>(parts[i].size());
        }
        painter->restore();
    }
};

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const char* tip) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(tip));
    return button;
}

QRadioButton* makeOption(QWidget* parent, const char* name, const char* caption, const char* tip) {
    auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
    option->setObjectName(QString::fromLatin1(name));
    option->setToolTip(QString::fromUtf8(tip));
    return option;
}

QDateEdit* makeDatePicker(QWidget* parent, const char* name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(DateFormat);
    picker->setCalendarPopup(true);
    picker->setToolTip(QStringLiteral("Select date."));
    return picker;
}

QPlainTextEdit* makeTextBox(QWidget* parent, const char* name, const char* tip) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QString::fromUtf8(tip));
    box->setTabChangesFocus(true);
    box->setFixedHeight(64);
    // The stored texts hold at most 255 characters.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (text.size() <= TextLimit)
            return;
        box->setPlainText(text.left(TextLimit));
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
    });
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption, QWidget* buddy) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    if (buddy != nullptr)
        label->setBuddy(buddy);
    return label;
}

// Stands in for the late-task screen until it is written.
void showLateTasksPlaceholder(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmlatetask"));
    dialog.setWindowTitle(QStringLiteral("LATE TASKS"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(
        new QLabel(QStringLiteral("The list of late tasks comes with a later version of Ostrel."), &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}

// What each kind shows: the kind's title, the date label and the list's headers.
struct KindLook {
    const char* title;
    const char* dateLabel;
    std::array<const char*, 4> headers;
};

KindLook lookOf(ReminderKind kind) {
    switch (kind) {
    case ReminderKind::Single:
        return {"Single", "Date", {"Date", "Time", "Reminder", ""}};
    case ReminderKind::Daily:
        return {"Daily", "Date", {"Start Date", "End Date", "Time", "Reminder"}};
    case ReminderKind::Weekly:
        return {"Weekly", "Date", {"Day", "Time", "Reminder", ""}};
    case ReminderKind::Monthly:
        return {"Monthly", "Day", {"Day", "Time", "Reminder", ""}};
    case ReminderKind::Annual:
        return {"Annual", "Date", {"Month/Day", "Time", "Reminder", ""}};
    }
    return lookOf(ReminderKind::Single);
}

} // namespace

frmReminder::frmReminder(Services& services, Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_services(services), m_navigator(navigator) {
    setObjectName(QStringLiteral("frmReminder"));
    setWindowTitle(QStringLiteral("REMINDER "));
    openLateTasks = [this] { showLateTasksPlaceholder(this); };
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

std::array<QCheckBox*, 7> frmReminder::weekdayBoxes() const {
    return {chkSunday, chkMonday, chkTuesday, chkWednesday, chkThursday, chkFriday, chkSaturday};
}

void frmReminder::buildControls() {
    optsingle = makeOption(this, "optsingle", "Single", "Single Reminder");
    OptDaily = makeOption(this, "OptDaily", "Daily", "Daily Reminder");
    optweekly = makeOption(this, "optweekly", "Weekly", "Recurrent(Weekly Reminder)");
    optmonthly = makeOption(this, "optmonthly", "Monthly", "Recurrent(Monthly Reminder)");
    optyearly = makeOption(this, "optyearly", "Annual", "Recurrent(Annual Reminder)");
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* option : {optsingle, OptDaily, optweekly, optmonthly, optyearly})
        kinds->addButton(option);

    txtreminder = makeTextBox(this, "txtreminder", "New Reminder.");
    txtnote = makeTextBox(this, "txtnote", "New Notes");
    lblReminder = makeLabel(this, "lblReminder", "Reminder", txtreminder);
    lblNotes = makeLabel(this, "lblNotes", "Notes", txtnote);

    const char* const boxNames[] = {"chkSunday",   "chkMonday", "chkTuesday", "chkWednesday",
                                    "chkThursday", "chkFriday", "chkSaturday"};
    QCheckBox** boxes[] = {&chkSunday,   &chkMonday, &chkTuesday, &chkWednesday,
                           &chkThursday, &chkFriday, &chkSaturday};
    for (int i = 0; i < 7; ++i) {
        *boxes[i] = new QCheckBox(this);
        (*boxes[i])->setObjectName(QString::fromLatin1(boxNames[i]));
    }

    MaskEdBox4 = makeDatePicker(this, "MaskEdBox4");
    MaskEdBox5 = makeDatePicker(this, "MaskEdBox5");
    Label6 = makeLabel(this, "Label6", "Date", MaskEdBox4);
    lblEndDate = makeLabel(this, "lblEndDate", "End Date", MaskEdBox5);
    TxtDays = new QLineEdit(this);
    TxtDays->setObjectName(QStringLiteral("TxtDays"));
    TxtDays->setReadOnly(true);
    TxtDays->setFixedWidth(60);
    lblDays = makeLabel(this, "lblDays", "Days", TxtDays);

    cmbMonthly = new QComboBox(this);
    cmbMonthly->setObjectName(QStringLiteral("cmbMonthly"));
    cmbMonthly->setToolTip(QStringLiteral("Day of Month"));
    cmbMonthly->setAccessibleName(QStringLiteral("Day of Month"));

    MaskEdBox3 = new QLineEdit(this);
    MaskEdBox3->setObjectName(QStringLiteral("MaskEdBox3"));
    MaskEdBox3->setInputMask(QStringLiteral("99:99;_"));
    MaskEdBox3->setToolTip(QStringLiteral("hh:mm"));
    MaskEdBox3->setFixedWidth(70);
    lblTime = makeLabel(this, "lblTime", "Time", MaskEdBox3);

    cmbReminderAMPM = new QComboBox(this);
    cmbReminderAMPM->setObjectName(QStringLiteral("cmbReminderAMPM"));
    cmbReminderAMPM->setToolTip(QStringLiteral("Select AM/PM"));
    cmbReminderAMPM->setAccessibleName(QStringLiteral("AM or PM"));
    cmbReminderAMPM->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    cmbReminderAMPM->setCurrentIndex(-1);
    cmbReminderAMPM->setFixedWidth(70);

    CmdOK = makeButton(this, "CmdOK", "&OK", "Add new Single/Recurrent Reminder.");
    cmddelete = makeButton(this, "cmddelete", "&DELETE", "Delete Single/Recurrent Reminder.");

    Label11 = new QLabel(this);
    Label11->setObjectName(QStringLiteral("Label11"));
    QFont titleFont = Label11->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    Label11->setFont(titleFont);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("To delete select reminder here and click delete above."));
    List1->setAccessibleName(QStringLiteral("Reminders"));
    List1->setFont(listFont());
    List1->setItemDelegate(new TabbedRowDelegate(List1));
    List1->setUniformItemSizes(true);

    m_headerRow = new QWidget(this);
    m_headerRow->setObjectName(QStringLiteral("headerRow"));
    QFont headerFont = List1->font();
    headerFont.setBold(true);
    QLabel** headers[] = {&Label1, &Label2, &Label3, &Label4};
    for (int i = 0; i < 4; ++i) {
        *headers[i] = new QLabel(m_headerRow);
        (*headers[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        (*headers[i])->setFont(headerFont);
    }
    m_headerRow->setFixedHeight(QFontMetrics(headerFont).height() + 4);

    cmdhome = makeButton(this, "cmdhome", "&HOME", "User Home Page.");
    cmdlatetask = makeButton(this, "cmdlatetask", "&LATE TASK", "View past due tasks.");
    cmdschedule = makeButton(this, "cmdschedule", "&SCHEDULE", "View Week and Day schedules.");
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
    MaskEdBox4->setFixedWidth(130);
    MaskEdBox5->setFixedWidth(130);
    cmbMonthly->setFixedWidth(80);

    auto* timeRow = new QHBoxLayout;
    timeRow->setSpacing(8);
    timeRow->addWidget(MaskEdBox3);
    timeRow->addWidget(cmbReminderAMPM);
    timeRow->addStretch(1);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(10);
    int row = 0;
    fields->addWidget(lblReminder, row, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(txtreminder, row++, 1, 1, 3);
    fields->addWidget(lblNotes, row, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(txtnote, row++, 1, 1, 3);
    fields->addWidget(Label6, row, 0, Qt::AlignRight);
    fields->addLayout(dateCell, row, 1, Qt::AlignLeft);
    fields->addWidget(lblDays, row, 2, Qt::AlignRight);
    fields->addWidget(TxtDays, row++, 3, Qt::AlignLeft);
    fields->addWidget(lblEndDate, row, 0, Qt::AlignRight);
    fields->addWidget(MaskEdBox5, row++, 1, Qt::AlignLeft);
    fields->addLayout(weekdays, row++, 1, 1, 3);
    fields->addWidget(lblTime, row, 0, Qt::AlignRight);
    fields->addLayout(timeRow, row++, 1, 1, 3);
    fields->setColumnStretch(1, 1);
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
    right->addWidget(m_headerRow);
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
    for (const auto& [option, kind] : options)
        connect(option, &QRadioButton::clicked, this, [this, kind = kind] { switchKind(kind); });

    connect(CmdOK, &QPushButton::clicked, this, &frmReminder::addReminder);
    // Enter adds also while the time box is incomplete, which returnPressed would not report.
    MaskEdBox3->installEventFilter(this);
    cmbReminderAMPM->installEventFilter(this);
    connect(cmddelete, &QPushButton::clicked, this, &frmReminder::deleteReminder);

    // A click and a keyboard move both choose the reminder.
    connect(List1, &QListWidget::itemClicked, this, [this] { showChosen(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] {
        if (!m_refreshing && List1->currentItem() != nullptr)
            showChosen();
    });

    connect(MaskEdBox4, &QDateEdit::dateChanged, this, [this] { updateDays(); });
    connect(MaskEdBox5, &QDateEdit::dateChanged, this, [this] {
        m_endChanged = true;
        updateDays();
    });
    connect(MaskEdBox5, &QDateEdit::editingFinished, this, &frmReminder::endDateDone);
    connect(MaskEdBox5->calendarWidget(), &QCalendarWidget::clicked, this, &frmReminder::endDateDone,
            Qt::QueuedConnection);

    connect(cmdhome, &QPushButton::clicked, this, [this] {
        m_services.state.HomeOptionKind = 0;
        m_navigator.ShowOnly("frmuserhome");
    });
    connect(cmdschedule, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly("frmschedule"); });
    connect(cmdlatetask, &QPushButton::clicked, this, [this] {
        if (openLateTasks)
            openLateTasks();
    });
}

bool frmReminder::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == MaskEdBox3 || watched == cmbReminderAMPM) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addReminder();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmReminder::load() {
    m_selectedReminderNo = 0;
    optsingle->setChecked(true);
    switchKind(ReminderKind::Single);
    const QDate today = QDate::fromString(qs(m_services.clock.today()), DateFormat);
    MaskEdBox4->setDate(today);
    MaskEdBox5->setDate(today);
    m_endChanged = false;
    const WeekdayNames names = LocaleWeekdayNames();
    const auto boxes = weekdayBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(qs(names[i]));
}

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
    MaskEdBox4->setEnabled(!monthly && kind != ReminderKind::Weekly);
    for (QWidget* widget : std::initializer_list<QWidget*>{MaskEdBox5, lblEndDate, TxtDays, lblDays})
        widget->setVisible(daily);
    for (QCheckBox* box : weekdayBoxes())
        box->setEnabled(kind == ReminderKind::Weekly);
    cmbMonthly->setVisible(monthly);
    cmbMonthly->setEnabled(monthly);
    Label6->setBuddy(monthly ? static_cast<QWidget*>(cmbMonthly) : MaskEdBox4);

    const KindLook look = lookOf(kind);
    Label6->setText(QString::fromLatin1(look.dateLabel));
    Label11->setText(QString::fromLatin1(look.title));
    const std::array<QLabel*, 4> headers = {Label1, Label2, Label3, Label4};
    for (std::size_t i = 0; i < headers.size(); ++i) {
        headers[i]->setText(QString::fromLatin1(look.headers[i]));
        headers[i]->adjustSize();
    }
    placeHeaders();

    if (daily)
        updateDays();
    if (monthly) {
        cmbMonthly->clear();
        for (int day = 1; day <= 30; ++day)
            cmbMonthly->addItem(QString::number(day));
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
    const std::array<int, 4> columns = {1, 2 * TabStop, 4 * TabStop, 6 * TabStop};
    const std::array<QLabel*, 4> headers = {Label1, Label2, Label3, Label4};
    for (std::size_t i = 0; i < headers.size(); ++i)
        headers[i]->move(origin + columns[i] * charWidth, 2);
}

void frmReminder::Emptyfields() {
    MaskEdBox4->setDate(QDate::fromString(qs(m_services.clock.today()), DateFormat));
    m_selectedReminderNo = 0;
    for (QCheckBox* box : weekdayBoxes())
        box->setChecked(false);
}

void frmReminder::listRefresh() {
    m_refreshing = true;
    List1->clear();
    m_selectedReminderNo = 0;
    for (const ReminderRow& row :
         ReminderList(m_services.db(), m_services.state.CurrentUserNo, m_kind, LocaleWeekdayNames())) {
        auto* item = new QListWidgetItem(qs(row.text), List1);
        item->setData(Qt::UserRole, row.reminderno);
    }
    m_refreshing = false;
}

void frmReminder::updateDays() {
    if (m_kind != ReminderKind::Daily)
        return;
    TxtDays->setText(qs(DaysText(MaskEdBox4->date().toString(DateFormat).toStdString(),
                                 MaskEdBox5->date().toString(DateFormat).toStdString())));
}

void frmReminder::endDateDone() {
    if (!m_endChanged)
        return;
    m_endChanged = false;
    if (MaskEdBox4->date() > MaskEdBox5->date())
        m_services.prompt.show(InvalidDateNotice());
    updateDays();
}

void frmReminder::addReminder() {
    ReminderEntry entry;
    entry.kind = m_kind;
    entry.reminder = txtreminder->toPlainText().toStdString();
    entry.notes = txtnote->toPlainText().toStdString();
    entry.date = MaskEdBox4->date().toString(DateFormat).toStdString();
    entry.endDate = MaskEdBox5->date().toString(DateFormat).toStdString();
    const auto boxes = weekdayBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        entry.weekdays[i] = boxes[i]->isChecked();
    entry.monthDay = cmbMonthly->currentIndex() >= 0 ? cmbMonthly->currentText().toInt() : 0;
    entry.timeBox = MaskEdBox3->displayText().toStdString();
    entry.ampm = cmbReminderAMPM->currentText().toStdString();

    const AddReminderResult result = AddReminder(m_services.db(), m_services.state.CurrentUserNo, entry);
    if (qs(result.timeBox) != MaskEdBox3->displayText())
        MaskEdBox3->setText(qs(result.timeBox));
    if (result.notice) {
        m_services.prompt.show(*result.notice);
        switch (result.notice->focusField<ReminderField>()) {
        case ReminderField::txtreminder:
            txtreminder->setFocus();
            break;
        case ReminderField::txtnote:
            txtnote->setFocus();
            break;
        case ReminderField::MaskEdBox3:
            MaskEdBox3->setFocus();
            break;
        case ReminderField::cmbReminderAMPM:
            cmbReminderAMPM->setFocus();
            break;
        case ReminderField::cmbMonthly:
            cmbMonthly->setFocus();
            break;
        case ReminderField::None:
            break;
        }
        return;
    }
    Emptyfields();
    listRefresh();
    txtreminder->setFocus();
}

void frmReminder::showChosen() {
    m_selectedReminderNo = 0;
    m_selectedWeekday.clear();
    if (m_kind == ReminderKind::Weekly)
        for (QCheckBox* box : weekdayBoxes())
            box->setChecked(false);
    QListWidgetItem* item = List1->currentItem();
    if (item == nullptr)
        return;
    const auto shown = ReadReminder(m_services.db(), m_services.state.CurrentUserNo, m_kind,
                                    item->data(Qt::UserRole).toInt(), m_services.clock.today());
    if (shown) {
        m_selectedReminderNo = shown->reminderno;
        txtreminder->setPlainText(qs(shown->reminder));
        txtnote->setPlainText(qs(shown->notes));
        MaskEdBox3->setText(qs(shown->timeBox));
        cmbReminderAMPM->setCurrentIndex(cmbReminderAMPM->findText(qs(shown->ampm)));
        switch (m_kind) {
        case ReminderKind::Single:
        case ReminderKind::Annual:
            MaskEdBox4->setDate(QDate::fromString(qs(shown->date), DateFormat));
            break;
        case ReminderKind::Daily:
            MaskEdBox4->setDate(QDate::fromString(qs(shown->date), DateFormat));
            MaskEdBox5->setDate(QDate::fromString(qs(shown->endDate), DateFormat));
            m_endChanged = false;
            break;
        case ReminderKind::Weekly: {
            const int day = QString::fromStdString(shown->weekday).toInt();
            if (day >= 1 && day <= 7)
                weekdayBoxes()[static_cast<std::size_t>(day - 1)]->setChecked(true);
            m_selectedWeekday = shown->weekday;
            break;
        }
        case ReminderKind::Monthly:
            cmbMonthly->setCurrentIndex(cmbMonthly->findText(QString::number(shown->monthDay)));
            break;
        }
    }
    updateDays();
}

void frmReminder::deleteReminder() {
    if (const auto notice = DeleteCheck(m_selectedReminderNo)) {
        m_services.prompt.show(*notice);
        return;
    }
    if (!m_services.prompt.question(DeleteQuestion, DeleteQuestionTitle))
        return;
    if (m_kind == ReminderKind::Weekly && m_selectedWeekday.empty())
        return;
    DeleteReminder(m_services.db(), m_services.state.CurrentUserNo, m_kind, m_selectedReminderNo,
                   m_selectedWeekday);
    Emptyfields();
    listRefresh();
}

void frmReminder::setAgain(const std::string& reminder, const std::string& notes) {
    txtreminder->setPlainText(qs(reminder));
    txtnote->setPlainText(qs(notes));
    MaskEdBox4->setDate(QDate::fromString(qs(m_services.clock.today()), DateFormat));
    const TimeEntry time = TimeEntryFor(m_services.clock.now());
    MaskEdBox3->setText(qs(time.timeBox));
    cmbReminderAMPM->setCurrentIndex(cmbReminderAMPM->findText(qs(time.ampm)));
    txtreminder->setFocus();
}

} // namespace ostrel
