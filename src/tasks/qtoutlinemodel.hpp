// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tasks/tasktree.hpp"

#include <QAbstractItemModel>
#include <QIcon>
#include <QString>

#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ostrel {

// The outline of a project's tasks for a QTreeView, over the nodes the core
// read once. A branch's children go into the view only when it is opened,
// and a node's text and picture are made only when the view paints it, so a
// project of many thousand tasks opens as fast as its top level.
class QtOutlineModel : public QAbstractItemModel {
    Q_OBJECT

public:
    static constexpr int TaskNoRole = Qt::UserRole;
    // The key of the picture a node shows: "IM" for the root, "SUBI" for the others.
    static constexpr int ImageKeyRole = Qt::UserRole + 1;

    QtOutlineModel(QIcon rootPicture, QIcon taskPicture, QObject* parent = nullptr);

    // Shows these nodes (depth first, as ReadOutline gives them; a node whose
    // parent is not among them is left out) with the tool tips of some tasks.
    // The branches of the `open` tasks and of their ancestors are loaded.
    void setOutline(const std::vector<OutlineNode>& nodes, const std::vector<std::pair<Key, QString>>& tips,
                    const std::set<Key>& open);
    bool contains(Key taskNo) const { return m_byTask.contains(taskNo); }
    // The node of the task, the branches down to it loaded; invalid when there is none.
    QModelIndex indexOf(Key taskNo);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node {
        Key taskno = 0;
        int level = 0;
        std::string text;
        QString tip;
        int parent = -1; // the parent's place in m_nodes; -1 at the top level
        int row = 0;     // the place among its siblings
        std::vector<int> children;
        bool loaded = false; // its children are in the view
    };
    const Node* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOfNode(int node) const;
    void load(int node);

    QIcon m_rootPicture, m_taskPicture;
    std::vector<Node> m_nodes;
    std::vector<int> m_top;
    std::unordered_map<Key, int> m_byTask;
};

} // namespace ostrel
