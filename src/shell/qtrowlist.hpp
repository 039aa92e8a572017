// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/qttext.hpp"
#include "store/key.hpp"

#include <QAbstractListModel>

#include <utility>
#include <vector>

namespace ostrel {

// A list of the core's rows, each shown by its text and keyed by its number
// (Qt::UserRole); a row's text is made only when the list paints it.
template <class Row, Key Row::*Number> class RowListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const Row& row = m_rows[static_cast<std::size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return qs(row.text);
        case Qt::UserRole:
            return qlonglong{row.*Number};
        default:
            return {};
        }
    }

private:
    std::vector<Row> m_rows;
};

} // namespace ostrel
