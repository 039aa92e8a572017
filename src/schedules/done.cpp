// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/done.hpp"

namespace ostrel {

bool SetTaskDone(Database& db, Key userNo, Key taskNo, bool done, const std::string& day) {
    return db.run("UPDATE task SET done = ?, donedate = ? WHERE taskno = ? AND userno = ?",
                  std::string(done ? "Yes" : "No"), done ? day : std::string(" "), taskNo, userNo) > 0;
}

} // namespace ostrel
