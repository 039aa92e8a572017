// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/frmtask.hpp"

#include "projects/projects.hpp"
#include "schedules/forecast.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtlanguage.hpp"
#include "shell/qtrowlist.hpp"
#include "shell/qtstorewatch.hpp"
#include "shell/qttext.hpp"
#include "shell/qttheme.hpp"
#include "shell/screennames.hpp"
#include "tasks/qtforecasttext.hpp"
#include "tasks/qtoutlinemodel.hpp"
#include "tasks/screenload.hpp"
#include "tasks/taskedit.hpp"
#include "timeframes/timefigures.hpp"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QTreeView>
#include <QVBoxLayout>

namespace ostrel {

namespace {

// Drives the form where a project's tasks are picked in an outline and subtasks are added, edited,
// ordered and deleted. Database reads and writes go through free functions; the form keeps which
// task is chosen and in which mode. m_treeTaskNo is the outline's task, while m_currentTaskNo is
// the parent when adding and the subtask itself when editing, so m_editMode must change together
// with it. A successful change runs refreshOutline and then updateTreeList, which goes back to
// adding and may, through refreshList and listClick, choose the remembered row for editing again.
// Toggling Check1 empties the notes and duration boxes, so code sets the box first and fills them
// afterwards.
constexpr int NotesLimit = 255;

std::string text(const QLineEdit* box) {
    return toStd(box->text());
}

// The outline's two pictures: a small house for the project, a sheet for a task.
QIcon rootPicture() {
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined contents, so it is cleared before painting; otherwise stray
    // pixels could show around the shape.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Coordinates ending in .5 put a one-pixel pen on the middle of a pixel, which keeps straight
    // edges sharp although antialiasing is on for the slanted roof.
    QPainterPath roof;
    roof.moveTo(1.5, 8);
    roof.lineTo(8, 1.5);
    roof.lineTo(14.5, 8);
    roof.closeSubpath();
    painter.setPen(QPen(QColor(0x8a, 0x2b, 0x1a), 1));
    painter.setBrush(QColor(0xc8, 0x45, 0x2c));
    painter.drawPath(roof);
    painter.setPen(QPen(QColor(0x1f, 0x3f, 0x73), 1));
    painter.setBrush(QColor(0x3f, 0x78, 0xc8));
    painter.drawRect(QRectF(3.5, 8, 9, 6.5));
    painter.setBrush(Qt::white);
    // The door has no outline. It starts at 10.5 and is 4 high, so it ends at 14.5, the bottom
    // edge of the wall (8 + 6.5).
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(7, 10.5, 2.5, 4));
    return QIcon(pixmap);
}

// Draws the sheet on the same 16 by 16 transparent ground as the house, so both kinds of node line
// up in the tree; three strokes at heights 5, 8 and 11 stand for lines of writing.
QIcon taskPicture() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x5f, 0x6b), 1));
    painter.setBrush(QColor(0xfd, 0xfd, 0xf4));
    painter.drawRect(QRectF(3.5, 1.5, 9, 13));
    painter.setPen(QPen(QColor(0x3f, 0x78, 0xc8), 1));
    for (qreal y : {5.0, 8.0, 11.0})
        painter.drawLine(QPointF(5.5, y), QPointF(10.5, y));
    return QIcon(pixmap);
}

// Makes a caption that stands beside a box rather than naming it in front. A buddy may be null, as
// for "Hrs.", and then the label is tied to no control.
QLabel* unitLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (buddy != nullptr)
        label->setBuddy(buddy);
    return label;
}

} // namespace

// The form's header has its own copy of this role number. The build stops if the two drift apart,
// since a reader using the form's role would then ask the model for the wrong data.
static_assert(frmtask::ImageKeyRole == QtOutlineModel::ImageKeyRole);

// The subtasks of the chosen task as the core listed them.
class frmtask::SubtaskRows : public RowListModel<SubtaskRow, &SubtaskRow::taskno> {
public:
    using RowListModel::RowListModel;
};

