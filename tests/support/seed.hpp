// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <string>

// Builders that put rows straight into the tables, by column name, so a test
// states only what matters to it. Key numbers follow the program's rule: the
// highest in the table plus 1.
namespace ostrel::test {

// Fills a test database with related rows through plain INSERT statements, without calling the
// program's own write functions. The seed structs carry the values of one row, and Seed adds the
// key number and the owner's numbers. The insert builders take a number from next(), store the row
// under it and return it, so a test works downwards: a user's number goes into project(), and
// root() of that project gives the parent for its tasks. Values are stored as given, with no check
// that a number passed in belongs to an existing row.
struct TaskSeed {
    std::string name;
    Key parent = 0; // task number of the parent; 0 for a project's root
    int order = 1;
    bool final = false;
    std::string duration = "0:0";
    std::string done = "No";
    std::string donedate = "";
    std::string notes = "";
    int rank = 0;
    int sumnext = 0;
    int nextcounter = 0;
};

// Has no defaults for day and times: a field left out is stored as empty text.
struct WeeklyFrameSeed {
    std::string day;   // "1" (Sunday) .. "7"
    std::string start; // "09 AM"
    std::string end;
};

struct SingleFrameSeed {
    std::string date; // "yyyy/mm/dd"
    std::string start;
    std::string end;
};

// Keeps no state but the database reference, so several Seed objects on one database continue the
// same numbering, and rows added by the program in between are counted too.
class Seed {
public:
    explicit Seed(Database& db) : m_db(db) {}

    Key user(const std::string& name) {
        Key number = next("userinfo", "userno");
        m_db.run("INSERT INTO userinfo (userno, username) VALUES (?, ?)", number, name);
        return number;
    }

    // A project with its colour row and its root task (named like the project).
    Key project(Key userNo, const std::string& name, const std::string& start, const std::string& end,
                const std::string& colour = "16777215") {
        Key number = next("projects", "projectno");
        m_db.run("INSERT INTO projects (projectno, projectname, startdate, enddate, userno) VALUES (?, ?, ?, "
                 "?, ?)",
                 number, name, start, end, userNo);
        // A colour row names its owner in one of two columns and holds 0 in the other: here
        // activityno is 0, while activity() stores projectno 0. Key numbers start at 1, so 0
        // cannot be mistaken for an owner.
        m_db.run("INSERT INTO colorinfo (projectno, activityno, colors, userno) VALUES (?, 0, ?, ?)", number,
                 colour, userNo);
        // Parent 0 is what root() searches for. The root gets its number from the task table, not
        // from the project: after project 1 with root task 1 and one further task 2, project 2 has
        // root task 3.
        task(userNo, number, TaskSeed{.name = name, .parent = 0, .order = 0});
        return number;
    }

    // The root task of the project.
    Key root(Key projectNo) {
        // Gives 0 when the project has no root task. Passing that 0 on as a parent would store the
        // new task as a root itself. A task seeded with the default parent 0 also matches this
        // query, so keep one such task per project.
        return m_db.queryInt("SELECT taskno FROM task WHERE projectno = ? AND anterior = 0", projectNo)
            .value_or(0);
    }

    Key activity(Key userNo, const std::string& name, const std::string& colour = "16777215") {
        Key number = next("activity", "activityno");
        m_db.run("INSERT INTO activity (activityno, activityname, userno) VALUES (?, ?, ?)", number, name,
                 userNo);
        m_db.run("INSERT INTO colorinfo (projectno, activityno, colors, userno) VALUES (0, ?, ?, ?)", number,
                 colour, userNo);
        return number;
    }

    // The general builder behind project() and finalTask(). The final flag becomes the letter Y or
    // N, whereas done is stored as the text given, such as "No".
    Key task(Key userNo, Key projectNo, const TaskSeed& t) {
        Key number = next("task", "taskno");
        // The spareno column is the literal 0 in the VALUES list, so eleven bound values come
        // before it and three after. A new column must keep the placeholders and the arguments in
        // the same order.
        m_db.run("INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
                 "duration, nextcounter, notes, spareno, userno, done, donedate) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)",
                 number, t.name, projectNo, t.parent, t.order, t.sumnext, t.rank,
                 std::string(t.final ? "Y" : "N"), t.duration, t.nextcounter, t.notes, userNo, t.done,
                 t.donedate);
        return number;
    }

