// SPDX-License-Identifier: GPL-3.0-or-later
// ostrel_bench_screens: the time from asking for each screen to its first
// full paint, on the heavy database with the real screen classes, beside a
// screen of the same widgets filled with as many rows read plainly from the
// same database; on a database of one project of many tasks, its task screen
// only. With --peak-rss: opens the main window, the task screen of
// the largest project, the weekly schedule and the day screen once, and
// prints the peak resident memory.

#include "bench/benchsupport.hpp"
#include "bench/heavydb.hpp"

#include "app/screentable.hpp"
#include "schedules/frmdailyschedule.hpp"
#include "schedules/frmlatetask.hpp"
#include "shell/frmmenu.hpp"
#include "shell/frmselection.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtapplication.hpp"
#include "shell/screennames.hpp"
#include "support/fakes.hpp"
#include "timeframes/weeks.hpp"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sys/resource.h>

using namespace ostrel;
using namespace ostrel::bench;

namespace {

// Gives the program a day set by the benchmark and a fixed time of nine o'clock. `date` is public
// because each screen case writes it before its screen is asked for; the next call to `moment`
// then answers with the new day.
class FixedClock : public Clock {
public:
    Moment moment() const override { return {date, {9, 0, 0}}; }
    std::string date;
};

// ---- Waiting for the first paint ----

class PaintWatch : public QObject {
public:
    // The filter goes on the watched widget itself, so the watch has to exist before the event
    // loop next runs, or a paint could pass unseen.
    explicit PaintWatch(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An event filter runs before the widget handles the event, so at this point the paint has
        // been asked for but not yet drawn. `WaitForPaint` therefore looks at the flag only after
        // `processEvents` has returned.
        if (watched == m_widget && event->type() == QEvent::Paint)
            m_painted = true;
        // Returning true would swallow the event and the widget would never draw.
        return false;
    }
    bool painted() const { return m_painted; }

private:
    // Becomes null if the widget is destroyed while it is watched, so no later object at the same
    // address can be taken for it.
    QPointer<QWidget> m_widget;
    bool m_painted = false;
};

// Runs the event loop until the widget has painted and the paint is done
// (the loop returns only after the whole window's paint it was part of).
void WaitForPaint(QWidget* widget) {
    // The filter is installed on entry, so the paint must still be pending when this is called.
    // The `open` functions return without running the event loop themselves for that reason. After
    // 5000 ms without a paint the wait ends in an exception, which `main` turns into an exit code
    // of 1, rather than hanging the run.
    PaintWatch watch(widget);
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!watch.painted())
        throw std::runtime_error("no paint of " + widget->objectName().toStdString());
}

// Finishes what closing a screen leaves behind. `processEvents` alone does not carry out deferred
// deletions, so those are sent explicitly first. Without this, closed windows would pile up and
// their destruction could fall inside the next timed run.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// ---- The baseline: the same kinds of widget, in the same places, filled
// with rows read plainly ----

struct Texts {
    // Used as a ring: `next` only grows and the index is taken modulo the size. With three values
    // the fourth `take` gives the first again, so a caller may ask for more texts than were read.
    // With no values it gives an empty string instead of dividing by zero.
    std::vector<QString> values;
    std::size_t next = 0;
    QString take() { return values.empty() ? QString() : values[next++ % values.size()]; }
};

// Rows of the user's tasks and the colours of the user's projects, `rows`
// of them, read with one plain query each.
struct PlainRows {
    // Each task gives five texts, one per selected column, in the order of the task numbers. Two
    // tasks give ten texts, and an eleventh request starts over at the first.
    Texts texts;
    std::vector<QColor> colours;
    std::size_t nextColour = 0;
    QColor colour() { return colours.empty() ? QColor(Qt::white) : colours[nextColour++ % colours.size()]; }

    PlainRows(Database& db, Key userNo, int rows) {
        // The limit is at least 1, so a screen with no rows still has a few texts for its other
        // widgets, such as combo entries.
        Statement tasks = db.prepare("SELECT taskno, taskname, duration, done, notes FROM task WHERE userno "
                                     "= ? ORDER BY taskno LIMIT ?",
                                     userNo, std::max(rows, 1));
        while (tasks.step())
            for (int column = 0; column < 5; ++column)
                texts.values.push_back(QString::fromStdString(tasks.getText(column)));
        Statement colourRows = db.prepare("SELECT colors FROM colorinfo WHERE userno = ?", userNo);
        while (colourRows.step()) {
            // The colour is stored as one number with red in the lowest byte, then green, then
            // blue. For example 255 is pure red, 65280 (255 shifted by 8) is pure green, and 0 is
            // black. Text that is not a number reads as 0.
            const long number = std::atol(colourRows.getText(0).c_str());
            colours.emplace_back(static_cast<int>(number & 0xff), static_cast<int>((number >> 8) & 0xff),
                                 static_cast<int>((number >> 16) & 0xff));
        }
    }
};

