#include "reminders/frmrem.hpp"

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
constexpr int EntryHeight = 650 / 15;
constexpr int ColumnWidth = 3500 / 15;
constexpr int ShownEntries = 5;

QLineEdit* makeBox(QWidget* parent, const char* name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setFixedWidth(width);
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* caption, QWidget* buddy) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

frmrem::frmrem(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmrem"));
    setWindowTitle(QStringLiteral("REMINDER MESSAGE"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmrem::buildControls() {
    Label1 = new QLabel(QStringLiteral("REMINDER"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = Label1->font();
    heading.setPointSize(12);
    heading.setBold(true);
    Label1->setFont(heading);

    txtdate = makeBox(this, "txtdate", 100);
    txtday = makeBox(this, "txtday", 120);
    txttime = makeBox(this, "txttime", 90);

    MSFlexGrid1 = new QTableWidget(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Reminders due"));
    MSFlexGrid1->setColumnCount(2);
    MSFlexGrid1->setHorizontalHeaderLabels({QStringLiteral("Reminder"), QStringLiteral("Notes")});
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setWordWrap(true);
    MSFlexGrid1->verticalHeader()->hide();
    QHeaderView* header = MSFlexGrid1->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(HeadingHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    QFont headingFont = header->font();
    headingFont.setBold(true);
    header->setFont(headingFont);
    MSFlexGrid1->setColumnWidth(0, ColumnWidth);
    MSFlexGrid1->setColumnWidth(1, ColumnWidth);
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(EntryHeight);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    CmdOK = new QPushButton(QStringLiteral("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setDefault(true);
    cmdRemindLater = new QPushButton(QStringLiteral("Remind Me Later"), this);
    cmdRemindLater->setObjectName(QStringLiteral("cmdRemindLater"));
}

void frmrem::layoutControls() {
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    boxes->setVerticalSpacing(6);
    boxes->addWidget(makeLabel(this, "Date :", txtdate), 0, 0, Qt::AlignRight);
    boxes->addWidget(txtdate, 0, 1);
    boxes->addWidget(makeLabel(this, "Day :", txtday), 0, 2, Qt::AlignRight);
    boxes->addWidget(txtday, 0, 3);
    boxes->addWidget(makeLabel(this, "Time :", txttime), 0, 4, Qt::AlignRight);
    boxes->addWidget(txttime, 0, 5);
    boxes->setColumnStretch(6, 1);

    // The grid shows the heading and five entries; more scroll.
    const int frame = 2 * MSFlexGrid1->frameWidth();
    MSFlexGrid1->setFixedSize(2 * ColumnWidth + frame + 18,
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
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(CmdOK, cmdRemindLater);
    setTabOrder(cmdRemindLater, MSFlexGrid1);
}

void frmrem::connectSignals() {
    connect(CmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdRemindLater, &QPushButton::clicked, this, &frmrem::remindMeLater);
}

void frmrem::load() {
    txtdate->clear();
    txtday->clear();
    txttime->clear();
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setRowCount(ShownEntries);
    m_entries = 0;
}

void frmrem::addReminders(const std::vector<DueReminder>& due, const std::string& today,
                          const std::string& dayName) {
    txtdate->setText(QString::fromStdString(today));
    txtday->setText(QString::fromStdString(dayName));
    for (const DueReminder& reminder : due) {
        // The grid keeps five entry rows and grows by one for each entry beyond them.
        if (m_entries >= ShownEntries)
            MSFlexGrid1->setRowCount(m_entries + 1);
        auto* text = new QTableWidgetItem(QString::fromStdString(reminder.reminder));
        auto* notes = new QTableWidgetItem(QString::fromStdString(reminder.notes));
        text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        notes->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setToolTip(text->text());
        notes->setToolTip(notes->text());
        MSFlexGrid1->setItem(m_entries, 0, text);
        MSFlexGrid1->setItem(m_entries, 1, notes);
        ++m_entries;
        // The time of the reminders listed last.
        txttime->setText(QString::fromStdString(reminder.rtime));
    }
}

void frmrem::remindMeLater() {
    if (m_entries == 0) {
        close();
        return;
    }
    const std::string text = MSFlexGrid1->item(0, 0)->text().toStdString();
    const std::string notes = MSFlexGrid1->item(0, 1)->text().toStdString();
    close();
    emit remindLater(text, notes);
}

} // namespace ostrel
