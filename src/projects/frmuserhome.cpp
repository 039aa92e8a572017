// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/frmuserhome.hpp"

#include "projects/qtcolourbox.hpp"
#include "shell/browser.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtstorewatch.hpp"
#include "shell/qttext.hpp"
#include "shell/screennames.hpp"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ostrel {

namespace {

// The stored name of a list entry, byte for byte, for the writes that check it.
constexpr int NameRole = Qt::UserRole + 1;

// The pickers show dates in this form, and the same pattern parses the stored texts and today's
// date and writes the picked ones. Text in another form would parse to an invalid QDate.
const QString DateFormat = QStringLiteral("yyyy/MM/dd");
// Marked for translation here and translated by tr() where it is used.
const char* const ColourCaption = QT_TRANSLATE_NOOP("ostrel::frmuserhome", "Colour");

QDateEdit* makeDatePicker(QWidget* parent, const char* name, const ControlText& text) {
    auto* picker = makeControl<QDateEdit>(parent, name, text);
    picker->setDisplayFormat(DateFormat);
    picker->setCalendarPopup(true);
    return picker;
}

// Read-only and not disabled, so the date can still be selected and copied. The boxes are filled
// by code alone, from the project that was clicked.
QLineEdit* makeDateBox(QWidget* parent, const char* name, const ControlText& text) {
    auto* box = makeControl<QLineEdit>(parent, name, text);
    box->setReadOnly(true);
    box->setFixedWidth(100);
    return box;
}

} // namespace