// The four steps depend on their order: the layout needs the controls and their labels, the
// connections need the models already set on the views, and load() fills the outline once the
// expand and collapse handlers are listening.
frmtask::frmtask(Services& services, Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_services(services), m_navigator(navigator), m_state(services.state) {
    setObjectName(QString::fromLatin1(screen::Task));
    setWindowTitle(tr("TASK BREAKDOWN"));
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

// Creates the controls and their fixed properties without reading any data. Models are set here,
// before connectSignals, because setting a model on a view gives it a new selection model and
// connections to the former one would no longer serve.
void frmtask::buildControls() {
    txtproject = makeControl<QLineEdit>(this, "txtproject", {.label = tr("Project")});
    txtproject->setReadOnly(true);
    txtproject->setAlignment(Qt::AlignCenter);
    QFont bold = txtproject->font();
    bold.setBold(true);
    txtproject->setFont(bold);
    txtstart = makeControl<QLineEdit>(this, "txtstart", {.label = tr("Start :")});
    txtend = makeControl<QLineEdit>(this, "txtend", {.label = tr("End :")});
    for (QLineEdit* box : {txtstart, txtend}) {
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFixedWidth(96);
    }
    txttimeneed = makeControl<QLineEdit>(this, "txttimeneed", {.label = tr("Time Needed")});
    txttimeused = makeControl<QLineEdit>(this, "txttimeused", {.label = tr("Available")});
    for (QLineEdit* box : {txttimeneed, txttimeused}) {
        box->setEnabled(false);
        box->setFixedWidth(80);
        box->setAlignment(Qt::AlignRight);
    }
    lblForecast = makeControl<QLabel>(this, "lblForecast");
    // Plain text keeps Qt from taking a "<" in the forecast line for markup.
    lblForecast->setTextFormat(Qt::PlainText);
    lblForecast->setTextInteractionFlags(Qt::TextSelectableByMouse);

    TreeView1 = makeControl<QTreeView>(this, "TreeView1",
                                       {.tip = tr("Select parent tasks here."), .label = tr("OUTLINE")});
    m_outline = new QtOutlineModel(rootPicture(), taskPicture(), this);
    TreeView1->setModel(m_outline);
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the tree measure one row and use that height throughout, which is quick for long
    // outlines but holds only while the rows really are equally high.
    TreeView1->setUniformRowHeights(true);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setExpandsOnDoubleClick(true);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The header is hidden but still sets the column's width. Sized to its contents and not
    // stretched, the column can grow wider than the view, so deeply nested names are reached by
    // scrolling instead of being cut.
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeView1->header()->setStretchLastSection(false);
    lblFootnote =
        new QLabel(tr("<span style=\"color:%1\">*</span> Double-click on the icon to "
                      "expand the outline.")
                       .arg(readableOn(QColor(0, 0, 255), palette().color(QPalette::Window)).name()),
                   this);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));
    lblFootnote->setTextFormat(Qt::RichText);

    // Shows the name of the parent task and is never typed in. okClick takes an empty text here as
    // the sign that no task has been chosen.
    txttask = makeControl<QLineEdit>(this, "txttask", {.label = tr("Task")});
    txttask->setEnabled(false);
    txtsubtask =
        makeControl<QLineEdit>(this, "txtsubtask", {.tip = tr("New Subtask."), .label = tr("New Subtask")});
    txtsubtask->setMaxLength(45);
    txtnotes = makeControl<QPlainTextEdit>(this, "txtnotes", {.tip = tr("Notes."), .label = tr("Notes")});
    txtnotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the notes instead of inserting a tab character, so the tab order set in
    // layoutControls does not end here.
    txtnotes->setTabChangesFocus(true);
    txtnotes->setFixedHeight(112);
    txtduration = makeControl<QLineEdit>(this, "txtduration", {.tip = tr("Hour."), .label = tr("Duration")});
    txtduration->setMaxLength(3);
    // The pattern admits an empty box or up to three digits, so 0 to 999 hours and no sign. The
    // minutes box below takes two digits and therefore lets 75 through; the pattern checks digits,
    // not the range of an hour.
    txtduration->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    txtduration1 = makeControl<QLineEdit>(this, "txtduration1", {.tip = tr("Minute.")});
    txtduration1->setMaxLength(2);
    txtduration1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this));
    for (QLineEdit* box : {txtduration, txtduration1}) {
        box->setFixedWidth(48);
        box->setAlignment(Qt::AlignRight);
    }
    lblHours = unitLabel(this, "lblHours", tr("Hrs."), nullptr);
    // The minutes box is made without a label of its own, so this caption becomes its buddy.
    lblMinutes = unitLabel(this, "lblMinutes", tr("Min."), txtduration1);
    Check1 = makeControl<QCheckBox>(this, "Check1", {.caption = tr("Final"), .tip = tr("Final Task.")});
    txtdone = makeControl<QLineEdit>(this, "txtdone", {.label = tr("Done")});
    txtdone->setReadOnly(true);
    txtdone->setEnabled(false);
    txtdone->setFixedWidth(56);
    CmdOK = makeControl<QPushButton>(this, "CmdOK", {.caption = tr("&OK"), .tip = tr("Add/Edit Subtask.")});

    List1 = makeControl<QListView>(
        this, "List1", {.tip = tr("To edit, select item in Subtask list."), .label = tr("Subtask List")});
    m_subtasks = new SubtaskRows(this);
    List1->setModel(m_subtasks);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Text4 = makeControl<QLineEdit>(this, "Text4", {.tip = tr("Task's order."), .label = tr("Order")});
    // Limits the length but sets no validator: letters can be typed, and setOrder passes the text
    // on as it stands for SetOrder to judge.
    Text4->setMaxLength(3);
    Text4->setFixedWidth(48);
    cmdset = makeControl<QPushButton>(this, "cmdset", {.caption = tr("Set"), .tip = tr("Set task order.")});
    CmdUp = makeControl<QPushButton>(this, "CmdUp", {.caption = tr("/\\"), .accessible = tr("Move up")});
    CmdDown =
        makeControl<QPushButton>(this, "CmdDown", {.caption = tr("\\/"), .accessible = tr("Move down")});
    for (QPushButton* arrow : {CmdUp, CmdDown})
        arrow->setFixedWidth(36);
    cmddelete2 = makeControl<QPushButton>(this, "cmddelete2",
                                          {.caption = tr("&DELETE"), .tip = tr("Delete subtask     ")});

    cmdframes = makeControl<QPushButton>(
        this, "cmdframes",
        {.caption = tr("FRAMES"), .tip = tr("Assign time frames to project or activity.")});
    cmdschedule = makeControl<QPushButton>(
        this, "cmdschedule", {.caption = tr("&SCHEDULE"), .tip = tr("View Week and Day schedules.")});
    cmdhome =
        makeControl<QPushButton>(this, "cmdhome", {.caption = tr("&HOME"), .tip = tr("User Home Page.")});
    for (QPushButton* button : {cmdframes, cmdschedule, cmdhome, cmddelete2, CmdOK})
        button->setMinimumWidth(104);
}

