// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/qtcontrols.hpp"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <vector>

class QFont;
class QTableView;
class QWidget;

namespace ostrel {

// A schedule grid for a QTableView over the rows the core read: a cell's text
// is made only when the view asks for it, which is for the cells it paints,
// so a list of thousands of rows costs what its visible rows cost. Row 0 is
// the heading row inside the grid, and the grid keeps at least a given number
// of rows, the ones without a line empty, as the screens show them.
class QtGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // One heading and one alignment per column, the alignments for the
    // heading row too unless `headingCentred`; `colourColumn` is the column
    // that a line's colour paints.
    QtGridModel(std::vector<QString> headings, std::vector<Qt::Alignment> alignments, int colourColumn,
                bool headingCentred, int minimumRows, QObject* parent = nullptr);

    QString text(int row, int column) const;
    // The column whose cells hold stored flags ("Yes"/"No"): shown in the
    // program's language, while text() keeps them as stored.
    void setFlagColumn(int column) { m_flagColumn = column; }
    // Changes a cell the line's owner allows to change (a Done cell).
    void setText(int row, int column, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    // The rows under the heading that lines take, and their cells, counted
    // from row 1; a row without a line answers empty texts and no colour.
    virtual int lineRows() const = 0;
    virtual QString lineText(int row, int column) const = 0;
    virtual QColor lineColour(int row) const = 0;
    virtual bool storeText(int row, int column, const QString& text) = 0;

private:
    int m_flagColumn = -1;
    std::vector<QString> m_headings;
    std::vector<Qt::Alignment> m_alignments;
    int m_colourColumn;
    bool m_headingCentred;
    int m_minimumRows;
};

// Text copied into a grid loses its leading blanks.
QString GridText(const std::string& text);

// A view that looks like the screens' grids: no headers, nothing edited in
// place, one cell chosen at a time, long texts wrapped, rows placed by their
// set heights rather than measured from their texts; named, with its tool tip
// and accessible name, as makeControl makes controls.
QTableView* makeGridView(QWidget* parent, QtGridModel* model, const char* name, const ControlText& text);

// The larger of the documented size and what the font needs: `lines` lines
// of text in a row, or `text` in a column.
int RowHeightFor(const QFont& font, int documented, int lines);
int ColumnWidthFor(const QFont& font, int documented, const QString& text);

} // namespace ostrel