// Controls, layout and signals have to be in place before load(), which fills the list and sets
// which buttons are active.
frmuserhome::frmuserhome(Services& services, Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_services(services), m_navigator(navigator) {
    setObjectName(QStringLiteral("frmuserhome"));
    setWindowTitle(tr(" HOME"));
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmuserhome::buildControls() {
    optProject = makeControl<QRadioButton>(this, "optProject", {.caption = tr("Project")});
    optActivity = makeControl<QRadioButton>(this, "optActivity", {.caption = tr("Activity")});
    // The group makes the two options exclusive, which lets shownKind() decide by asking just one
    // of them.
    auto* options = new QButtonGroup(this);
    options->addButton(optProject);
    options->addButton(optActivity);

    List1 =
        makeControl<QListWidget>(this, "List1",
                                 {.tip = tr("Click to select. Double click to enter modifications below."),
                                  .accessible = tr("Projects and activities")});
    // Several entries can be selected at once. Deleting takes them all, frames and colour take the
    // topmost, tasks take the lowest, and a double click ends with the lowest one it can read.
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets eventFilter see Enter before the list does.
    List1->installEventFilter(this);

    CurColor = makeColourBox(QStringLiteral("CurColor"), this);
    CurColor->setFixedSize(56, 24);
    MaskEdBox3 = makeDateBox(this, "MaskEdBox3", {.label = tr("Start")});
    MaskEdBox4 = makeDateBox(this, "MaskEdBox4", {.label = tr("End")});

    grpAdd = makeControl<QGroupBox>(this, "grpAdd", {.caption = tr("Add Project/Activity")});
    txtadd = makeControl<QLineEdit>(grpAdd, "txtadd",
                                    {.tip = tr("New Activity/Projects name."), .label = tr("Name")});
    // Qt counts UTF-16 units here, while the name is passed on as UTF-8, so 35 characters can come
    // to more than 35 bytes.
    txtadd->setMaxLength(35);
    MaskEdBox1 =
        makeDatePicker(grpAdd, "MaskEdBox1", {.tip = tr("Select start date."), .label = tr("Start date")});
    MaskEdBox2 =
        makeDatePicker(grpAdd, "MaskEdBox2", {.tip = tr("Select end date."), .label = tr("End date")});
    CmdOK = makeControl<QPushButton>(grpAdd, "CmdOK",
                                     {.caption = tr("&OK"), .tip = tr("To add Activity/Project.")});
    Command1 =
        makeControl<QPushButton>(grpAdd, "Command1", {.caption = tr("&EDIT"), .tip = tr("Confirm changes")});

    cmdsetcolor = makeControl<QPushButton>(
        this, "cmdsetcolor",
        {.caption = tr("SET COLOR"), .tip = tr("Assign color to selected project or activity.")});
    cmdframes = makeControl<QPushButton>(
        this, "cmdframes",
        {.caption = tr("&FRAMES"), .tip = tr("Assign time frames to project or activity.")});
    cmdtask =
        makeControl<QPushButton>(this, "cmdtask", {.caption = tr("&TASK"), .tip = tr("Task breakdown.")});
    cmdreminder = makeControl<QPushButton>(
        this, "cmdreminder", {.caption = tr("&REMINDER"), .tip = tr("Add Reminders to your schedule.")});
    cmdschedule = makeControl<QPushButton>(
        this, "cmdschedule", {.caption = tr("&SCHEDULE"), .tip = tr("View Week and Day schedules.")});
    cmdlatetask = makeControl<QPushButton>(this, "cmdlatetask",
                                           {.caption = tr("&LATE TASKS"), .tip = tr("View past due tasks.")});
    cmddelete = makeControl<QPushButton>(
        this, "cmddelete", {.caption = tr("&DELETE"), .tip = tr("Delete project or activity.")});
    CmdURL = makeControl<QPushButton>(this, "CmdURL", {.caption = tr("Productivity")});
}

void frmuserhome::layoutControls() {
    // Left: the list and what the clicked entry shows.
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(optProject);
    optionRow->addSpacing(24);
    optionRow->addWidget(optActivity);
    optionRow->addStretch(1);

    auto* colourLabel = new QLabel(tr(ColourCaption), this);
    auto* details = new QGridLayout;
    details->setHorizontalSpacing(8);
    details->addWidget(labelOf(MaskEdBox3), 0, 0);
    details->addWidget(MaskEdBox3, 0, 1);
    details->addWidget(colourLabel, 0, 3, Qt::AlignRight);
    details->addWidget(CurColor, 0, 4);
    details->addWidget(labelOf(MaskEdBox4), 1, 0);
    details->addWidget(MaskEdBox4, 1, 1);
    // The empty column 2 takes the spare width and pushes the colour label and box to the right
    // edge.
    details->setColumnStretch(2, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    left->addLayout(optionRow);
    left->addWidget(List1, 1);
    left->addLayout(details);

    // Right: adding and editing, then the ways on.
    auto* addGrid = new QGridLayout(grpAdd);
    addGrid->setHorizontalSpacing(10);
    addGrid->setVerticalSpacing(10);
    addGrid->addWidget(labelOf(txtadd), 0, 0);
    addGrid->addWidget(txtadd, 0, 1, 1, 3);
    addGrid->addWidget(labelOf(MaskEdBox1), 1, 0);
    addGrid->addWidget(MaskEdBox1, 1, 1);
    addGrid->addWidget(labelOf(MaskEdBox2), 1, 2, Qt::AlignRight);
    addGrid->addWidget(MaskEdBox2, 1, 3);
    auto* addButtons = new QHBoxLayout;
    addButtons->addStretch(1);
    addButtons->addWidget(CmdOK);
    addButtons->addWidget(Command1);
    // Spans all four columns, so the buttons line up with the right edge of the fields above.
    addGrid->addLayout(addButtons, 2, 0, 1, 4);
    addGrid->setColumnStretch(1, 1);
    addGrid->setColumnStretch(3, 1);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(10);
    const QList<QPushButton*> order = {cmdsetcolor, cmdframes,   cmdtask,   cmdreminder,
                                       cmdschedule, cmdlatetask, cmddelete, CmdURL};
    // Two buttons to a row, filled from the left: index 5, cmdlatetask, lands in row 2, column 1.
    for (int i = 0; i < order.size(); ++i) {
        order[i]->setMinimumHeight(32);
        buttons->addWidget(order[i], i / 2, i % 2);
    }

    auto* right = new QVBoxLayout;
    right->setSpacing(16);
    right->addWidget(grpAdd);
    right->addLayout(buttons);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(20);
    layout->addLayout(left, 5);
    layout->addLayout(right, 6);

    // Tab follows this list and not the order of creation. The two read-only date boxes come last,
    // after everything the user can operate.
    const QList<QWidget*> tabs = {optProject,  optActivity, List1,       txtadd,    MaskEdBox1, MaskEdBox2,
                                  CmdOK,       Command1,    cmdsetcolor, cmdframes, cmdtask,    cmdreminder,
                                  cmdschedule, cmdlatetask, cmddelete,   CmdURL,    MaskEdBox3, MaskEdBox4};
    for (int i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);
    setFixedSize(760, 520);
}

void frmuserhome::connectSignals() {
    // clicked is sent for user clicks but not for setChecked(), so load() can set the option
    // without starting a refresh and then calls optionClick itself.
    connect(optProject, &QRadioButton::clicked, this, [this] { optionClick(EntryKind::Project); });
    connect(optActivity, &QRadioButton::clicked, this, [this] { optionClick(EntryKind::Activity); });
    // A click and a keyboard move both count as clicking the entry.
    connect(List1, &QListWidget::itemClicked, this, [this] { entryClick(); });
    // Clearing and refilling the list may also change the selection; m_refreshing keeps those
    // changes from counting as clicks. A mouse click that changes the selection runs entryClick
    // twice, which does no harm, as it rereads the same entry.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_refreshing && List1->currentItem() != nullptr)
            entryClick();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { entryDoubleClick(); });
    // Enter saves with whichever of OK and EDIT is active.
    connect(txtadd, &QLineEdit::returnPressed, this, [this] {
        // The active button shows the mode: OK for adding, EDIT for changing a loaded entry. The
        // handlers that switch modes set the two opposite.
        if (CmdOK->isEnabled())
            addEntry();
        else if (Command1->isEnabled())
            editEntry();
    });
    connect(CmdOK, &QPushButton::clicked, this, &frmuserhome::addEntry);
    connect(Command1, &QPushButton::clicked, this, &frmuserhome::editEntry);
    connect(cmdsetcolor, &QPushButton::clicked, this, &frmuserhome::setColour);
    connect(cmdframes, &QPushButton::clicked, this, &frmuserhome::showFrames);
    connect(cmdtask, &QPushButton::clicked, this, &frmuserhome::showTasks);
    connect(cmdreminder, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly(screen::Reminder); });
    connect(cmdschedule, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly(screen::Schedule); });
    connect(cmdlatetask, &QPushButton::clicked, this,
            [this] { m_services.windows.open(screen::LateTasks, this); });
    connect(cmddelete, &QPushButton::clicked, this, &frmuserhome::deleteEntries);
    connect(CmdURL, &QPushButton::clicked, this, &frmuserhome::openProductivity);
}

