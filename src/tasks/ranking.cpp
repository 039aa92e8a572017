#include "tasks/ranking.hpp"

#include "tasks/tasktree.hpp"

namespace ostrel {

void ranking(Database& db, Key userNo, Key projectNo) {
    Transaction tx = db.transaction();
    TaskTree tree = TaskTree::read(db, userNo, projectNo);
    const TaskRecord* root = tree.root();
    if (!root)
        return;

    Statement setRank = db.prepare("UPDATE task SET rank = ? WHERE taskno = ?");
    Statement setDepth = db.prepare("UPDATE task SET nextcounter = ? WHERE taskno = ?");
    int nextRank = 1;
    // Only values that change are written; the result is the same as writing all.
    auto visit = [&](auto& self, const TaskRecord& parent, int level) -> void {
        for (const TaskRecord* child : tree.children(parent.taskno)) {
            if (child->final) {
                if (child->rank != nextRank) {
                    setRank.bindAll(nextRank, child->taskno).run();
                    setRank.reset();
                }
                ++nextRank;
            } else if (level < MaxTaskDepth) {
                self(self, *child, level + 1);
            }
            if (child->nextcounter != level) {
                setDepth.bindAll(level, child->taskno).run();
                setDepth.reset();
            }
        }
    };
    visit(visit, *root, 1);
    tx.commit();
}

} // namespace ostrel