// What a real screen holds, widget by widget, to build its baseline from.
struct Part {
    // Several real classes may share one kind: any button that is neither a check box nor a radio
    // button is recorded as Push. A new kind needs a branch in `Capture` and a case in
    // `BuildBaseline`, which uses the widget pointer after the switch.
    enum Kind {
        Table,
        TableView,
        Tree,
        TreeView,
        List,
        ListView,
        Line,
        Text,
        Label,
        Push,
        Check,
        Radio,
        Combo,
        Date
    } kind = Label;
    // In the coordinates of the whole screen, not of the widget's own parent, because the baseline
    // puts all widgets directly on one parent.
    QRect geometry;
    bool visible = true;
    QString text;
    // Tables: rows, columns, which cells have an item and which a background;
    // column widths and row heights. Trees: children per item, depth first.
    int rows = 0, columns = 0;
    // Stored row by row: cell (r, c) is at r * columns + c, so in a table of four columns row 2,
    // column 1 is at index 9.
    std::vector<char> cells; // 0 none, 1 item, 2 item with a background
    std::vector<int> widths, heights;
    bool horizontalHeader = true, verticalHeader = true;
    std::vector<int> treeShape;
    int count = 0; // list items, combo entries
};

// Plain values with no pointers into the real screen, so it stays usable after that screen has
// been closed and deleted.
struct Blueprint {
    QSize size;
    std::vector<Part> parts;
    // The number of tasks to read for the baseline: table rows, tree items and list entries summed
    // over the widgets. Combo entries are not counted; they draw on the same ring of texts.
    int rowsNeeded = 0;
};

// Packs two facts into one number per item: twice the child count, plus 1 if the item is expanded.
// An expanded item with two collapsed leaves gives 5, 0, 0. The item comes before its children,
// and `FillTree` reads the numbers back in that same order.
void TreeShape(QTreeWidgetItem* item, std::vector<int>& shape) {
    shape.push_back(item->childCount() * 2 + (item->isExpanded() ? 1 : 0));
    for (int i = 0; i < item->childCount(); ++i)
        TreeShape(item->child(i), shape);
}

// The rows a tree view holds now (a lazy model's unopened branches hold none).
void ViewShape(const QTreeView* tree, const QModelIndex& node, std::vector<int>& shape) {
    // The same encoding as `TreeShape`, but asked of the model and the view, since here the items
    // are not widget items. `rowCount` is used without fetching more, so looking at a lazy model
    // does not load its unopened branches. `FillItems` reads this shape back.
    const QAbstractItemModel* model = tree->model();
    const int children = model->rowCount(node);
    shape.push_back(children * 2 + (tree->isExpanded(node) ? 1 : 0));
    for (int i = 0; i < children; ++i)
        ViewShape(tree, model->index(i, 0, node), shape);
}

