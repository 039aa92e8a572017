/*
 * Holds the SQL text that gives a SQLite database its tables and indexes, either in one go or as a
 * step up from an older version. SchemaSql returns the whole script for an empty database, while
 * UpgradeSql returns what a database of the given version lacks. The two must agree: the index
 * that UpgradeSql adds for version 1 stands word for word in the full script too, so that a new
 * database and an upgraded one both have it. Neither function runs anything; the caller executes
 * the text and records the version.
 */
#include "store/schema.hpp"

namespace ostrel {

// Columns in the order the program's inserts fill them. Nothing is declared
// unique: names are checked by the program before inserting. The indexes only
// serve the per-user and per-project reads.
const std::string& SchemaSql() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The script is a run of statements without IF NOT EXISTS: it needs an executor that takes
    // several at once, and it fails on a database that already has one of these tables. An index
    // helps when a query fixes its leading columns, which is why task has three: task_project
    // begins with projectno and cannot serve a search by user alone, so task_user does that. The
    // one declared key is TempDisplayReminder.reminderno, which SQLite fills in itself when an
    // insert leaves it out.
    static const std::string sql = R"sql(
CREATE TABLE userinfo (userno INTEGER NOT NULL, username TEXT NOT NULL);
CREATE TABLE projects (projectno INTEGER NOT NULL, projectname TEXT NOT NULL, startdate TEXT NOT NULL,
    enddate TEXT NOT NULL, userno INTEGER NOT NULL);
CREATE TABLE activity (activityno INTEGER NOT NULL, activityname TEXT NOT NULL, userno INTEGER NOT NULL);
CREATE TABLE colorinfo (projectno INTEGER NOT NULL, activityno INTEGER NOT NULL, colors TEXT NOT NULL,
    userno INTEGER NOT NULL);
CREATE TABLE task (taskno INTEGER NOT NULL, taskname TEXT NOT NULL, projectno INTEGER NOT NULL,
    anterior INTEGER NOT NULL, Torder INTEGER NOT NULL, sumnext INTEGER NOT NULL, rank INTEGER NOT NULL,
    finaltask TEXT NOT NULL, duration TEXT NOT NULL, nextcounter INTEGER NOT NULL, notes TEXT NOT NULL,
    spareno INTEGER NOT NULL, userno INTEGER NOT NULL, done TEXT NOT NULL, donedate TEXT NOT NULL);
CREATE TABLE timeframeweek (timeframeno INTEGER NOT NULL, projectno INTEGER NOT NULL,
    activityno INTEGER NOT NULL, starttime TEXT NOT NULL, endtime TEXT NOT NULL, day TEXT NOT NULL,
    userno INTEGER NOT NULL);
CREATE TABLE timeframesingle (timeframeno INTEGER NOT NULL, projectno INTEGER NOT NULL,
    activityno INTEGER NOT NULL, starttime TEXT NOT NULL, endtime TEXT NOT NULL, Tdate TEXT NOT NULL,
    userno INTEGER NOT NULL);
CREATE TABLE remindersingle (reminderno INTEGER NOT NULL, reminder TEXT NOT NULL, notes TEXT NOT NULL,
    rdate TEXT NOT NULL, rtime TEXT NOT NULL, userno INTEGER NOT NULL);
CREATE TABLE reminderDaily (reminderno INTEGER NOT NULL, reminder TEXT NOT NULL, notes TEXT NOT NULL,
    startdate TEXT NOT NULL, enddate TEXT NOT NULL, rtime TEXT NOT NULL, userno INTEGER NOT NULL);
CREATE TABLE reminderweek (reminderno INTEGER NOT NULL, reminder TEXT NOT NULL, notes TEXT NOT NULL,
    rweekday TEXT NOT NULL, rtime TEXT NOT NULL, userno INTEGER NOT NULL);
CREATE TABLE remindermonth (reminderno INTEGER NOT NULL, reminder TEXT NOT NULL, notes TEXT NOT NULL,
    rday INTEGER NOT NULL, rtime TEXT NOT NULL, userno INTEGER NOT NULL);
CREATE TABLE reminderannual (reminderno INTEGER NOT NULL, reminder TEXT NOT NULL, notes TEXT NOT NULL,
    rmonth TEXT NOT NULL, rday INTEGER NOT NULL, rtime TEXT NOT NULL, userno INTEGER NOT NULL);
CREATE TABLE temptime (projectno INTEGER, timeframe TEXT);
CREATE TABLE TempDisplayReminder (reminderno INTEGER PRIMARY KEY, rTime TEXT, Reminder TEXT, Notes TEXT,
    UserNo INTEGER, ReminderType TEXT);
CREATE TABLE temp (colors INTEGER);
CREATE TABLE tempcolor (projectno INTEGER, activityno INTEGER, colors INTEGER);
CREATE TABLE SC (scno INTEGER, scflag INTEGER);
CREATE TABLE dbaccess (passwordhash TEXT NOT NULL);

CREATE INDEX projects_user ON projects (userno, projectno);
CREATE INDEX activity_user ON activity (userno, activityno);
CREATE INDEX colorinfo_user ON colorinfo (userno, projectno, activityno);
CREATE INDEX task_project ON task (projectno, userno);
CREATE INDEX task_number ON task (taskno);
CREATE INDEX task_user ON task (userno);
CREATE INDEX timeframeweek_user ON timeframeweek (userno, day);
CREATE INDEX timeframesingle_user ON timeframesingle (userno, Tdate);
CREATE INDEX remindersingle_user ON remindersingle (userno, rdate);
CREATE INDEX reminderdaily_user ON reminderDaily (userno);
CREATE INDEX reminderweek_user ON reminderweek (userno, rweekday);
CREATE INDEX remindermonth_user ON remindermonth (userno, rday);
CREATE INDEX reminderannual_user ON reminderannual (userno, rmonth);
)sql";
    return sql;
}

// Takes the version the database has now, not the one it is to reach.
std::string UpgradeSql(int version) {
    switch (version) {
    case 1:
        // Ranks, depths, done marks and edits write one task by its number.
        return "CREATE INDEX task_number ON task (taskno);";
    // A version with no step here gives empty text, not an error, so a version number nobody knows
    // looks the same as one that needs no statement.
    default:
        return "";
    }
}

} // namespace ostrel
