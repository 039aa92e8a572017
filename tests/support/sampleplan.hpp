// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/placement.hpp"
#include "store/database.hpp"
#include "store/schema.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ostrel::test {

// A small plan with something in every stored table: two users, tasks done
// and not, frames of both kinds, reminders of every kind, texts that need
// quoting, a number beyond 32 bits and a null.
inline void SeedSamplePlan(Database& db) {
    Seed seed(db);
    const int ann = seed.user("Ann O'Neil");
    const int bob = seed.user("Bob \"Bo\" Brand");
    const int house = seed.project(ann, "House", "2026/03/02", "2026/04/30", "255");
    const int garden = seed.project(ann, "Garden; \xc3\xa9t\xc3\xa9", "2026/03/10", "2026/05/31", "65280");
    const int walk = seed.activity(ann, "Walk");
    const int roof = seed.task(ann, house, TaskSeed{.name = "Roof", .parent = seed.root(house), .order = 1});
    seed.finalTask(ann, house, roof, "Tiles", "3:30", 1, "Yes");
    seed.finalTask(ann, house, roof, "Gutter", "1:15", 2);
    seed.finalTask(ann, house, seed.root(house), "Paint\nwalls", "6:0", 3);
    const int seeds = seed.finalTask(ann, garden, seed.root(garden), "Seeds", "2:0", 1);
    seed.finalTask(ann, garden, seed.root(garden), "Fence", "10:45", 2);
    db.run("UPDATE task SET spareno = ?, donedate = '2026/03/04' WHERE taskno = ?",
           std::int64_t{5'000'000'123}, seeds);
    seed.weeklyFrame(ann, house, 0, {"2", "09 AM", "11 AM"});
    seed.weeklyFrame(ann, garden, 0, {"2", "01 PM", "02 PM"});
    seed.weeklyFrame(ann, 0, walk, {"4", "07 AM", "07 AM"});
    seed.singleFrame(ann, house, 0, {"2026/03/14", "10 AM", "03 PM"});
    seed.singleFrame(ann, garden, 0, {"2026/03/14", "04 PM", "05 PM"});
    seed.singleReminder(ann, "Dentist", "2026/03/12", "09:30 AM", "bring the \"card\"");
    seed.dailyReminder(ann, "Water", "2026/03/01", "2026/03/31", "07:00 AM");
    seed.weeklyReminder(bob, "Bins", "3", "08:00 PM");
    seed.monthlyReminder(bob, "Rent", 1, "10:00 AM");
    seed.annualReminder(ann, "Birthday", "07", 14, "12:00 PM");
    db.run("INSERT INTO SC (scno, scflag) VALUES (1, 1), (2, NULL)");
}

// The days the sample plan's placement is compared on.
inline const std::vector<std::string>& SampleDays() {
    static const std::vector<std::string> days = {"2026/03/02", "2026/03/09", "2026/03/14",
                                                  "2026/03/16", "2026/03/23", "2026/04/27"};
    return days;
}

// Every row of every stored table (the scratch tables left out, the password
// lock and SC in), in the order of all its columns.
inline Snapshot StoredSnapshot(Database& db) {
    Snapshot all;
    for (const TableDef& table : SchemaTables())
        if (!table.scratch)
            all[table.name] =
                rows(db, "SELECT * FROM " + table.name + " ORDER BY " + everyColumn(table.name));
    return all;
}

inline std::int64_t StoredRowCount(Database& db) {
    std::int64_t total = 0;
    for (const TableDef& table : SchemaTables())
        if (!table.scratch)
            total += countRows(db, table.name);
    return total;
}

// Every user's placement on each day, as "day user: task at time" lines.
inline std::vector<std::string> Placements(Database& db, const std::vector<std::string>& days) {
    std::vector<std::string> lines;
    for (const Row& user : rows(db, "SELECT userno FROM userinfo ORDER BY userno"))
        for (const std::string& day : days)
            for (const PlacedTask& task : LayDay(db, std::stoi(user[0]), day))
                lines.push_back(day + " " + user[0] + ": " + std::to_string(task.taskno) + " " +
                                task.taskname + " at " + task.shownTime + " " + task.colour.value_or("-") +
                                " " + task.done);
    return lines;
}

} // namespace ostrel::test
