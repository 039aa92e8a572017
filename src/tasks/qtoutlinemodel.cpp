// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/qtoutlinemodel.hpp"

#include "shell/qtcontrols.hpp"
#include "shell/qttext.hpp"
#include "tasks/qtforecasttext.hpp"

namespace ostrel {

// Serves a task tree to a Qt view from flat vectors, where a node's place in m_nodes is both its
// link and the internal id of its index. setOutline builds everything within one model reset;
// afterwards only the loaded flags change. A branch reports no rows until load sets its flag,
// either through the view's fetchMore or through indexOf on the way to a deeper task. Places are
// handed out anew by each setOutline, so indexes must not be kept across it.
QtOutlineModel::QtOutlineModel(QIcon rootPicture, QIcon taskPicture, QObject* parent)
    : QAbstractItemModel(parent), m_rootPicture(std::move(rootPicture)),
      m_taskPicture(std::move(taskPicture)) {}

// Works in passes: turns rows into nodes while counting children, lays the children out in one
// array, attaches the ends, then marks open branches as loaded.
void QtOutlineModel::setOutline(std::vector<OutlineNode> nodes, std::vector<TaskEnd> ends,
                                const std::set<Key>& open) {
    beginResetModel();
    m_nodes.clear();
    m_top.clear();
    m_taskNumbers.clear();
    m_ends = std::move(ends);
    m_nodes.reserve(nodes.size());
    m_taskNumbers.reserve(nodes.size());
    // The nodes read so far, by task: a node's parent comes before it.
    NumberIndex all;
    std::vector<Key> numbers;
    numbers.reserve(nodes.size());
    for (const OutlineNode& row : nodes)
        numbers.push_back(row.taskno);
    all.build(numbers);
    // Skipped rows shift the later ones: if row 1 is left out, row 2 becomes node 1, so kept[2] is
    // 1.
    std::vector<int> kept(nodes.size(), -1); // by place in `nodes`: the node made of it
    std::vector<int> childCount;
    childCount.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        OutlineNode& row = nodes[i];
        int parent = -1;
        if (row.level != 0) {
            const std::size_t found = all.find(row.parent);
            // A parent has to stand earlier and have been kept itself, so leaving out a row leaves
            // out its whole branch. It also makes every parent's place smaller than its child's,
            // which is why the walks up the tree end.
            if (found == NumberIndex::None || found >= i || kept[found] < 0)
                continue;
            parent = kept[found];
        }
        const int at = static_cast<int>(m_nodes.size());
        Node node;
        node.taskno = row.taskno;
        node.level = row.level;
        node.text = std::move(row.text);
        node.parent = parent;
        if (parent < 0) {
            node.row = static_cast<int>(m_top.size());
            m_top.push_back(at);
        } else {
            // The count so far is this node's row; the final counts size the child ranges below.
            node.row = childCount[static_cast<std::size_t>(parent)]++;
        }
        // When a task number repeats, only its first row can receive children; later ones still
        // become nodes.
        if (all.find(row.taskno) == i)
            kept[i] = at;
        m_nodes.push_back(std::move(node));
        m_taskNumbers.push_back(row.taskno);
        childCount.push_back(0);
    }
    // Each node's children side by side, in the order they came.
    const std::size_t count = m_nodes.size();
    // Running sums of the child counts: counts 2, 1, 0, 0 give 0, 2, 3, 3, 3, so node 1's only
    // child lies at m_children[2]. The extra last entry closes the last node's range.
    m_firstChild.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i)
        m_firstChild[i + 1] = m_firstChild[i] + childCount[i];
    m_children.assign(static_cast<std::size_t>(m_firstChild[count]), 0);
    for (std::size_t i = 0; i < count; ++i)
        if (const int parent = m_nodes[i].parent; parent >= 0)
            m_children[static_cast<std::size_t>(m_firstChild[static_cast<std::size_t>(parent)] +
                                                m_nodes[i].row)] = static_cast<int>(i);
    // Unlike the index used above, this one gives places in m_nodes, so it can be built only after
    // the skipped rows are gone.
    m_byTask.build(m_taskNumbers);
    for (std::size_t i = 0; i < m_ends.size(); ++i)
        if (const int node = nodeOfTask(m_ends[i].taskno); node >= 0)
            m_nodes[static_cast<std::size_t>(node)].end = static_cast<int>(i);
    // Before the view sees the outline, so that nothing is inserted meanwhile.
    for (Key taskNo : open)
        for (int node = nodeOfTask(taskNo); node >= 0; node = m_nodes[static_cast<std::size_t>(node)].parent)
            m_nodes[static_cast<std::size_t>(node)].loaded = true;
    endResetModel();
}