// Walks the widget tree and records each widget it knows as one part. It does not go into a
// recognised widget, so the headers, viewports and inner line edits that Qt creates itself are not
// recorded a second time; the baseline's own widgets bring theirs along.
void Capture(QWidget* screen, QWidget* widget, Blueprint& blueprint) {
    // Direct children only, because the recursion below handles the deeper levels. A recursive
    // search here would record nested widgets more than once.
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        Part part;
        part.geometry = QRect(child->mapTo(screen, QPoint(0, 0)), child->size());
        // Asks whether the child would show if the screen did, so a widget hidden on purpose, or
        // one on a hidden container, stays hidden in the baseline.
        part.visible = child->isVisibleTo(screen);
        // The order of these tests matters, as the first cast that succeeds wins. `QTableWidget`
        // is also a `QTableView`, `QTreeWidget` a `QTreeView`, `QListWidget` a `QListView`, and
        // check boxes and radio buttons are also `QAbstractButton`, so each derived class has to
        // be tried before its base.
        if (auto* table = qobject_cast<QTableWidget*>(child)) {
            part.kind = Part::Table;
            part.rows = table->rowCount();
            part.columns = table->columnCount();
            for (int r = 0; r < part.rows; ++r) {
                part.heights.push_back(table->rowHeight(r));
                for (int c = 0; c < part.columns; ++c) {
                    const QTableWidgetItem* item = table->item(r, c);
                    part.cells.push_back(item == nullptr                             ? 0
                                         : item->background().style() != Qt::NoBrush ? 2
                                                                                     : 1);
                }
            }
            for (int c = 0; c < part.columns; ++c)
                part.widths.push_back(table->columnWidth(c));
            part.horizontalHeader = table->horizontalHeader()->isVisible();
            part.verticalHeader = table->verticalHeader()->isVisible();
            blueprint.rowsNeeded += part.rows;
        } else if (auto* view = qobject_cast<QTableView*>(child);
                   view != nullptr && view->model() != nullptr) {
            // A view over the screen's own rows: its baseline is the same view
            // over a plain model of as many cells, read plainly.
            const QAbstractItemModel* model = view->model();
            part.kind = Part::TableView;
            part.rows = model->rowCount();
            part.columns = model->columnCount();
            for (int r = 0; r < part.rows; ++r)
                part.heights.push_back(view->rowHeight(r));
            // Hidden columns are kept as width 0 so that the widths still line up with the column
            // numbers when the baseline sets them.
            for (int c = 0; c < part.columns; ++c)
                part.widths.push_back(view->isColumnHidden(c) ? 0 : view->columnWidth(c));
            part.horizontalHeader = view->horizontalHeader()->isVisible();
            part.verticalHeader = view->verticalHeader()->isVisible();
            blueprint.rowsNeeded += part.rows;
        } else if (auto* tree = qobject_cast<QTreeWidget*>(child)) {
            part.kind = Part::Tree;
            part.columns = tree->columnCount();
            part.horizontalHeader = !tree->isHeaderHidden();
            part.count = tree->topLevelItemCount();
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                TreeShape(tree->topLevelItem(i), part.treeShape);
            // The shape has one number per item at every depth, so its size is the number of items
            // in the whole tree, not just the top-level ones counted in `count`.
            blueprint.rowsNeeded += static_cast<int>(part.treeShape.size());
        } else if (auto* treeView = qobject_cast<QTreeView*>(child);
                   treeView != nullptr && treeView->model() != nullptr) {
            part.kind = Part::TreeView;
            part.horizontalHeader = !treeView->isHeaderHidden();
            part.count = treeView->model()->rowCount();
            for (int i = 0; i < part.count; ++i)
                ViewShape(treeView, treeView->model()->index(i, 0), part.treeShape);
            blueprint.rowsNeeded += static_cast<int>(part.treeShape.size());
        } else if (auto* list = qobject_cast<QListWidget*>(child)) {
            part.kind = Part::List;
            part.count = list->count();
            blueprint.rowsNeeded += part.count;
        } else if (auto* listView = qobject_cast<QListView*>(child);
                   listView != nullptr && listView->model() != nullptr) {
            part.kind = Part::ListView;
            part.count = listView->model()->rowCount();
            blueprint.rowsNeeded += part.count;
        } else if (auto* line = qobject_cast<QLineEdit*>(child)) {
            part.kind = Part::Line;
            part.text = line->text();
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(child)) {
            part.kind = Part::Text;
            part.text = text->toPlainText();
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            part.kind = Part::Label;
            part.text = label->text();
        } else if (auto* check = qobject_cast<QCheckBox*>(child)) {
            part.kind = Part::Check;
            part.text = check->text();
        } else if (auto* radio = qobject_cast<QRadioButton*>(child)) {
            part.kind = Part::Radio;
            part.text = radio->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            part.kind = Part::Push;
            part.text = button->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            part.kind = Part::Combo;
            part.count = combo->count();
        } else if (qobject_cast<QDateEdit*>(child)) {
            part.kind = Part::Date;
        } else {
            // The container itself becomes no part; its children are placed by their position on
            // the screen instead. An unknown widget without children therefore adds nothing to the
            // baseline.
            Capture(screen, child, blueprint); // a container: what it holds
            continue;
        }
        blueprint.parts.push_back(std::move(part));
    }
}

Blueprint CaptureScreen(QWidget* screen) {
    Blueprint blueprint;
    blueprint.size = screen->size();
    Capture(screen, screen, blueprint);
    return blueprint;
}