// Puts the whole screen back to its starting state: add mode, both pickers on today, the list
// filled and nothing chosen. Besides the constructor, editEntry uses it after a saved change and
// after finding the entry changed elsewhere.
void frmuserhome::load() {
    Command1->setEnabled(false);
    cmddelete->setEnabled(false);
    cmdtask->setEnabled(false);
    CmdOK->setEnabled(true);
    // Today comes from the clock service as text, so this screen follows the same clock as other
    // users of that service.
    const QDate today = QDate::fromString(QString::fromStdString(m_services.clock.today()), DateFormat);
    MaskEdBox1->setDate(today);
    MaskEdBox2->setDate(today);
    MaskEdBox1->setEnabled(true);
    // The value 2 means activities; whatever else is stored falls back to projects.
    const EntryKind kind = m_services.state.HomeOptionKind == 2 ? EntryKind::Activity : EntryKind::Project;
    (kind == EntryKind::Project ? optProject : optActivity)->setChecked(true);
    // Fills the list and switches off the buttons that need an entry.
    optionClick(kind);
    cmdsetcolor->setEnabled(false);
    cmdframes->setEnabled(false);
    cmdtask->setEnabled(false);
}

// The radio button itself is the record of what is listed, so there is no second field to keep in
// step.
EntryKind frmuserhome::shownKind() const {
    return optActivity->isChecked() ? EntryKind::Activity : EntryKind::Project;
}

// Shows the list of one kind with nothing chosen. Buttons that act on an entry stay off until
// entryClick turns them on, and an edit under way is dropped in favour of adding.
void frmuserhome::optionClick(EntryKind kind) {
    refreshList(kind);
    Command1->setEnabled(false);
    cmddelete->setEnabled(false);
    cmdsetcolor->setEnabled(false);
    cmdframes->setEnabled(false);
    cmdtask->setEnabled(false);
    CmdOK->setEnabled(true);
    paintCurColor(WhiteColour);
}

