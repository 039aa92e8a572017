// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/done.hpp"

#include "store/cleantext.hpp"

namespace ostrel {

// Compares the stored task with the line the user saw and writes the new mark and date in the same
// transaction.
std::optional<Notice> SetTaskDone(Database& db, Key userNo, const DoneLine& shown, bool done,
                                  const std::string& day) {
    // Check and update both sit inside the retried function, so a repeated attempt compares the
    // row afresh.
    return retryWrite(db, [&]() -> std::optional<Notice> {
        Transaction tx = db.transaction();
        {
            // The enclosing block ends this read before the update runs. A missing row counts as
            // changed, and returning here leaves the transaction uncommitted.
            Statement row = db.prepare("SELECT taskname, done FROM task WHERE taskno = ? AND userno = ?",
                                       shown.taskno, userNo);
            // The lines show a name cut to its field, as every screen does.
            if (!row.step() || FieldText(row.getText(0), TaskNameChars) != shown.taskname ||
                row.getText(1) != shown.done)
                return ChangedElsewhere();
        }
        db.run("UPDATE task SET done = ?, donedate = ? WHERE taskno = ? AND userno = ?",
               std::string(done ? "Yes" : "No"), done ? day : std::string(" "), shown.taskno, userNo);
        tx.commit();
        return std::nullopt;
    });
}

} // namespace ostrel