// Rows of texts, and a colour in the second column, for a baseline view.
class PlainTable : public QAbstractTableModel {
public:
    // Takes every text and colour up front, so that `data`, which the view calls again and again
    // while painting, is a plain lookup. One colour is taken per row, not per cell.
    PlainTable(int rows, int columns, PlainRows& from, QObject* parent)
        : QAbstractTableModel(parent), m_rows(rows), m_columns(columns) {
        m_texts.reserve(static_cast<std::size_t>(rows * columns));
        for (int i = 0; i < rows * columns; ++i)
            m_texts.push_back(from.texts.take());
        for (int r = 0; r < rows; ++r)
            m_colours.push_back(from.colour());
    }
    // A valid parent means a cell, and cells of a flat table have no children, hence 0.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_columns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Texts lie row by row: with three columns, row 2, column 1 is at 2 * 3 + 1 = 7. Roles
        // other than text and background get an empty value, which leaves the view to its
        // defaults.
        if (role == Qt::DisplayRole)
            return m_texts[static_cast<std::size_t>(index.row() * m_columns + index.column())];
        if (role == Qt::BackgroundRole && index.column() == 1)
            return m_colours[static_cast<std::size_t>(index.row())];
        return {};
    }

private:
    int m_rows, m_columns;
    std::vector<QString> m_texts;
    std::vector<QColor> m_colours;
};

// Undoes the encoding of `TreeShape`: an entry of 5 is odd, so the item is to be expanded, and 5 /
// 2 gives two children. `at` is shared by the whole recursion and moves one step per item, so
// items must be created in exactly the order in which they were recorded. Items to expand are only
// collected here; the caller expands them once the tree is complete.
void FillTree(QTreeWidgetItem* item, const std::vector<int>& shape, std::size_t& at, PlainRows& rows,
              std::vector<QTreeWidgetItem*>& expand) {
    const int entry = shape[at++];
    item->setText(0, rows.texts.take());
    if (entry % 2 == 1)
        expand.push_back(item);
    for (int i = 0; i < entry / 2; ++i)
        FillTree(new QTreeWidgetItem(item), shape, at, rows, expand);
}

void FillItems(QStandardItem* item, const std::vector<int>& shape, std::size_t& at, PlainRows& rows,
               std::vector<QStandardItem*>& expand) {
    const int entry = shape[at++];
    item->setText(rows.texts.take());
    if (entry % 2 == 1)
        expand.push_back(item);
    for (int i = 0; i < entry / 2; ++i) {
        // Appending the child hands it over to its parent item, which deletes it later. It is
        // attached before it is filled, so nothing is left without an owner.
        auto* child = new QStandardItem;
        item->appendRow(child);
        FillItems(child, shape, at, rows, expand);
    }
}

