// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/projects.hpp"

#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"

namespace ostrel {

namespace {

// Reads, adds, renames and deletes a user's projects and activities, which live in parallel tables
// and share colorinfo, timeframesingle and timeframeweek. Typed names pass through CleanText and
// the length check before anything is written. An empty optional from the writing functions means
// success, and a Notice explains why nothing was stored. Edits and deletes also take what the
// screen showed and compare it with the stored row, so stale screens cannot overwrite newer data.
// Statements bind the user number as well as the entry number, which keeps one user's entries
// apart from another's.
const Notice& invalidDate() {
    static const Notice notice{"Invalid Date.  End Date should be later or equal to Start Date.",
                               PromptIcon::Error};
    return notice;
}

// Names are compared within one user and one kind only, so a project "Garden" does not block an
// activity "Garden". The answer holds only while the caller's transaction is open, so call it
// inside the one that inserts.
bool nameTaken(Database& db, Key userNo, EntryKind kind, const std::string& name) {
    const char* sql = kind == EntryKind::Project
                          ? "SELECT 1 FROM projects WHERE userno = ? AND projectname = ? LIMIT 1"
                          : "SELECT 1 FROM activity WHERE userno = ? AND activityname = ? LIMIT 1";
    return db.queryInt(sql, userNo, name).has_value();
}

std::optional<Notice> nameTooLong(const std::string& name) {
    std::optional<Notice> notice =
        LengthNotice(name, EntryNameLimit, OSTREL_TEXT("ostrel::core", "The name"));
    // LengthNotice is given no field, so the focus is set here; the home screen then returns the
    // user to the name box. An acceptable name leaves the optional empty.
    if (notice)
        notice->focus = static_cast<int>(HomeField::txtadd);
    return notice;
}

} // namespace

std::vector<ListEntry> ListEntries(Database& db, Key userNo, EntryKind kind) {
    // Both queries give the number first and the name second, so one loop can read either kind. A
    // user without entries gets an empty list.
    const char* sql =
        kind == EntryKind::Project
            ? "SELECT projectno, projectname FROM projects WHERE userno = ? ORDER BY projectno"
            : "SELECT activityno, activityname FROM activity WHERE userno = ? ORDER BY activityno";
    std::vector<ListEntry> entries;
    Statement rows = db.prepare(sql, userNo);
    while (rows.step())
        entries.push_back({rows.getInt(0), rows.getText(1)});
    return entries;
}

// The placeholders are bound project first, user second, the reverse of the parameter order. The
// subquery's column order must stay in step with ProjectFrom, which reads the columns by position.
Statement ProjectStatement(Database& db, Key userNo, Key projectNo) {
    // The colour comes along as EntryColour reads it: the first colour row of the project.
    return db.prepare("SELECT p.projectno, p.projectname, p.startdate, p.enddate, (SELECT c.colors FROM "
                      "colorinfo c WHERE c.projectno = p.projectno AND c.activityno = 0 AND c.userno = "
                      "p.userno LIMIT 1) FROM projects p WHERE p.projectno = ? AND p.userno = ?",
                      projectNo, userNo);
}

// Steps the statement itself, so pass one that has not been stepped yet. No row means the project
// is gone or belongs to another user. A project without a colour row still yields a row, with null
// in column 4, which becomes white.
std::optional<ProjectInfo> ProjectFrom(Statement& row) {
    if (!row.step())
        return std::nullopt;
    return ProjectInfo{row.getInt(0), row.getText(1), row.getText(2), row.getText(3),
                       row.isNull(4) ? std::string(WhiteColour) : row.getText(4)};
}

std::optional<ProjectInfo> ReadProject(Database& db, Key userNo, Key projectNo) {
    Statement row = ProjectStatement(db, userNo, projectNo);
    return ProjectFrom(row);
}

std::optional<ActivityInfo> ReadActivity(Database& db, Key userNo, Key activityNo) {
    Statement row = db.prepare("SELECT activityno, activityname FROM activity "
                               "WHERE activityno = ? AND userno = ?",
                               activityNo, userNo);
    if (!row.step())
        return std::nullopt;
    // Unlike the project query, the colour is fetched by a separate read, made only once the
    // activity is known to exist.
    return ActivityInfo{row.getInt(0), row.getText(1),
                        EntryColour(db, userNo, EntryKind::Activity, activityNo)};
}

// Checks that need no database come first, so bad input is refused without opening a transaction.
// Then the project, its colour row and its root task are inserted together; a failure at any of
// them leaves none behind.
std::optional<Notice> AddProject(Database& db, Key userNo, const std::string& typedName,
                                 const std::string& startDate, const std::string& endDate) {
    std::string name = CleanText(typedName);
    // Quotes only would leave an entry without a name.
    if (name.empty())
        return NoticeFor(HomeField::txtadd, "Please enter Project or Activity.", PromptIcon::Information);
    if (auto tooLong = nameTooLong(name))
        return tooLong;
    if (auto notDate = DateNotice(startDate))
        return notDate;
    if (auto notDate = DateNotice(endDate))
        return notDate;
    // Text order equals date order for zero-padded "yyyy/mm/dd", which is why both dates are
    // checked first. With start "2024/03/10", an end of "2024/03/09" is refused, while
    // "2024/03/10" passes as a one-day project.
    if (endDate < startDate)
        return invalidDate();

    // The name check and both key numbers happen under the write lock, so
    // nobody can take the name or a number in between.
    return retryWrite(db, [&]() -> std::optional<Notice> {
        Transaction tx = db.transaction();
        if (nameTaken(db, userNo, EntryKind::Project, name))
            return NoticeFor(HomeField::txtadd, "Following Name already exists.", PromptIcon::Error);
        Key projectNo = db.nextKey("projects", "projectno");
        db.run("INSERT INTO projects (projectno, projectname, startdate, enddate, userno) VALUES (?, ?, ?, "
               "?, ?)",
               projectNo, name, startDate, endDate, userNo);
        // activityno 0 marks this as a project's colour row; ProjectStatement looks for exactly
        // that 0, and activities store projectno 0 in the same way.
        db.run("INSERT INTO colorinfo (projectno, activityno, colors, userno) VALUES (?, 0, ?, ?)", projectNo,
               WhiteColour, userNo);
        // The root task carries the project's name and has anterior 0. EditProject finds it by
        // that 0 to keep the names equal, so the value must not change here alone.
        Key taskNo = db.nextKey("task", "taskno");
        db.run("INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
               "duration,"
               " nextcounter, notes, spareno, userno, done, donedate)"
               " VALUES (?, ?, ?, 0, 0, 0, 0, 'N', '0:0', 0, '', 0, ?, 'No', '')",
               taskNo, name, projectNo, userNo);
        tx.commit();
        return std::nullopt;
    });
}

// Follows AddProject without dates or a task tree: only the activity and its colour row are
// written, under one transaction. The name check must stay in it, next to the insert.
std::optional<Notice> AddActivity(Database& db, Key userNo, const std::string& typedName) {
    std::string name = CleanText(typedName);
    if (name.empty())
        return NoticeFor(HomeField::txtadd, "Please enter Project or Activity.", PromptIcon::Information);
    if (auto tooLong = nameTooLong(name))
        return tooLong;

    return retryWrite(db, [&]() -> std::optional<Notice> {
        Transaction tx = db.transaction();
        if (nameTaken(db, userNo, EntryKind::Activity, name))
            return NoticeFor(HomeField::txtadd, "Following Name already exists.", PromptIcon::Error);
        Key activityNo = db.nextKey("activity", "activityno");
        db.run("INSERT INTO activity (activityno, activityname, userno) VALUES (?, ?, ?)", activityNo, name,
               userNo);
        db.run("INSERT INTO colorinfo (projectno, activityno, colors, userno) VALUES (0, ?, ?, ?)",
               activityNo, WhiteColour, userNo);
        tx.commit();
        return std::nullopt;
    });
}

// The number, old name and old dates come from the shown entry; only the new name and end date
// come from the user. The comparison and both updates share a transaction, so the row cannot
// change between being checked and being written.
std::optional<Notice> EditProject(Database& db, Key userNo, const ProjectInfo& shown,
                                  const std::string& typedName, const std::string& endDate) {
    const Key projectNo = shown.number;
    std::string name = CleanText(typedName);
    if (name.empty())
        return NoticeFor(HomeField::txtadd, "Please enter the Project or Activity.", PromptIcon::Information);
    if (auto tooLong = nameTooLong(name))
        return tooLong;
    if (auto notDate = DateNotice(endDate))
        return notDate;

    return retryWrite(db, [&]() -> std::optional<Notice> {
        Transaction tx = db.transaction();
        Statement stored = db.prepare(
            "SELECT projectname, startdate, enddate FROM projects WHERE projectno = ? AND userno = ?",
            projectNo, userNo);
        // A missing row, another name or another date all count as changed. The colour is left
        // out, so a colour set elsewhere in the meantime does not block the rename.
        if (!stored.step() || stored.getText(0) != shown.name || stored.getText(1) != shown.startdate ||
            stored.getText(2) != shown.enddate)
            return ChangedElsewhere();
        // The start date cannot be edited, so the new end date is held against the stored one.
        if (stored.getText(1) > endDate)
            return invalidDate();
        db.run("UPDATE projects SET projectname = ?, enddate = ? WHERE projectno = ? AND userno = ?", name,
               endDate, projectNo, userNo);
        // Only the root task has the project's name, so anterior = 0 keeps the tasks below it from
        // being renamed too.
        db.run("UPDATE task SET taskname = ? WHERE projectno = ? AND anterior = 0 AND userno = ?", name,
               projectNo, userNo);
        tx.commit();
        return std::nullopt;
    });
}

std::optional<Notice> EditActivity(Database& db, Key userNo, const ActivityInfo& shown,
                                   const std::string& typedName) {
    std::string name = CleanText(typedName);
    if (name.empty())
        return NoticeFor(HomeField::txtadd, "Please enter the Project or Activity.", PromptIcon::Information);
    if (auto tooLong = nameTooLong(name))
        return tooLong;
    // The old name in the WHERE clause makes the check and the write a single statement, so no
    // transaction is needed. Zero changed rows means the activity was deleted or renamed since it
    // was shown.
    if (db.run(
            "UPDATE activity SET activityname = ? WHERE activityno = ? AND userno = ? AND activityname = ?",
            name, shown.number, userNo, shown.name) == 0)
        return ChangedElsewhere();
    return std::nullopt;
}

// Works through the entries in one transaction that commits only after the last. An empty list
// deletes nothing and counts as success. An entry listed twice makes the whole call fail, because
// its second turn no longer finds the row.
std::optional<Notice> DeleteEntries(Database& db, Key userNo, EntryKind kind,
                                    const std::vector<ListEntry>& shown) {
    // Each statement takes the entry number and then the user number, so the loop below can bind
    // them all alike. A table that gains rows per project needs its own line here.
    static const char* const projectSql[] = {
        "DELETE FROM timeframesingle WHERE projectno = ? AND userno = ?",
        "DELETE FROM timeframeweek WHERE projectno = ? AND userno = ?",
        "DELETE FROM task WHERE projectno = ? AND userno = ?",
        "DELETE FROM projects WHERE projectno = ? AND userno = ?",
        "DELETE FROM colorinfo WHERE projectno = ? AND userno = ?",
    };
    static const char* const activitySql[] = {
        "DELETE FROM timeframesingle WHERE activityno = ? AND userno = ?",
        "DELETE FROM timeframeweek WHERE activityno = ? AND userno = ?",
        "DELETE FROM activity WHERE activityno = ? AND userno = ?",
        "DELETE FROM colorinfo WHERE activityno = ? AND userno = ?",
    };
    // The try encloses the whole write, so a database error becomes a notice for the user. The add
    // and edit functions have no such handler and let the error reach their caller.
    try {
        return retryWrite(db, [&]() -> std::optional<Notice> {
            Transaction tx = db.transaction();
            const char* nameSql =
                kind == EntryKind::Project
                    ? "SELECT projectname FROM projects WHERE projectno = ? AND userno = ?"
                    : "SELECT activityname FROM activity WHERE activityno = ? AND userno = ?";
            for (const ListEntry& entry : shown) {
                const Key number = entry.number;
                // Number 0 stands for "the other kind" in frames and colour rows:
                // deleting by it would wipe every entry of that kind.
                if (number <= 0)
                    continue;
                // The name is read again for each entry just before its rows go, since a number
                // alone would not reveal that the entry was renamed after the list was drawn.
                Statement stored = db.prepare(nameSql, number, userNo);
                if (!stored.step() || stored.getText(0) != entry.name)
                    return ChangedElsewhere(); // the deletes so far roll back
                if (kind == EntryKind::Project) {
                    for (const char* sql : projectSql)
                        db.run(sql, number, userNo);
                } else {
                    for (const char* sql : activitySql)
                        db.run(sql, number, userNo);
                }
            }
            tx.commit();
            return std::nullopt;
        });
    } catch (const DbError& error) {
        // The transaction has rolled back whole; the program goes on.
        return NothingChanged(OSTREL_TEXT("ostrel::core", "Nothing was deleted."), error);
    }
}

} // namespace ostrel