// Rebuilds the list and also empties the name and the two date boxes. reloadFromStore fills the
// list the same way but leaves the typed name and the pickers alone.
void frmuserhome::refreshList(EntryKind kind) {
    m_refreshing = true;
    List1->clear();
    txtadd->clear();
    MaskEdBox3->clear();
    MaskEdBox4->clear();
    const bool project = kind == EntryKind::Project;
    // Activities are added and edited without dates, so the pickers are active for projects alone.
    MaskEdBox1->setEnabled(project);
    MaskEdBox2->setEnabled(project);
    for (const ListEntry& entry : ListEntries(m_services.db(), m_services.state.CurrentUserNo, kind)) {
        // Giving the list as parent appends the item and hands it over; clear() deletes it later.
        auto* item = new QListWidgetItem(QString::fromStdString(entry.name), List1);
        item->setData(Qt::UserRole, qlonglong{entry.number});
        // The shown text is decoded from UTF-8, which replaces malformed bytes. The bytes kept
        // here still equal the stored name, so a comparison with the store does not fail on such a
        // name.
        item->setData(NameRole, QByteArray::fromStdString(entry.name));
    }
    m_refreshing = false;
}

// Brings the list up to date while keeping the user's place in it. The place is taken before
// clear() and restored after the refill, with m_refreshing still set, so that neither step counts
// as a click.
void frmuserhome::reloadFromStore() {
    const ViewPlace place(List1);
    m_refreshing = true;
    List1->clear();
    for (const ListEntry& entry : ListEntries(m_services.db(), m_services.state.CurrentUserNo, shownKind())) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.name), List1);
        item->setData(Qt::UserRole, qlonglong{entry.number});
        item->setData(NameRole, QByteArray::fromStdString(entry.name));
    }
    place.restore();
    m_refreshing = false;
    // The chosen entry's dates and colour as stored now; a gone one leaves nothing chosen.
    if (List1->currentItem() != nullptr && List1->currentItem()->isSelected()) {
        // An item can be current without being selected, so both were tested. entryClick switches
        // EDIT off and would end an edit under way; editInProgress lets a caller find that out
        // first.
        entryClick();
    } else {
        MaskEdBox3->clear();
        MaskEdBox4->clear();
        // OK, EDIT and the typed name are left as they are, so text being entered survives the
        // reload.
        for (QPushButton* button : {cmddelete, cmdsetcolor, cmdframes, cmdtask})
            button->setEnabled(false);
        paintCurColor(WhiteColour);
    }
}

// EDIT is enabled in one place, entryDoubleClick, once an entry has been loaded for editing, so
// the button's state can serve as the flag.
bool frmuserhome::editInProgress() const {
    return Command1->isEnabled();
}

// Shows the current entry's details and turns on the buttons that act on it. It writes nothing to
// the store, so it also serves to repaint after the colour picker and after a reload.
void frmuserhome::entryClick() {
    // A click alone leaves no project chosen in the shared state; showTasks sets the number when
    // it opens its screen.
    m_services.state.SelProjectNo = 0;
    QListWidgetItem* item = List1->currentItem();
    if (item == nullptr)
        return;
    const Key number = item->data(Qt::UserRole).toLongLong();
    const Key userNo = m_services.state.CurrentUserNo;
    if (shownKind() == EntryKind::Project) {
        if (const auto project = ReadProject(m_services.db(), userNo, number)) {
            MaskEdBox3->setText(QString::fromStdString(project->startdate));
            MaskEdBox4->setText(QString::fromStdString(project->enddate));
            // A single click leaves edit mode: OK adds again, and the start date, locked during an
            // edit, can be picked.
            Command1->setEnabled(false);
            CmdOK->setEnabled(true);
            cmddelete->setEnabled(true);
            MaskEdBox1->setEnabled(true);
            paintCurColor(project->colour);
        }
        cmdsetcolor->setEnabled(true);
        cmdframes->setEnabled(true);
        cmdtask->setEnabled(true);
    } else {
        Command1->setEnabled(false);
        CmdOK->setEnabled(true);
        cmddelete->setEnabled(true);
        // The date boxes are not touched, since an activity has no dates and refreshList has
        // emptied them. The task button stays off, as optionClick left it: tasks are offered for
        // projects.
        paintCurColor(EntryColour(m_services.db(), userNo, EntryKind::Activity, number));
        cmdsetcolor->setEnabled(true);
        cmdframes->setEnabled(true);
    }
}

