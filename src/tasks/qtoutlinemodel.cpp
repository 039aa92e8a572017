// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/qtoutlinemodel.hpp"

#include "shell/qttext.hpp"

namespace ostrel {

QtOutlineModel::QtOutlineModel(QIcon rootPicture, QIcon taskPicture, QObject* parent)
    : QAbstractItemModel(parent), m_rootPicture(std::move(rootPicture)),
      m_taskPicture(std::move(taskPicture)) {}

void QtOutlineModel::setOutline(const std::vector<OutlineNode>& nodes,
                                const std::vector<std::pair<Key, QString>>& tips, const std::set<Key>& open) {
    beginResetModel();
    m_nodes.clear();
    m_top.clear();
    m_byTask.clear();
    m_nodes.reserve(nodes.size());
    for (const OutlineNode& row : nodes) {
        int parent = -1;
        if (row.level != 0) {
            const auto found = m_byTask.find(row.parent);
            if (found == m_byTask.end())
                continue;
            parent = found->second;
        }
        const int at = static_cast<int>(m_nodes.size());
        std::vector<int>& siblings = parent < 0 ? m_top : m_nodes[static_cast<std::size_t>(parent)].children;
        Node node;
        node.taskno = row.taskno;
        node.level = row.level;
        node.text = row.text;
        node.parent = parent;
        node.row = static_cast<int>(siblings.size());
        siblings.push_back(at);
        m_nodes.push_back(std::move(node));
        m_byTask[row.taskno] = at;
    }
    for (const auto& [taskNo, tip] : tips)
        if (const auto found = m_byTask.find(taskNo); found != m_byTask.end())
            m_nodes[static_cast<std::size_t>(found->second)].tip = tip;
    // Before the view sees the outline, so that nothing is inserted meanwhile.
    for (Key taskNo : open)
        if (const auto found = m_byTask.find(taskNo); found != m_byTask.end())
            for (int node = found->second; node >= 0; node = m_nodes[static_cast<std::size_t>(node)].parent)
                m_nodes[static_cast<std::size_t>(node)].loaded = true;
    endResetModel();
}

QModelIndex QtOutlineModel::indexOf(Key taskNo) {
    const auto found = m_byTask.find(taskNo);
    if (found == m_byTask.end())
        return {};
    std::vector<int> path;
    for (int node = m_nodes[static_cast<std::size_t>(found->second)].parent; node >= 0;
         node = m_nodes[static_cast<std::size_t>(node)].parent)
        path.push_back(node);
    for (auto node = path.rbegin(); node != path.rend(); ++node)
        load(*node);
    return indexOfNode(found->second);
}

const QtOutlineModel::Node* QtOutlineModel::nodeOf(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() >= m_nodes.size())
        return nullptr;
    return &m_nodes[index.internalId()];
}

QModelIndex QtOutlineModel::indexOfNode(int node) const {
    return createIndex(m_nodes[static_cast<std::size_t>(node)].row, 0, static_cast<quintptr>(node));
}

void QtOutlineModel::load(int node) {
    Node& branch = m_nodes[static_cast<std::size_t>(node)];
    if (branch.loaded)
        return;
    if (branch.children.empty()) {
        branch.loaded = true;
        return;
    }
    beginInsertRows(indexOfNode(node), 0, static_cast<int>(branch.children.size()) - 1);
    m_nodes[static_cast<std::size_t>(node)].loaded = true;
    endInsertRows();
}

QModelIndex QtOutlineModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    const Node* above = nodeOf(parent);
    const std::vector<int>& siblings = above == nullptr ? m_top : above->children;
    return indexOfNode(siblings[static_cast<std::size_t>(row)]);
}

QModelIndex QtOutlineModel::parent(const QModelIndex& child) const {
    const Node* node = nodeOf(child);
    if (node == nullptr || node->parent < 0)
        return {};
    return indexOfNode(node->parent);
}

int QtOutlineModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(m_top.size());
    const Node* node = nodeOf(parent);
    return node == nullptr || !node->loaded ? 0 : static_cast<int>(node->children.size());
}

int QtOutlineModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool QtOutlineModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid())
        return !m_top.empty();
    const Node* node = nodeOf(parent);
    return node != nullptr && !node->children.empty();
}

bool QtOutlineModel::canFetchMore(const QModelIndex& parent) const {
    const Node* node = nodeOf(parent);
    return node != nullptr && !node->loaded && !node->children.empty();
}

void QtOutlineModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent))
        load(static_cast<int>(parent.internalId()));
}

QVariant QtOutlineModel::data(const QModelIndex& index, int role) const {
    const Node* node = nodeOf(index);
    if (node == nullptr)
        return {};
    const bool root = node->level == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return qs(node->text);
    case Qt::DecorationRole:
        return root ? m_rootPicture : m_taskPicture;
    case Qt::ToolTipRole:
        return node->tip.isEmpty() ? QVariant() : QVariant(node->tip);
    case TaskNoRole:
        return qlonglong{node->taskno};
    case ImageKeyRole:
        return root ? QStringLiteral("IM") : QStringLiteral("SUBI");
    default:
        return {};
    }
}

Qt::ItemFlags QtOutlineModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace ostrel
