// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/qtgridmodel.hpp"

#include "shell/qtlanguage.hpp"
#include "shell/qttext.hpp"
#include "shell/qttheme.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace ostrel {

// Presents schedule lines as a table whose row 0 is the heading and whose further rows come from a
// subclass through lineText, lineColour and storeText. The alignments, not the headings, set the
// number of columns. data() answers the view's roles from text() and the line's colour, and
// setText() passes a change to the subclass before the view hears of it. The free functions trim
// text for a cell, set up a view over such a model and work out row heights and column widths.
QtGridModel::QtGridModel(std::vector<QString> headings, std::vector<Qt::Alignment> alignments,
                         int colourColumn, bool headingCentred, int minimumRows, QObject* parent)
    : QAbstractTableModel(parent), m_headings(std::move(headings)), m_alignments(std::move(alignments)),
      m_colourColumn(colourColumn), m_headingCentred(headingCentred), m_minimumRows(minimumRows) {}

QString QtGridModel::text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    // There may be fewer headings than alignments; the columns left over get an empty heading.
    if (row == 0)
        return static_cast<std::size_t>(column) < m_headings.size()
                   ? m_headings[static_cast<std::size_t>(column)]
                   : QString();
    return row <= lineRows() ? lineText(row, column) : QString();
}

void QtGridModel::setText(int row, int column, const QString& text) {
    if (row < 1 || row > lineRows() || column < 0 || column >= columnCount())
        return;
    // The view is told to repaint only when the subclass took the change. Row 0 and the empty rows
    // after the last line never get this far.
    if (!storeText(row, column, text))
        return;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

int QtGridModel::rowCount(const QModelIndex& parent) const {
    // One more than the lines, for the heading: with a minimum of 10, 3 lines give 10 rows and 20
    // lines give 21. A valid parent answers 0, since the cells of a table have no children.
    return parent.isValid() ? 0 : std::max(m_minimumRows, lineRows() + 1);
}

int QtGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_alignments.size());
}

QVariant QtGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const bool heading = index.row() == 0;
    // The row is checked against lineRows() so that lineColour is not asked about the empty rows
    // at the end. An invalid colour stands for no fill in the roles below.
    const QColor fill = !heading && index.column() == m_colourColumn && index.row() <= lineRows()
                            ? lineColour(index.row())
                            : QColor();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // The heading of the flag column is left out, as it is a caption and not a stored flag.
        return !heading && index.column() == m_flagColumn ? ShownFlag(text(index.row(), index.column()))
                                                          : text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(heading && m_headingCentred
                                       ? Qt::Alignment(Qt::AlignCenter)
                                       : m_alignments[static_cast<std::size_t>(index.column())]);
    case Qt::FontRole:
        if (heading) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        // The other cells keep the palette's base, light or dark.
        return fill.isValid() ? QVariant(fill) : QVariant();
    case Qt::ForegroundRole:
        // A text colour is given only together with a fill, to suit it; elsewhere the palette
        // decides both.
        return fill.isValid() ? QVariant(textOn(fill)) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags QtGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Only spaces at the front are cut, so a leading tab or a trailing blank stays. A text of nothing
// but spaces becomes empty.
QString GridText(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? QString() : qs(text.substr(first));
}

QTableView* makeGridView(QWidget* parent, QtGridModel* model, const char* name, const ControlText& text) {
    auto* view = makeControl<QTableView>(parent, name, text);
    view->setModel(model);
    view->horizontalHeader()->setVisible(false);
    view->verticalHeader()->setVisible(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setWordWrap(true);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this the header would raise small set heights to the style's own minimum.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return view;
}

// With a line spacing of 16, two lines need 2 * 16 + 8 = 40 pixels: a documented 30 grows to 40,
// while a documented 50 stays.
int RowHeightFor(const QFont& font, int documented, int lines) {
    const QFontMetrics metrics(font);
    return std::max(documented, lines * metrics.lineSpacing() + 8);
}

int ColumnWidthFor(const QFont& font, int documented, const QString& text) {
    const QFontMetrics metrics(font);
    return std::max(documented, metrics.horizontalAdvance(text) + 12);
}

} // namespace ostrel