// Every widget gets `into` as its parent and is deleted with it; the caller owns `into`. The
// captured containers are not rebuilt, so all widgets sit side by side on one level. Texts and
// colours come from `rows` in the order of the parts, so the same blueprint over the same data
// gives the same screen.
QWidget* BuildBaseline(const Blueprint& blueprint, PlainRows& rows, QWidget* into) {
    into->resize(blueprint.size);
    for (const Part& part : blueprint.parts) {
        QWidget* widget = nullptr;
        switch (part.kind) {
        case Part::Table: {
            // The rows' most common height for all at once, the others one by one.
            std::map<int, int> heightCounts;
            for (int height : part.heights)
                ++heightCounts[height];
            // Starts from the first row's height and changes only for a height that occurs
            // strictly more often, so a tie keeps the current one. Heights 40, 24, 24 start at 40
            // (once) and end at 24 (twice). The 30 serves a table without rows.
            int common = part.heights.empty() ? 30 : part.heights.front();
            for (const auto& [height, count] : heightCounts)
                if (count > heightCounts[common])
                    common = height;
            auto* table = new QTableWidget(0, part.columns, into);
            // Set before the rows exist, so that they are created at the common height and only
            // the exceptions need a call of their own below.
            table->verticalHeader()->setDefaultSectionSize(common);
            table->setRowCount(part.rows);
            for (int r = 0; r < part.rows; ++r) {
                if (part.heights[static_cast<std::size_t>(r)] != common)
                    table->setRowHeight(r, part.heights[static_cast<std::size_t>(r)]);
                for (int c = 0; c < part.columns; ++c) {
                    const char cell = part.cells[static_cast<std::size_t>(r * part.columns + c)];
                    // A cell without an item in the real table stays without one here too, so the
                    // baseline does not pay for items the screen never made.
                    if (cell == 0)
                        continue;
                    auto* item = new QTableWidgetItem(rows.texts.take());
                    if (cell == 2)
                        item->setBackground(rows.colour());
                    table->setItem(r, c, item);
                }
            }
            for (int c = 0; c < part.columns; ++c)
                table->setColumnWidth(c, part.widths[static_cast<std::size_t>(c)]);
            table->horizontalHeader()->setVisible(part.horizontalHeader);
            table->verticalHeader()->setVisible(part.verticalHeader);
            widget = table;
            break;
        }
        case Part::TableView: {
            std::map<int, int> heightCounts;
            for (int height : part.heights)
                ++heightCounts[height];
            int common = part.heights.empty() ? 30 : part.heights.front();
            for (const auto& [height, count] : heightCounts)
                if (count > heightCounts[common])
                    common = height;
            auto* view = new QTableView(into);
            // The view does not own a model given to it, so the model gets the view as its parent
            // and goes away with it.
            view->setModel(new PlainTable(part.rows, part.columns, rows, view));
            view->verticalHeader()->setDefaultSectionSize(common);
            for (int r = 0; r < part.rows; ++r)
                if (part.heights[static_cast<std::size_t>(r)] != common)
                    view->setRowHeight(r, part.heights[static_cast<std::size_t>(r)]);
            for (int c = 0; c < part.columns; ++c)
                view->setColumnWidth(c, part.widths[static_cast<std::size_t>(c)]);
            view->horizontalHeader()->setVisible(part.horizontalHeader);
            view->verticalHeader()->setVisible(part.verticalHeader);
            widget = view;
            break;
        }
        case Part::Tree: {
            auto* tree = new QTreeWidget(into);
            tree->setColumnCount(part.columns);
            tree->setHeaderHidden(!part.horizontalHeader);
            // Runs on across all top-level items, since `treeShape` holds their shapes one after
            // another. Resetting it per item would build the first branch over and over.
            std::size_t at = 0;
            std::vector<QTreeWidgetItem*> expand;
            for (int i = 0; i < part.count; ++i)
                FillTree(new QTreeWidgetItem(tree), part.treeShape, at, rows, expand);
            for (QTreeWidgetItem* item : expand)
                item->setExpanded(true);
            widget = tree;
            break;
        }
        case Part::TreeView: {
            auto* tree = new QTreeView(into);
            auto* model = new QStandardItemModel(tree);
            std::size_t at = 0;
            std::vector<QStandardItem*> expand;
            for (int i = 0; i < part.count; ++i) {
                auto* item = new QStandardItem;
                model->appendRow(item);
                FillItems(item, part.treeShape, at, rows, expand);
            }
            // The model is attached only once it is filled, so the view is not told of each single
            // insertion. The expanding comes after this, because a view can only expand indexes of
            // its own model.
            tree->setModel(model);
            tree->setHeaderHidden(!part.horizontalHeader);
            for (QStandardItem* item : expand)
                tree->expand(model->indexFromItem(item));
            widget = tree;
            break;
        }
        case Part::List: {
            auto* list = new QListWidget(into);
            for (int i = 0; i < part.count; ++i)
                new QListWidgetItem(rows.texts.take(), list);
            widget = list;
            break;
        }
        case Part::ListView: {
            QStringList texts;
            for (int i = 0; i < part.count; ++i)
                texts << rows.texts.take();
            auto* list = new QListView(into);
            list->setModel(new QStringListModel(texts, list));
            widget = list;
            break;
        }
        case Part::Line:
            widget = new QLineEdit(part.text, into);
            break;
        case Part::Text:
            widget = new QPlainTextEdit(part.text, into);
            break;
        case Part::Label:
            widget = new QLabel(part.text, into);
            break;
        case Part::Push:
            widget = new QPushButton(part.text, into);
            break;
        case Part::Check:
            widget = new QCheckBox(part.text, into);
            break;
        case Part::Radio:
            widget = new QRadioButton(part.text, into);
            break;
        case Part::Combo: {
            auto* combo = new QComboBox(into);
            for (int i = 0; i < part.count; ++i)
                combo->addItem(rows.texts.take());
            widget = combo;
            break;
        }
        case Part::Date:
            widget = new QDateEdit(into);
            break;
        }
        // The geometry was captured relative to the screen, which `into` stands for here. Widgets
        // made visible before `into` is shown appear together with it.
        widget->setGeometry(part.geometry);
        widget->setVisible(part.visible);
    }
    return into;
}