// Places the controls in a head, a body of two halves and a row of navigation buttons. Only
// arrangement and tab order are decided here; which fields are visible is left to load and
// finalBox.
void frmtask::layoutControls() {
    auto label = [](QWidget* control) { return labelOf(control); };

    // Top: the project and its two time figures.
    auto* head = new QGridLayout;
    head->setHorizontalSpacing(8);
    head->addWidget(label(txtproject), 0, 0);
    head->addWidget(txtproject, 0, 1, 1, 3);
    head->addWidget(label(txttimeneed), 0, 5, Qt::AlignRight);
    head->addWidget(txttimeneed, 0, 6);
    head->addWidget(unitLabel(this, "lblNeedHours", tr("Hrs."), nullptr), 0, 7);
    head->addWidget(label(txtstart), 1, 0);
    head->addWidget(txtstart, 1, 1);
    head->addWidget(label(txtend), 1, 2, Qt::AlignRight);
    head->addWidget(txtend, 1, 3);
    head->addWidget(label(txttimeused), 1, 5, Qt::AlignRight);
    head->addWidget(txttimeused, 1, 6);
    head->addWidget(unitLabel(this, "lblUsedHours", tr("Hrs."), nullptr), 1, 7);
    head->addWidget(lblForecast, 2, 0, 1, 8, Qt::AlignRight);
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);
    // Column 4 holds no control of its own; its width is the gap between the project fields and
    // the two time figures.
    head->setColumnMinimumWidth(4, 24);

    // Left: the outline.
    labelOf(TreeView1)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Fixed heights for the captions leave the spare height to the outline and the list, which are
    // added with a stretch of 1.
    labelOf(List1)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lblFootnote->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(label(TreeView1));
    left->addWidget(TreeView1, 1);
    left->addWidget(lblFootnote);

    // Right: the editor, then the subtask list with order and delete.
    auto* editor = new QGridLayout;
    editor->setHorizontalSpacing(8);
    editor->setVerticalSpacing(8);
    editor->addWidget(label(txttask), 0, 0);
    editor->addWidget(txttask, 0, 1, 1, 5);
    editor->addWidget(label(txtsubtask), 1, 0);
    editor->addWidget(txtsubtask, 1, 1, 1, 5);
    editor->addWidget(Check1, 2, 1);
    editor->addWidget(label(txtdone), 2, 3, Qt::AlignRight);
    editor->addWidget(txtdone, 2, 4);
    editor->addWidget(label(txtduration), 3, 0);
    auto* duration = new QHBoxLayout;
    duration->addWidget(txtduration);
    duration->addWidget(lblHours);
    duration->addSpacing(12);
    duration->addWidget(txtduration1);
    duration->addWidget(lblMinutes);
    duration->addStretch(1);
    editor->addLayout(duration, 3, 1, 1, 5);
    editor->addWidget(label(txtnotes), 4, 0, Qt::AlignTop);
    editor->addWidget(txtnotes, 4, 1, 1, 5);
    auto* ok = new QHBoxLayout;
    ok->addStretch(1);
    ok->addWidget(CmdOK);
    editor->addLayout(ok, 5, 0, 1, 6);
    // Column 2 takes the spare width; in the row of Check1 it is the empty space that pushes the
    // "Done" pair to the right.
    editor->setColumnStretch(2, 1);

    auto* order = new QHBoxLayout;
    order->addWidget(label(Text4));
    order->addWidget(Text4);
    order->addWidget(cmdset);
    order->addSpacing(12);
    order->addWidget(CmdUp);
    order->addWidget(CmdDown);
    order->addStretch(1);
    order->addWidget(cmddelete2);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addLayout(editor);
    right->addSpacing(8);
    right->addWidget(label(List1));
    right->addWidget(List1, 1);
    right->addLayout(order);

    auto* body = new QHBoxLayout;
    body->setSpacing(24);
    body->addLayout(left, 5);
    body->addLayout(right, 6);

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(12);
    navigation->addStretch(1);
    navigation->addWidget(cmdframes);
    navigation->addWidget(cmdschedule);
    navigation->addWidget(cmdhome);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(14);
    page->addLayout(head);
    page->addLayout(body, 1);
    page->addLayout(navigation);

    // Each call puts its second control directly after its first, so the chain has to be built
    // from front to back; a control added to the form needs its link put in at the right place.
    setTabOrder(TreeView1, txtsubtask);
    setTabOrder(txtsubtask, Check1);
    setTabOrder(Check1, txtduration);
    setTabOrder(txtduration, txtduration1);
    setTabOrder(txtduration1, txtnotes);
    setTabOrder(txtnotes, CmdOK);
    setTabOrder(CmdOK, List1);
    setTabOrder(List1, Text4);
    setTabOrder(Text4, cmdset);
    setTabOrder(cmdset, CmdUp);
    setTabOrder(CmdUp, CmdDown);
    setTabOrder(CmdDown, cmddelete2);
    setTabOrder(cmddelete2, cmdframes);
    setTabOrder(cmdframes, cmdschedule);
    setTabOrder(cmdschedule, cmdhome);
}