// Loads the selected entry into the fields and switches from adding to editing. With several
// selected each overwrites the one before, so the lowest row that can still be read is the one
// edited. If none can be read, the mode stays as it was.
void frmuserhome::entryDoubleClick() {
    m_services.state.SelProjectNo = 0;
    const Key userNo = m_services.state.CurrentUserNo;
    const bool projects = shownKind() == EntryKind::Project;
    for (int row = 0; row < List1->count(); ++row) {
        QListWidgetItem* item = List1->item(row);
        if (!item->isSelected())
            continue;
        const Key number = item->data(Qt::UserRole).toLongLong();
        if (projects) {
            const auto project = ReadProject(m_services.db(), userNo, number);
            if (!project)
                continue;
            // Kept as it was read; editEntry hands it over together with the new name and end
            // date.
            m_editProject = *project;
            MaskEdBox3->setText(QString::fromStdString(project->startdate));
            MaskEdBox4->setText(QString::fromStdString(project->enddate));
            MaskEdBox1->setDate(QDate::fromString(QString::fromStdString(project->startdate), DateFormat));
            MaskEdBox2->setDate(QDate::fromString(QString::fromStdString(project->enddate), DateFormat));
            txtadd->setText(QString::fromStdString(project->name));
            Command1->setEnabled(true);
            CmdOK->setEnabled(false);
            // A project keeps its start date.
            MaskEdBox1->setEnabled(false);
        } else {
            const auto activity = ReadActivity(m_services.db(), userNo, number);
            if (!activity)
                continue;
            // The activity's counterpart to m_editProject. editEntry picks between the two by the
            // kind shown.
            m_editActivity = *activity;
            txtadd->setText(QString::fromStdString(activity->name));
            Command1->setEnabled(true);
            CmdOK->setEnabled(false);
        }
    }
}

// A returned notice means the entry was not added; no notice means success. An activity is added
// by name alone, so the two date texts go unused for it.
void frmuserhome::addEntry() {
    Database& db = m_services.db();
    const Key userNo = m_services.state.CurrentUserNo;
    const std::string name = txtadd->text().toStdString();
    const EntryKind kind = shownKind();
    const std::string start = MaskEdBox1->date().toString(DateFormat).toStdString();
    const std::string end = MaskEdBox2->date().toString(DateFormat).toStdString();
    const auto notice =
        kind == EntryKind::Project ? AddProject(db, userNo, name, start, end) : AddActivity(db, userNo, name);
    if (notice) {
        // The name and dates stay in the fields, so the user can correct them and try again.
        tell(*notice);
        return;
    }
    Command1->setEnabled(false);
    txtadd->clear();
    refreshList(kind);
    // Ready for the next name. The pickers keep their dates, so several projects with the same
    // dates can be added in a row.
    txtadd->setFocus();
}

// Works on the record that entryDoubleClick kept and not on the current selection, which may have
// moved since. The start date is not passed on, as its picker is locked during a project edit.
void frmuserhome::editEntry() {
    Database& db = m_services.db();
    const Key userNo = m_services.state.CurrentUserNo;
    const std::string name = txtadd->text().toStdString();
    const EntryKind kind = shownKind();
    const auto notice = kind == EntryKind::Project
                            ? EditProject(db, userNo, m_editProject, name,
                                          MaskEdBox2->date().toString(DateFormat).toStdString())
                            : EditActivity(db, userNo, m_editActivity, name);
    if (notice) {
        // When the entry was changed elsewhere, the kept record is out of date and the screen is
        // loaded anew. After other notices the edit stays open with the typed text.
        tell(*notice);
        if (*notice == ChangedElsewhere())
            load();
        return;
    }
    txtadd->clear();
    refreshList(kind);
    CmdOK->setEnabled(true);
    cmddelete->setEnabled(false);
    Command1->setEnabled(false);
    // Besides the list and buttons this sets both pickers back to today, as they still show the
    // edited project's dates.
    load();
}

// Pairs the one field named here with its text box, so that showNotice gets the widget without
// knowing this screen.
void frmuserhome::tell(const Notice& notice) {
    showNotice<HomeField>(m_services.prompt, notice, {{HomeField::txtadd, txtadd}});
}

