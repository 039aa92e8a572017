// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/forecast.hpp"
#include "tasks/tasktree.hpp"

#include <QAbstractItemModel>
#include <QIcon>
#include <QString>

#include <set>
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
    // parent is not among them is left out) with the forecast ends of some
    // tasks as their tool tips, worded when the view asks for one. The
    // branches of the `open` tasks and of their ancestors are loaded.
    void setOutline(std::vector<OutlineNode> nodes, std::vector<TaskEnd> ends, const std::set<Key>& open);
    bool contains(Key taskNo) const { return nodeOfTask(taskNo) >= 0; }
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
        int end = -1;        // its place in m_ends; -1 without a tip
        int parent = -1;     // the parent's place in m_nodes; -1 at the top level
        int row = 0;         // the place among its siblings
        bool loaded = false; // its children are in the view
    };
    const Node* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOfNode(int node) const;
    // The node of a task, or -1.
    int nodeOfTask(Key taskNo) const;
    // The places of a node's children (-1: the top level), in order.
    std::pair<const int*, const int*> childrenOf(int node) const;
    void load(int node);

    QIcon m_rootPicture, m_taskPicture;
    std::vector<Node> m_nodes;
    std::vector<TaskEnd> m_ends;
    // The children of node i are m_children[m_firstChild[i] .. m_firstChild[i + 1]); the top level's
    // are m_top.
    std::vector<int> m_top, m_firstChild, m_children;
    NumberIndex m_byTask; // over m_taskNumbers, a number's first node counts
    std::vector<Key> m_taskNumbers;
};

} // namespace ostrel