// Connects the controls to their handlers. Handlers also run when code changes a control, not just
// the user: m_refreshing holds back the list's selection handler, while finalBox has no such
// guard.
void frmtask::connectSignals() {
    connect(TreeView1, &QTreeView::clicked, this, [this](const QModelIndex& node) { outlineClick(node); });
    // Open nodes are remembered by task number and not by model index, because showOutline hands
    // the model new nodes and has to find the same tasks again.
    connect(TreeView1, &QTreeView::expanded, this, [this](const QModelIndex& node) {
        m_expanded.insert(node.data(QtOutlineModel::TaskNoRole).toLongLong());
    });
    connect(TreeView1, &QTreeView::collapsed, this, [this](const QModelIndex& node) {
        m_expanded.erase(node.data(QtOutlineModel::TaskNoRole).toLongLong());
    });
    TreeView1->installEventFilter(this);

    // A click and a keyboard move both choose the row; a second click on the
    // row being edited changes nothing.
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_refreshing)
            listClick();
    });
    // Clicking a row that is already selected gives no selectionChanged, so the click is handled
    // too; this brings a selected row into editing after the form went back to adding. For a newly
    // selected row the other handler has already run, and the test avoids reading the task twice.
    connect(List1, &QListView::clicked, this, [this](const QModelIndex& row) {
        if (m_editMode != EditMode::EditChosenSubtask ||
            row.data(Qt::UserRole).toLongLong() != m_currentTaskNo)
            listClick();
    });

    connect(Check1, &QCheckBox::toggled, this, &frmtask::finalBox);
    connect(txtnotes, &QPlainTextEdit::textChanged, this, [this] {
        QString notes = txtnotes->toPlainText();
        // Counts QString units, not bytes. With 300 units the first 255 are put back; that emits
        // textChanged again, and the nested call returns here because 255 is within the limit.
        if (notes.size() <= NotesLimit)
            return;
        txtnotes->setPlainText(notes.left(NotesLimit));
        // Replacing the whole text puts the cursor at the start, so it is moved back to the end
        // where typing can go on.
        txtnotes->moveCursor(QTextCursor::End);
    });
    connect(CmdOK, &QPushButton::clicked, this, &frmtask::okClick);
    connect(txtsubtask, &QLineEdit::returnPressed, this, [this] {
        // Return in the box does not pass through the button, so the button's disabled state has
        // to be checked here.
        if (!CmdOK->isEnabled())
            return;
        okClick();
        // okClick returns early when the entry is refused, so the focus is set here for both
        // outcomes.
        txtsubtask->setFocus();
    });
    connect(cmddelete2, &QPushButton::clicked, this, &frmtask::deleteClick);
    connect(cmdset, &QPushButton::clicked, this, &frmtask::setOrder);
    connect(Text4, &QLineEdit::returnPressed, this, &frmtask::setOrder);
    connect(CmdUp, &QPushButton::clicked, this, [this] { arrowClick(-1); });
    connect(CmdDown, &QPushButton::clicked, this, [this] { arrowClick(+1); });

    connect(cmdframes, &QPushButton::clicked, this, [this] {
        // The shared state is written before navigating, so that it is in place when the next
        // screen is shown; the home button does the same with HomeOptionKind.
        m_state.SelKind = "P";
        m_navigator.ShowOnly(screen::Timeframe);
    });
    connect(cmdschedule, &QPushButton::clicked, this, [this] { m_navigator.ShowOnly(screen::Schedule); });
    connect(cmdhome, &QPushButton::clicked, this, [this] {
        m_state.HomeOptionKind = 1;
        m_navigator.ShowOnly(screen::UserHome);
    });
}