// Names come from NameRole and not from the shown text, so DeleteEntries receives the stored bytes
// along with each number.
std::vector<ListEntry> frmuserhome::selectedEntries() const {
    std::vector<ListEntry> entries;
    for (int row = 0; row < List1->count(); ++row)
        if (const QListWidgetItem* item = List1->item(row); item->isSelected())
            entries.push_back(
                {item->data(Qt::UserRole).toLongLong(), item->data(NameRole).toByteArray().toStdString()});
    return entries;
}

// The numbers follow the rows from top to bottom, not the order of clicking: with row 4 selected
// first and row 1 second, row 1's number is at the front and row 4's at the back.
std::vector<Key> frmuserhome::selectedNumbers() const {
    std::vector<Key> numbers;
    for (int row = 0; row < List1->count(); ++row)
        if (List1->item(row)->isSelected())
            numbers.push_back(List1->item(row)->data(Qt::UserRole).toLongLong());
    return numbers;
}

// Nothing is read or deleted until the user has confirmed. The selection is passed with its names
// as listed. If the entries changed elsewhere the list is read again; after another notice it
// stays, selection included.
void frmuserhome::deleteEntries() {
    if (!m_services.prompt.question(
            toStd(tr("               Are you sure ?\nAll the related information will be deleted.")),
            "Kelvane"))
        return;
    const EntryKind kind = shownKind();
    if (const auto notice =
            DeleteEntries(m_services.db(), m_services.state.CurrentUserNo, kind, selectedEntries())) {
        tell(*notice);
        if (*notice == ChangedElsewhere())
            optionClick(kind);
        return;
    }
    // Refills the list without the deleted entries and turns off the buttons that had acted on
    // them.
    optionClick(kind);
}

// Hands the topmost selected entry to the next screen through the shared state. With nothing
// selected it returns false and leaves that state alone, and the callers then ask for a selection.
bool frmuserhome::selectFirst() {
    const std::vector<Key> numbers = selectedNumbers();
    if (numbers.empty())
        return false;
    m_services.state.selectEntry(shownKind(), numbers.front());
    return true;
}

void frmuserhome::showFrames() {
    if (!selectFirst()) {
        m_services.prompt.message(toStd(tr("Please select Project or Activity.")), PromptIcon::Information);
        return;
    }
    // The selection has to be in the shared state before the screen is shown, hence the call to
    // selectFirst above.
    m_navigator.ShowOnly(screen::Timeframe);
}

// The colour picker reads the kind and number from the shared state while it is being constructed,
// so selectFirst has to succeed before the window opens.
void frmuserhome::setColour() {
    if (!selectFirst()) {
        m_services.prompt.message(toStd(tr("Please select the Project or Activity.")),
                                  PromptIcon::Information);
        return;
    }
    // Repaint our colour box from what the picker stored.
    if (m_services.windows.open(screen::ColorPicker, this))
        entryClick();
}

// Takes the lowest selected row, where frames and colour take the topmost. The number is cleared
// first, so a call without a selection leaves no earlier project behind. It goes straight into
// SelProjectNo because the button is enabled for projects alone.
void frmuserhome::showTasks() {
    m_services.state.SelProjectNo = 0;
    const std::vector<Key> numbers = selectedNumbers();
    if (numbers.empty()) {
        m_services.prompt.message(toStd(tr("Please select the Project or Activity.")),
                                  PromptIcon::Information);
        return;
    }
    m_services.state.SelProjectNo = numbers.back();
    m_navigator.ShowOnly(screen::Task);
}

// The address comes from the settings; the message appears when the browser could not be opened.
void frmuserhome::openProductivity() {
    if (!OpenInBrowser(m_services.launcher, m_services.settings.productivityUrl))
        m_services.prompt.message(toStd(tr("No dice!")), PromptIcon::None);
}

// Keeps the box and its caption together for the callers, which pass a stored colour or white when
// no entry is chosen.
void frmuserhome::paintCurColor(const std::string& colour) {
    paintColourBox(CurColor, colour, tr(ColourCaption));
}

bool frmuserhome::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the list prepares an edit, as a double click does.
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true keeps the
        // list from handling the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            entryDoubleClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ostrel
