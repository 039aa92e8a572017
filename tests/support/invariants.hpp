// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "support/tables.hpp"

#include <string>
#include <vector>

namespace ostrel::test {

// What must hold between any two writes, however the program stopped: each
// check lists the rows that break its rule.
struct Invariant {
    // Heads the line that BrokenInvariants writes for this rule, so a failing test can be read
    // without the query.
    const char* rule;
    // Selects the offenders, so no rows means the rule holds. The first column has to identify the
    // offender, because BrokenInvariants prints that column alone.
    const char* sql;
};

inline const std::vector<Invariant>& Invariants() {
    // Colour rows and time frames serve two kinds of owner and hold 0 for the one not meant: a
    // frame with project 7 and activity 0 passes the equality test, while two zeros or two set
    // numbers are reported. The 1..n rules need all three comparisons: 1, 3, 3 has the right
    // lowest and highest value for three rows and is caught by its distinct count of 2, while 1,
    // 2, 4 is caught by its highest value. The last query joins with UNION ALL, so a missing user
    // is listed once per row left behind.
    static const std::vector<Invariant> all = {
        {"every project has its colour row",
         "SELECT projectno FROM projects p WHERE NOT EXISTS (SELECT 1 FROM colorinfo c WHERE "
         "c.projectno = p.projectno AND c.activityno = 0 AND c.userno = p.userno)"},
        {"every activity has its colour row",
         "SELECT activityno FROM activity a WHERE NOT EXISTS (SELECT 1 FROM colorinfo c WHERE "
         "c.activityno = a.activityno AND c.projectno = 0 AND c.userno = a.userno)"},
        {"every project has one root task", "SELECT projectno FROM projects p WHERE (SELECT COUNT(*) FROM "
                                            "task t WHERE t.projectno = p.projectno "
                                            "AND t.anterior = 0 AND t.userno = p.userno) <> 1"},
        {"every task belongs to a project and hangs under a task of it",
         "SELECT taskno FROM task t WHERE NOT EXISTS (SELECT 1 FROM projects p WHERE p.projectno = "
         "t.projectno "
         "AND p.userno = t.userno) OR (t.anterior <> 0 AND NOT EXISTS (SELECT 1 FROM task u WHERE "
         "u.taskno = t.anterior AND u.projectno = t.projectno))"},
        {"siblings are ordered 1..n",
         "SELECT anterior FROM task WHERE anterior <> 0 GROUP BY anterior HAVING MIN(Torder) <> 1 OR "
         "MAX(Torder) <> COUNT(*) OR COUNT(DISTINCT Torder) <> COUNT(*)"},
        {"the final tasks of a project are ranked 1..n",
         "SELECT projectno FROM task WHERE finaltask = 'Y' GROUP BY projectno HAVING MIN(rank) <> 1 OR "
         "MAX(rank) <> COUNT(*) OR COUNT(DISTINCT rank) <> COUNT(*)"},
        {"no frame without its owner",
         "SELECT timeframeno FROM (SELECT timeframeno, projectno, activityno, userno FROM timeframeweek "
         "UNION ALL "
         "SELECT timeframeno, projectno, activityno, userno FROM timeframesingle) f WHERE "
         "(f.projectno = 0) = (f.activityno = 0) OR (f.projectno <> 0 AND NOT EXISTS (SELECT 1 FROM projects "
         "p "
         "WHERE p.projectno = f.projectno AND p.userno = f.userno)) OR (f.activityno <> 0 AND NOT EXISTS "
         "(SELECT 1 FROM activity a WHERE a.activityno = f.activityno AND a.userno = f.userno))"},
        {"nothing kept for a user who is gone",
         "SELECT userno FROM (SELECT userno FROM projects UNION ALL SELECT userno FROM activity UNION ALL "
         "SELECT userno FROM colorinfo UNION ALL SELECT userno FROM task UNION ALL SELECT userno FROM "
         "timeframeweek UNION ALL SELECT userno FROM timeframesingle UNION ALL SELECT userno FROM "
         "remindersingle "
         "UNION ALL SELECT userno FROM reminderDaily UNION ALL SELECT userno FROM reminderweek UNION ALL "
         "SELECT userno FROM remindermonth UNION ALL SELECT userno FROM reminderannual) o WHERE NOT EXISTS "
         "(SELECT 1 FROM userinfo u WHERE u.userno = o.userno)"},
    };
    return all;
}

// The rules the file breaks, each with the first rows that break it; empty when all hold.
inline std::vector<std::string> BrokenInvariants(Database& db) {
    std::vector<std::string> broken;
    // A broken rule does not end the loop, so one call reports all of them, in the order of the
    // list.
    for (const Invariant& invariant : Invariants()) {
        const std::vector<Row> found = rows(db, invariant.sql);
        if (found.empty())
            continue;
        std::string line = std::string(invariant.rule) + ": broken by";
        // Keeps the line short: offenders 3 to 9 are printed as 3 4 5 6 7, with no sign that there
        // are more.
        for (std::size_t i = 0; i < found.size() && i < 5; ++i)
            line += " " + found[i][0];
        broken.push_back(line);
    }
    return broken;
}

} // namespace ostrel::test