// ---- The screens ----

struct Bench {
    // Owned here, while `main` and `clock` only point to objects owned elsewhere. The clock has to
    // be set before `OpenMainWindow`, which passes it to the program by reference.
    std::unique_ptr<OstrelApp> app;
    MDIForm1* main = nullptr;
    FixedClock* clock = nullptr;
    HeavyFacts facts;
    std::string projectDay; // a day while the largest project runs
};

// One screen to measure. `prepare` runs before the timer starts and `open` inside the timed part,
// so work that belongs to the user's request goes into `open`. The label is also the key by which
// results are found, so it has to be unique.
struct ScreenCase {
    std::string label;
    // Decides three things in `RegisterScreen` and `CloseScreen`: whether the content is the
    // widget itself or sits inside a subwindow, how the screen is closed, and whether the baseline
    // is a dialog or a subwindow.
    bool window;                          // a window over the main window, not a main screen
    std::function<void(Bench&)> prepare;  // session values and clock before asking
    std::function<QWidget*(Bench&)> open; // asks for the screen; returns it (not yet painted)
};

QWidget* ShowMain(Bench& bench, const char* name) {
    // The result is taken from the area's active subwindow, so this relies on `ShowOnly` having
    // made the requested screen the active one.
    bench.main->ShowOnly(name);
    return bench.main->area()->activeSubWindow();
}

// A database of one project of many tasks (--project-tasks): only its task
// screen is measured there.
bool OneLargeProject(const Bench& bench) {
    return bench.facts.projects == 1;
}

ScreenCase LargeProjectTaskScreen(const Bench& bench) {
    // The label carries the task count, so results from databases of different sizes can be told
    // apart. It still begins with "Task", which `PeakMemory` looks for.
    return {"Task screen, project of " + std::to_string(bench.facts.largestProjectTasks) + " tasks", false,
            [](Bench& b) {
                b.app->services().state.SelProjectNo = b.facts.largestProject;
                b.clock->date = b.projectDay;
            },
            [](Bench& b) { return ShowMain(b, screen::Task); }};
}

std::vector<ScreenCase> Screens(const Bench& bench) {
    if (OneLargeProject(bench))
        return {LargeProjectTaskScreen(bench)};
    // `PeakMemory` picks its screens by the first word of these labels, so renaming one can drop
    // it from that measurement.
    return {
        {"Task screen, largest project", false,
         [](Bench& b) {
             b.app->services().state.SelProjectNo = b.facts.largestProject;
             b.clock->date = b.projectDay;
         },
         [](Bench& b) { return ShowMain(b, screen::Task); }},
        {"Time frames, largest project", false,
         [](Bench& b) {
             b.app->services().state.SelKind = "P";
             b.app->services().state.SelProjectNo = b.facts.largestProject;
             b.clock->date = b.projectDay;
         },
         [](Bench& b) { return ShowMain(b, screen::Timeframe); }},
        {"Weekly schedule, busy week", false, [](Bench& b) { b.clock->date = b.facts.busiestDay; },
         [](Bench& b) {
             // Choosing the day and pressing the button are part of `open`, so the time covers
             // showing the screen and then loading the busy week. The wait for the paint starts
             // after both.
             QWidget* sub = ShowMain(b, screen::Schedule);
             const QDate day = QDate::fromString(QString::fromStdString(b.facts.busiestDay), "yyyy/MM/dd");
             sub->findChild<QDateEdit*>("MaskEdBox1")->setDate(day);
             sub->findChild<QPushButton*>("Command2")->click();
             return sub;
         }},
        {"Day screen, busiest day", true,
         [](Bench& b) {
             b.app->services().state.ScheduleDay = b.facts.busiestDay;
             b.clock->date = b.facts.busiestDay;
         },
         [](Bench& b) -> QWidget* {
             auto* day = new frmdailyschedule(b.app->services(), b.main);
             // Nothing else deletes the window between runs: `CloseScreen` closes it, this
             // attribute schedules its deletion, and `Settle` carries that out.
             day->setAttribute(Qt::WA_DeleteOnClose);
             day->show();
             return day;
         }},
        {"Late tasks, near the end of the range", true, [](Bench& b) { b.clock->date = b.facts.lateDay; },
         [](Bench& b) -> QWidget* {
             auto* late = new frmlatetask(b.app->services(), b.main);
             late->setAttribute(Qt::WA_DeleteOnClose);
             late->show();
             return late;
         }},
        {"Reminders", false, [](Bench& b) { b.clock->date = b.facts.busiestDay; },
         [](Bench& b) { return ShowMain(b, screen::Reminder); }},
    };
}