    // A final task under the parent, with its rank (the order it is worked in).
    Key finalTask(Key userNo, Key projectNo, Key parent, const std::string& name, const std::string& duration,
                  int rank, const std::string& done = "No") {
        // One number serves as both order and rank, so a test that needs them to differ has to
        // call task() itself. Designated initializers must follow the order in which TaskSeed
        // declares its fields.
        return task(userNo, projectNo,
                    TaskSeed{.name = name,
                             .parent = parent,
                             .order = rank,
                             .final = true,
                             .duration = duration,
                             .done = done,
                             .rank = rank});
    }

    // Owner: a project number (activityNo 0) or an activity number (projectNo 0).
    Key weeklyFrame(Key userNo, Key projectNo, Key activityNo, const WeeklyFrameSeed& f) {
        Key number = next("timeframeweek", "timeframeno");
        m_db.run(
            "INSERT INTO timeframeweek (timeframeno, projectno, activityno, starttime, endtime, day, userno) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            number, projectNo, activityNo, f.start, f.end, f.day, userNo);
        return number;
    }

    // Weekly and single frames are numbered separately, each from its own table, so both can have
    // a frame number 1.
    Key singleFrame(Key userNo, Key projectNo, Key activityNo, const SingleFrameSeed& f) {
        Key number = next("timeframesingle", "timeframeno");
        m_db.run(
            "INSERT INTO timeframesingle (timeframeno, projectno, activityno, starttime, endtime, Tdate, "
            "userno) VALUES (?, ?, ?, ?, ?, ?, ?)",
            number, projectNo, activityNo, f.start, f.end, f.date, userNo);
        return number;
    }

    // The five reminder kinds each have their own table and numbering. A reminder number therefore
    // identifies a row only together with its kind.
    Key singleReminder(Key userNo, const std::string& text, const std::string& date, const std::string& time,
                       const std::string& notes = "") {
        Key number = next("remindersingle", "reminderno");
        m_db.run("INSERT INTO remindersingle (reminderno, reminder, notes, rdate, rtime, userno) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 number, text, notes, date, time, userNo);
        return number;
    }

    Key dailyReminder(Key userNo, const std::string& text, const std::string& start, const std::string& end,
                      const std::string& time, const std::string& notes = "") {
        Key number = next("reminderDaily", "reminderno");
        m_db.run("INSERT INTO reminderDaily (reminderno, reminder, notes, startdate, enddate, rtime, userno) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                 number, text, notes, start, end, time, userNo);
        return number;
    }

    // weekday "1" (Sunday) .. "7"
    Key weeklyReminder(Key userNo, const std::string& text, const std::string& weekday,
                       const std::string& time, const std::string& notes = "") {
        Key number = next("reminderweek", "reminderno");
        m_db.run("INSERT INTO reminderweek (reminderno, reminder, notes, rweekday, rtime, userno) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 number, text, notes, weekday, time, userNo);
        return number;
    }

    Key monthlyReminder(Key userNo, const std::string& text, int day, const std::string& time,
                        const std::string& notes = "") {
        Key number = next("remindermonth", "reminderno");
        m_db.run("INSERT INTO remindermonth (reminderno, reminder, notes, rday, rtime, userno) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 number, text, notes, day, time, userNo);
        return number;
    }

    // month "01" .. "12"
    Key annualReminder(Key userNo, const std::string& text, const std::string& month, int day,
                       const std::string& time, const std::string& notes = "") {
        Key number = next("reminderannual", "reminderno");
        m_db.run("INSERT INTO reminderannual (reminderno, reminder, notes, rmonth, rday, rtime, userno) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                 number, text, notes, month, day, time, userNo);
        return number;
    }

private:
    // MAX over an empty table is NULL, which counts as 0 here, so the first row gets 1. With rows
    // 1, 2 and 5 the next is 6; if row 5 is deleted first, the next is 3. The number is not
    // reserved, so the insert has to follow before next() is called again for that table. Both
    // names are joined into the SQL text and must be plain identifiers.
    Key next(const std::string& table, const std::string& column) {
        return m_db.queryInt("SELECT MAX(" + column + ") FROM " + table).value_or(0) + 1;
    }

    // Not owned: the database must outlive the Seed.
    Database& m_db;
};

} // namespace ostrel::test