// Watches key presses on the outline. Returning true ends the event, so the tree does not also act
// on the key; other keys, and these keys while no node is current, go on to the tree as usual.
bool frmtask::eventFilter(QObject* watched, QEvent* event) {
    // Enter or Space on an outline node chooses it, as a click does.
    if (watched == TreeView1 && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            TreeView1->currentIndex().isValid()) {
            outlineClick(TreeView1->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Fills the form for the project in the shared state and leaves it with nothing chosen: the
// outline and figures are shown, but the entry stays locked until outlineClick.
void frmtask::load() {
    Database& db = m_services.db();
    const Key user = m_state.CurrentUserNo;
    const Key project = m_state.SelProjectNo;

    // These fields belong to final tasks. Check1 is still unchecked, so no toggled signal will
    // come to make finalBox hide them; it has to be done by hand.
    for (QWidget* hidden : {static_cast<QWidget*>(txtnotes), static_cast<QWidget*>(txtduration),
                            static_cast<QWidget*>(txtduration1), static_cast<QWidget*>(txtdone)})
        hidden->hide();
    for (QWidget* hidden : {labelOf(txtnotes), labelOf(txtduration), labelOf(txtdone),
                            static_cast<QLabel*>(lblHours), static_cast<QLabel*>(lblMinutes)})
        hidden->hide();
    Text4->clear();
    txtdone->clear();

    // Everything the screen shows, read in one request to a server, the
    // project's tasks once: the outline, the damage check and the time
    // needed come from the same rows, and the project is ranked again in the
    // same transaction.
    TaskScreenLoad loaded = LoadTaskScreen(db, user, project, m_services.clock.today());
    // The outline and the forecast are moved out of the result and must not be used after this
    // call; the fields read below are others. The call also fills txttimeneed, which timeCheck
    // reads.
    showOutline(std::move(loaded.outline), loaded.timeNeeded, std::move(loaded.forecast));
    if (loaded.damaged)
        m_services.prompt.show(*loaded.damaged);
    txttimeused->setText(QStringLiteral("0"));
    if (const std::optional<ProjectInfo>& info = loaded.project) {
        txtproject->setText(qs(info->name));
        txtstart->setText(qs(info->startdate));
        txtend->setText(qs(info->enddate));
    }
    // No figure when the project has ended or has no frames: it stays 0, without a message.
    if (!loaded.available.empty()) {
        txttimeused->setText(qs(loaded.available));
        // Compares the texts of two boxes, so it has to wait until both the needed and the
        // available time have been written.
        timeCheck();
    }
    // No parent is chosen yet, so nothing can be added. The notes and duration boxes are not
    // locked because they are hidden at this point.
    CmdOK->setEnabled(false);
    Check1->setEnabled(false);
    txtsubtask->setEnabled(false);
}

// Switches the controls of the subtask entry together. The order box, the arrows and the delete
// button are left alone, since they act on the row selected in the list.
void frmtask::setEditorEnabled(bool enabled) {
    for (QWidget* control : {static_cast<QWidget*>(CmdOK), static_cast<QWidget*>(Check1),
                             static_cast<QWidget*>(txtsubtask), static_cast<QWidget*>(txtnotes),
                             static_cast<QWidget*>(txtduration), static_cast<QWidget*>(txtduration1)})
        control->setEnabled(enabled);
}

// Reads the outline, the time needed and the forecast anew after a change. It leaves the entry and
// the subtask list as they are, and the available time too: that figure keeps the value load()
// gave it.
void frmtask::refreshOutline() {
    Database& db = m_services.db();
    const Key user = m_state.CurrentUserNo;
    const Key project = m_state.SelProjectNo;
    std::vector<OutlineNode> nodes = ReadOutline(db, user, project);
    const std::string needed = ProjectTimeNeeded(db, user, project);
    showOutline(std::move(nodes), needed, ForecastFinish(db, user, project, m_services.clock.today()));
}

// The shared last step of load and refreshOutline. showForecast runs while the arguments are made:
// it updates the forecast line and hands back the task ends that the outline takes along with the
// nodes.
void frmtask::showOutline(std::vector<OutlineNode> nodes, const std::string& timeNeeded,
                          ProjectForecast forecast) {
    txttimeneed->setText(qs(timeNeeded));
    m_outline->setOutline(std::move(nodes), showForecast(std::move(forecast)), m_expanded);
    // What the user opened stays open; tasks that are gone are forgotten.
    std::erase_if(m_expanded, [this](Key taskNo) { return !m_outline->contains(taskNo); });
    // Runs over a copy because expand() can emit expanded, and that handler inserts into
    // m_expanded while the loop is going.
    for (Key taskNo : std::set<Key>(m_expanded))
        TreeView1->expand(m_outline->indexOf(taskNo));
}

std::vector<TaskEnd> frmtask::showForecast(ProjectForecast forecast) {
    const QString line = ForecastLineText(forecast);
    lblForecast->setText(line);
    // Screen readers hear the whole line, the date and whether it is late, as it is read on screen.
    lblForecast->setAccessibleName(line);
    // Moves the tasks out of the forecast, so the line of text has to be made before this point.
    return std::move(forecast.tasks);
}

// Lists the subtasks of m_currentTaskNo, which must therefore be the parent when this is called
// and not a subtask being edited.
void frmtask::refreshList() {
    m_refreshing = true;
    m_subtasks->setRows(
        ReadSubtasks(m_services.db(), m_state.CurrentUserNo, m_state.SelProjectNo, m_currentTaskNo));
    m_refreshing = false;
    // Chooses the remembered row again if it still exists. After deleting the last of three rows,
    // index 2 is not below the new count 2 and the form stays in adding; after deleting the first,
    // index 0 is valid and the row now in its place opens for editing.
    if (m_state.ListRestorePending && m_state.ListRestoreIndex >= 0 &&
        m_state.ListRestoreIndex < m_subtasks->rowCount()) {
        // The selection is made with the handler held back and listClick is called once
        // afterwards, so the task is loaded even if the selection did not change, and never twice.
        m_refreshing = true;
        List1->setCurrentIndex(m_subtasks->index(m_state.ListRestoreIndex));
        m_refreshing = false;
        listClick();
    }
}

void frmtask::showDuration(const std::string& duration) {
    DurationParts parts = SplitDuration(duration);
    txtduration->setText(qs(parts.hours));
    txtduration1->setText(qs(parts.minutes));
}

// Puts the form back on the outline's task after a change or a reload. Unlike outlineClick it
// keeps the remembered list row, so refreshList can return the user to the subtask just worked on.
void frmtask::updateTreeList() {
    txttask->setText(qs(m_treeTaskName));
    txtsubtask->clear();
    Text4->clear();
    Check1->setChecked(false);
    std::optional<TaskRecord> task =
        ReadTask(m_services.db(), m_state.CurrentUserNo, m_state.SelProjectNo, m_treeTaskNo);
    if (task) {
        // After editing, this number was the subtask's. It has to be the outline task's again, as
        // refreshList and a following AddSubtask take it for the parent.
        m_currentTaskNo = task->taskno;
        m_state.SelProjectNo = task->projectno;
        m_treeTaskName = task->taskname;
        if (task->final) {
            // Comes before the two fills: the toggle runs finalBox, which shows the fields and
            // empties them.
            Check1->setChecked(true);
            txtnotes->setPlainText(qs(task->notes));
            showDuration(task->duration);
            m_services.prompt.show(FinalTaskNotice());
        }
    }
    // Has to be set before refreshList, which may end in listClick and switch to editing. The
    // other way round, a chosen subtask would be on screen while OK added a new one.
    m_editMode = EditMode::AddUnderOutlineTask;
    refreshList();
}

// Makes a task of the outline the parent for new subtasks and lists the subtasks it has. A name or
// order typed before the click is dropped.
void frmtask::outlineClick(const QModelIndex& node) {
    if (!node.isValid())
        return;
    const Key taskNo = node.data(QtOutlineModel::TaskNoRole).toLongLong();
    txtsubtask->clear();
    Text4->clear();
    Check1->setChecked(false);
    // The remembered row belonged to the list of the former task; kept, it would choose an
    // unrelated subtask at the same position in the new list.
    m_state.ListRestoreIndex = 0;
    m_state.ListRestorePending = false;

    std::optional<OutlineChoice> choice =
        ChooseOutlineTask(m_services.db(), m_state.CurrentUserNo, m_state.SelProjectNo, taskNo);
    if (choice) {
        m_currentTaskNo = choice->task.taskno;
        m_treeTaskNo = choice->task.taskno;
        m_state.SelProjectNo = choice->task.projectno;
        m_treeTaskName = choice->task.taskname;
        txttask->setText(qs(m_treeTaskName));
        // Unlocks the entry first, because an earlier choice may have locked it. A task that is
        // not editable is then shown with its notes and duration, and the entry is locked again.
        setEditorEnabled(true);
        if (!choice->editable) {
            Check1->setChecked(true);
            txtnotes->setPlainText(qs(choice->task.notes));
            showDuration(choice->task.duration);
            if (choice->notice)
                m_services.prompt.show(*choice->notice);
            setEditorEnabled(false);
        }
    }
    m_editMode = EditMode::AddUnderOutlineTask;
    refreshList();
}

// Loads the selected subtask into the entry and switches to editing. The record is read afresh
// instead of taken from the list row, and is kept as the state that later saves, deletions and
// moves start from.
void frmtask::listClick() {
    const QModelIndex item = List1->currentIndex();
    // A view can have a current row that is not selected, so both are checked; selectedSubtask
    // does the same.
    if (!item.isValid() || !List1->selectionModel()->isSelected(item))
        return;
    Database& db = m_services.db();
    std::optional<TaskRecord> task =
        ReadTask(db, m_state.CurrentUserNo, m_state.SelProjectNo, item.data(Qt::UserRole).toLongLong());
    // Stored even when the task was not found, so that an earlier subtask's record does not linger
    // as the one shown.
    m_shownSubtask = task;
    if (!task)
        return;
    if (std::optional<TaskRecord> parent =
            ReadTask(db, m_state.CurrentUserNo, task->projectno, task->anterior))
        txttask->setText(qs(parent->taskname));
    m_editMode = EditMode::EditChosenSubtask;
    m_currentTaskNo = task->taskno;
    m_state.SelProjectNo = task->projectno;
    txtsubtask->setText(qs(task->taskname));
    Text4->setText(QString::number(task->order));
    // May stand before Check1 is set, since finalBox empties this box only when the check is taken
    // away. The notes and the duration are emptied both ways and so are filled further down.
    txtdone->setText(ShownFlag(qs(task->done)));
    // Remembers the row for the next refreshList, which runs after a save, a deletion or a move.
    m_state.ListRestorePending = true;
    m_state.ListRestoreIndex = item.row();
    if (task->final) {
        Check1->setChecked(true);
        txtnotes->setEnabled(true);
        txtduration->setEnabled(true);
        txtduration1->setEnabled(true);
    } else {
        Check1->setChecked(false);
    }
    txtnotes->setPlainText(qs(task->notes));
    showDuration(task->duration);
    m_currentParentNo = task->anterior;
}

// Runs on each change of Check1, whether by the user or by code, but not when the box is set to
// the state it already has. Notes and duration are emptied in both directions, so unchecking and
// checking again does not bring typed text back.
void frmtask::finalBox(bool checked) {
    QWidget* parts[] = {txtnotes,          txtduration,          txtduration1,
                        labelOf(txtnotes), labelOf(txtduration), lblHours,
                        lblMinutes,        labelOf(txtdone),     txtdone};
    if (!checked)
        txtdone->clear();
    txtnotes->clear();
    txtduration->clear();
    txtduration1->clear();
    for (QWidget* part : parts)
        part->setVisible(checked);
}

// Shows a notice and passes along which control belongs to each field a notice can name. If the
// notice says that the data changed elsewhere, the form is also reloaded, because what it shows is
// out of date.
void frmtask::tell(const Notice& notice) {
    showNotice<TaskField>(m_services.prompt, notice,
                          {{TaskField::txtsubtask, txtsubtask},
                           {TaskField::txtduration1, txtduration1},
                           {TaskField::Text4, Text4}});
    if (notice == ChangedElsewhere())
        reload();
}

// Drops the entry and starts again from the outline's task. The remembered row is given up first;
// otherwise updateTreeList would choose a subtask and fill the entry that was just cleared.
void frmtask::reload() {
    m_state.ListRestorePending = false;
    m_shownSubtask.reset();
    clearEntry();
    refreshOutline();
    updateTreeList();
}

// Brings the form up to date with the database while disturbing the user as little as possible:
// scroll places and selection are taken before the models change and put back afterwards, and
// typed text stays.
void frmtask::reloadFromStore() {
    if (m_treeTaskNo != 0 &&
        !ReadTask(m_services.db(), m_state.CurrentUserNo, m_state.SelProjectNo, m_treeTaskNo)) {
        // The outline's task went on another machine: so did its subtasks.
        reload();
        return;
    }
    const ViewPlace outlinePlace(TreeView1, QtOutlineModel::TaskNoRole);
    const ViewPlace listPlace(List1);
    refreshOutline();
    outlinePlace.restore();
    // With no task chosen in the outline there is no list to refresh.
    if (m_treeTaskNo == 0)
        return;
    // Holds back listClick while rows and selection are replaced, as it would overwrite what the
    // user is typing. The list is read for m_treeTaskNo because m_currentTaskNo may be the subtask
    // being edited.
    m_refreshing = true;
    m_subtasks->setRows(
        ReadSubtasks(m_services.db(), m_state.CurrentUserNo, m_state.SelProjectNo, m_treeTaskNo));
    listPlace.restore();
    m_refreshing = false;
    // The chosen subtask as stored now, unless the user has typed over it: then
    // its save is checked against what was read before.
    const bool typed = txtsubtask->isModified() || Text4->isModified() || txtduration->isModified() ||
                       txtduration1->isModified() || txtnotes->document()->isModified();
    // The modified marks tell typing from filling: listClick sets the boxes with setText and
    // setPlainText, which clear the marks. The selected row must also still be the edited task, or
    // another subtask would slip into the entry.
    if (m_editMode == EditMode::EditChosenSubtask && !typed && selectedSubtask() == m_currentTaskNo)
        listClick();
}

void frmtask::clearEntry() {
    txtsubtask->clear();
    txtnotes->clear();
    txtduration->clear();
    txtduration1->clear();
}

// Gives the record as it was when shown, provided it is the task asked for. If 12 was shown and 15
// is asked for, the result is an otherwise default record with only the number 15 set, never the
// data of 12.
TaskRecord frmtask::shownSubtask(Key taskNo) const {
    if (m_shownSubtask && m_shownSubtask->taskno == taskNo)
        return *m_shownSubtask;
    TaskRecord bare;
    bare.taskno = taskNo;
    return bare;
}

void frmtask::timeCheck() {
    if (std::optional<Notice> notice = TimeShortNotice(text(txttimeused), text(txttimeneed)))
        m_services.prompt.show(*notice);
}

// Adds or saves, depending on the mode. The entry goes to the core as typed; when it is refused
// the function returns before anything is cleared, so the user can correct it, unless tell reloads
// the form.
void frmtask::okClick() {
    if (txttask->text().isEmpty() || m_editMode == EditMode::None)
        return;
    Database& db = m_services.db();
    SubtaskEntry entry{text(txtsubtask), Check1->isChecked(), text(txtduration), text(txtduration1),
                       toStd(txtnotes->toPlainText())};
    std::optional<Notice> refused;
    if (m_editMode == EditMode::AddUnderOutlineTask) {
        refused = AddSubtask(db, m_state.CurrentUserNo, m_state.SelProjectNo, m_currentTaskNo, entry);
    } else {
        // Passes the record as shown along with the new entry, and a callback through which the
        // save can put a yes-or-no question to the user before it goes on.
        refused = SaveSubtask(db, m_state.CurrentUserNo, m_state.SelProjectNo, shownSubtask(m_currentTaskNo),
                              entry, [this](const Notice& question) {
                                  return m_services.prompt.question(question.text, question.title);
                              });
    }
    if (refused) {
        // A refusal with an empty text ends quietly, without a message box.
        if (!refused->text.empty())
            tell(*refused);
        return;
    }
    // Cleared before the refresh, since updateTreeList may choose the edited row again and fill
    // these boxes. timeCheck comes after refreshOutline because it reads the needed time which
    // that call writes.
    clearEntry();
    refreshOutline();
    updateTreeList();
    timeCheck();
    txtsubtask->setFocus();
}

// Returns the task number of the selected row, or 0 when none is selected; callers treat 0 as no
// task.
Key frmtask::selectedSubtask() const {
    const QModelIndex item = List1->currentIndex();
    if (!item.isValid() || !List1->selectionModel()->isSelected(item))
        return 0;
    return item.data(Qt::UserRole).toLongLong();
}

// Deletes the row selected in the list, whatever the edit mode, and only after the user has
// agreed. On a refusal tell decides whether the form has to be reloaded.
void frmtask::deleteClick() {
    const Key taskNo = selectedSubtask();
    if (taskNo == 0) {
        m_services.prompt.show(NoSubtaskChosen());
        return;
    }
    const Notice question = DeleteQuestion();
    if (!m_services.prompt.question(question.text, question.title))
        return;
    if (std::optional<Notice> refused = DeleteSubtask(m_services.db(), m_state.CurrentUserNo,
                                                      m_state.SelProjectNo, shownSubtask(taskNo))) {
        tell(*refused);
        return;
    }
    refreshOutline();
    updateTreeList();
    timeCheck();
}

// Moves the selected subtask to the place written in Text4. Also used by arrowClick, which writes
// the wanted place into that box first.
void frmtask::setOrder() {
    const Key taskNo = selectedSubtask();
    if (taskNo == 0)
        return;
    OrderOutcome outcome = SetOrder(m_services.db(), m_state.CurrentUserNo, m_state.SelProjectNo,
                                    shownSubtask(taskNo), text(Text4));
    switch (outcome.kind) {
    case OrderOutcome::Kind::Ignored:
        return;
    case OrderOutcome::Kind::Refused:
        // Clearing the box and showing a notice are separate: a refusal can ask for either, both
        // or neither.
        if (outcome.clearOrder)
            Text4->clear();
        if (outcome.notice)
            tell(*outcome.notice);
        return;
    case OrderOutcome::Kind::Moved:
        // The row has a new place, so the remembered index is changed before updateTreeList;
        // otherwise the refresh would choose whichever subtask now stands at the old place.
        m_state.ListRestoreIndex = outcome.restoreIndex;
        refreshOutline();
        updateTreeList();
        return;
    }
}

// Works out the neighbouring place from the number in Text4, with -1 for up and +1 for down, and
// leaves the move to setOrder. Without a result from ArrowOrder nothing changes.
void frmtask::arrowClick(int direction) {
    std::optional<std::string> order = ArrowOrder(text(Text4), direction, m_subtasks->rowCount());
    if (!order)
        return;
    Text4->setText(qs(*order));
    // Orders count from 1 and list rows from 0, so order "3" is row 2. std::stoi throws on text
    // that does not start with a number, so ArrowOrder has to return digits. A successful move
    // replaces this index with the one SetOrder reports.
    m_state.ListRestoreIndex = std::stoi(*order) - 1;
    setOrder();
}

} // namespace ostrel