int QtOutlineModel::nodeOfTask(Key taskNo) const {
    const std::size_t found = m_byTask.find(taskNo);
    return found == NumberIndex::None ? -1 : static_cast<int>(found);
}

// A half-open range into the model's own vectors, empty for a childless node and usable only until
// the next setOutline.
std::pair<const int*, const int*> QtOutlineModel::childrenOf(int node) const {
    if (node < 0)
        return {m_top.data(), m_top.data() + m_top.size()};
    const int* children = m_children.data();
    return {children + m_firstChild[static_cast<std::size_t>(node)],
            children + m_firstChild[static_cast<std::size_t>(node) + 1]};
}

// Not const, because it may insert rows into the view.
QModelIndex QtOutlineModel::indexOf(Key taskNo) {
    const int found = nodeOfTask(taskNo);
    if (found < 0)
        return {};
    std::vector<int> path;
    for (int node = m_nodes[static_cast<std::size_t>(found)].parent; node >= 0;
         node = m_nodes[static_cast<std::size_t>(node)].parent)
        path.push_back(node);
    // The path was gathered from the bottom up and is loaded from the top down, since a branch
    // must be in the view before rows are inserted beneath it. The task's own children stay
    // unloaded.
    for (auto node = path.rbegin(); node != path.rend(); ++node)
        load(*node);
    return indexOfNode(found);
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
    const auto [first, last] = childrenOf(node);
    // beginInsertRows needs at least one row, so a childless node is only marked.
    if (first == last) {
        branch.loaded = true;
        return;
    }
    beginInsertRows(indexOfNode(node), 0, static_cast<int>(last - first) - 1);
    // The flag has to change between the two calls, because rowCount reads it: three children go
    // in as rows 0 to 2, and the count steps from 0 to 3.
    m_nodes[static_cast<std::size_t>(node)].loaded = true;
    endInsertRows();
}

QModelIndex QtOutlineModel::index(int row, int column, const QModelIndex& parent) const {
    // Going through rowCount also refuses children of a branch that is not loaded yet.
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    const Node* above = nodeOf(parent);
    return indexOfNode(childrenOf(above == nullptr ? -1 : static_cast<int>(parent.internalId())).first[row]);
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
    if (node == nullptr || !node->loaded)
        return 0;
    const auto [first, last] = childrenOf(static_cast<int>(parent.internalId()));
    return static_cast<int>(last - first);
}

int QtOutlineModel::columnCount(const QModelIndex&) const {
    return 1;
}

// Ignores the loaded flag, unlike rowCount; otherwise an unloaded branch would look like a leaf
// and offer nothing to expand.
bool QtOutlineModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid())
        return !m_top.empty();
    const Node* node = nodeOf(parent);
    if (node == nullptr)
        return false;
    const auto [first, last] = childrenOf(static_cast<int>(parent.internalId()));
    return first != last;
}

bool QtOutlineModel::canFetchMore(const QModelIndex& parent) const {
    // The invalid root index has no node and so answers false: the top level is complete from the
    // reset on.
    const Node* node = nodeOf(parent);
    if (node == nullptr || node->loaded)
        return false;
    const auto [first, last] = childrenOf(static_cast<int>(parent.internalId()));
    return first != last;
}

void QtOutlineModel::fetchMore(const QModelIndex& parent) {
    // The check also keeps out an invalid index, whose internal id of 0 would otherwise name the
    // first node.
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
        // Only tasks that were given a forecast end have a tip.
        if (node->end < 0)
            return {};
        if (const QString tip = TaskEndTipText(m_ends[static_cast<std::size_t>(node->end)]); !tip.isEmpty())
            return PlainToolTip(tip);
        return {};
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