// Closes what the last run opened: a window, or the main screen (the user
// home takes its place, as after HOME).
void CloseScreen(Bench& bench, QWidget* shown, bool window) {
    // `shown` may be gone after this function, so whatever is needed from it has to be read
    // before.
    if (window)
        shown->close();
    else
        bench.main->ShowOnly(screen::UserHome);
    Settle();
}

void RegisterScreen(Bench& bench, const ScreenCase& screen, int runs, std::vector<std::string>& labels) {
    // One opening untimed: it warms the caches and shows what the baseline holds.
    screen.prepare(bench);
    QWidget* shown = screen.open(bench);
    WaitForPaint(shown);
    // For a main screen the subwindow's frame is left out of the blueprint, because the baseline
    // gets a real subwindow with a frame of its own.
    QWidget* content = screen.window ? shown : static_cast<QMdiSubWindow*>(shown)->widget();
    // Shared because the baseline's function keeps it until the benchmarks run, long after this
    // function has returned.
    auto blueprint = std::make_shared<Blueprint>(CaptureScreen(content));
    // The size with the frame, read before the screen is closed, so the baseline's subwindow can
    // be given the same one.
    const QSize outer = shown->size();
    CloseScreen(bench, shown, screen.window);

    // The functions registered below run later, from `RunSpecifiedBenchmarks`. They hold a pointer
    // to the bench, which must live until then, and a copy of the screen case, because the list it
    // comes from is a temporary of the loop in `main`.
    Bench* b = &bench;
    benchmark::RegisterBenchmark(screen.label.c_str(),
                                 [b, screen](benchmark::State& state) {
                                     for (auto _ : state) {
                                         screen.prepare(*b);
                                         // Clears events still pending from the preparation or the
                                         // last run, so they are not counted as part of the
                                         // opening.
                                         Settle();
                                         QElapsedTimer timer;
                                         timer.start();
                                         QWidget* opened = screen.open(*b);
                                         WaitForPaint(opened);
                                         // The library expects seconds: 1,500,000 ns become 0.0015
                                         // s and are reported as 1.5 ms. Timing by hand leaves the
                                         // preparing and closing out of the result.
                                         state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) /
                                                                1e9);
                                         CloseScreen(*b, opened, screen.window);
                                     }
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(runs);
    benchmark::RegisterBenchmark(
        (screen.label + " [baseline]").c_str(),
        [b, screen, blueprint, outer](benchmark::State& state) {
            for (auto _ : state) {
                Settle();
                QElapsedTimer timer;
                timer.start();
                // Reading the rows lies inside the timed part, as the real screen also has to read
                // its data while it opens.
                PlainRows rows(b->app->services().db(), b->facts.userNo, blueprint->rowsNeeded);
                QWidget* opened = nullptr;
                if (screen.window) {
                    auto* dialog = new QDialog(b->main);
                    dialog->setAttribute(Qt::WA_DeleteOnClose);
                    BuildBaseline(*blueprint, rows, dialog);
                    dialog->show();
                    opened = dialog;
                } else {
                    auto* content = BuildBaseline(*blueprint, rows, new QWidget);
                    QMdiSubWindow* sub = b->main->area()->addSubWindow(content);
                    sub->setAttribute(Qt::WA_DeleteOnClose);
                    sub->resize(outer);
                    sub->show();
                    opened = sub;
                }
                WaitForPaint(opened);
                state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
                opened->close();
                Settle();
            }
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(runs);
    // The order of the labels is the order of the rows in the printed comparison. `main` finds the
    // second figure by adding the same " [baseline]" suffix.
    labels.push_back(screen.label);
}

// Starts the program on the database as a user would: the start-up dialog,
// Open, and the heavy user chosen.
void OpenMainWindow(Bench& bench, const std::filesystem::path& folder, Prompt& prompt, Launcher& launcher) {
    const QString settingsFile = QString::fromStdString((folder / "Ostrel.conf").string());
    {
        // The inner block ends the life of `ini`, which writes the file to disk before the program
        // is created with it.
        QSettings ini(settingsFile, QSettings::IniFormat);
        ini.setValue("Data/Folder", QString::fromStdString((folder / "data").string()));
    }
    // The desktop and autostart folders lie inside the given folder, so a run does not work on the
    // user's own.
    DesktopPaths paths{folder / "Desktop", folder / "autostart", "/usr/bin/ostrel"};
    bench.app =
        std::make_unique<OstrelApp>(settingsFile, paths, prompt, launcher, *bench.clock, AppScreens());
    if (!bench.app->start())
        throw std::runtime_error("the program did not start");
    bench.app->trayHost().selection()->findChild<QPushButton*>("Command1")->click();
    bench.main = bench.app->trayHost().mainWindow();
    if (bench.main == nullptr)
        throw std::runtime_error("the main window did not open");
    bench.main->setGeometry(bench.main->screen()->availableGeometry());
    Database& db = bench.app->services().db();
    bench.facts = ReadHeavyFacts(db);
    const long long start = DaysFromCivil(*ParseDate(bench.facts.largestProjectStart));
    const long long end = DaysFromCivil(*ParseDate(bench.facts.largestProjectEnd));
    // The middle of the project, counted in whole days: from 2024/01/01 to 2024/01/31 it is
    // 2024/01/16. Both dates are used without a check, so the facts must hold dates that parse.
    bench.projectDay = FormatDate(CivilFromDays((start + end) / 2));
    bench.clock->date = bench.projectDay;
    // The user is set directly in the session state, and this has to come before the home screen
    // is shown for that user.
    bench.app->services().state.CurrentUserNo = bench.facts.userNo;
    bench.main->setUserChosen(true);
    bench.main->ShowOnly(screen::UserHome);
    // Gets the main window's own first paint out of the way, so the first screen opened does not
    // carry its cost.
    WaitForPaint(bench.main);
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this figure in kilobytes, so 204800 becomes 200. It is a high-water mark for
    // the whole process and never falls, so one reading at the end is enough.
    return usage.ru_maxrss / 1024;
}

// Opens the chosen screens one after another, without the untimed opening or baselines of
// `RegisterScreen`, which would raise the peak. On a database of one project only the task screen
// is in the list. The result is the program's exit code.
int PeakMemory(Bench& bench) {
    const std::vector<ScreenCase> screens = Screens(bench);
    for (const ScreenCase& screen : screens) {
        if (screen.label.starts_with("Task") || screen.label.starts_with("Weekly") ||
            screen.label.starts_with("Day")) {
            screen.prepare(bench);
            WaitForPaint(screen.open(bench));
        }
    }
    std::cout << "peak\t" << PeakMegabytes() << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const BenchOptions options = TakeOptions(argc, argv);
        QApplication application(argc, argv);
        // Windows are closed again and again between runs, and the closing of the last one must
        // not ask the application to quit.
        application.setQuitOnLastWindowClosed(false);
        benchmark::Initialize(&argc, argv);
        // Whatever Qt and the benchmark library have not taken out of the arguments counts as a
        // mistake and ends the program with 2, before any database is made.
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 2;

        // The order of these declarations matters. Locals are destroyed in reverse, so the bench
        // and the program in it go first, while the clock, launcher, prompt and folder they refer
        // to still exist.
        ScratchFolder scratch;
        std::filesystem::create_directories(scratch.path() / "data");
        PlaceHeavyDatabase(options, scratch.path() / "data" / "kelvane.mdb");
        test::FakePrompt prompt;
        test::FakeLauncher launcher;
        FixedClock clock;
        Bench bench;
        bench.clock = &clock;
        OpenMainWindow(bench, scratch.path(), prompt, launcher);
        if (options.peakRss)
            return PeakMemory(bench);

        std::vector<std::string> labels;
        // Registering already opens each screen once, so an error in a screen shows up here,
        // before anything is timed.
        for (const ScreenCase& screen : Screens(bench))
            RegisterScreen(bench, screen, options.runs, labels);
        Collector collector(!options.quiet);
        benchmark::RunSpecifiedBenchmarks(&collector);

        std::vector<Compared> rows;
        for (const std::string& label : labels)
            rows.push_back(
                {label, collector.millis(label), collector.millis(label + " [baseline]"), std::nullopt});
        std::cout << "\nScreens, from asking to the first full paint\n";
        PrintCompared(std::cout, "screen", rows);
        // The same rows as printed, written to the file named in the options.
        if (options.table) {
            std::ofstream table(*options.table);
            WriteCompared(table, "screen", rows);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "ostrel_bench_screens: " << error.what() << '\n';
        return 1;
    }
}
