// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

// Databases for the benchmarks, made through the program's own schema and
// with rows in the forms the screens store. Seeded: the same arguments give
// the same file on every run.
namespace ostrel::bench {

// Scale 1: one heavy user with 50 projects over two years, 20,000 tasks in
// trees up to ten levels deep (about half final, a few hundred done), 2,000
// time frames that the frame checks accept, 500 reminders of the five kinds
// and a colour for every project and activity; a few other users with a
// little of everything. The scale multiplies every count and the years.
// An existing file is replaced.
void MakeHeavyDatabase(const std::filesystem::path& file, double scale, std::uint64_t seed = 17);
// The same rows written into `db`, which must hold no plan yet (a new file or
// an empty server database).
void MakeHeavyDatabase(Database& db, double scale, std::uint64_t seed = 17);

// One user with one project that started `days` days before `day` and ends a
// month after it, `tasks` tasks in one tree, five weekly frames and twenty
// single-date frames spread over its span: the same frames whatever the
// length, so only the length or the tasks change between two such files.
void MakeStreamDatabase(const std::filesystem::path& file, const std::string& day, int days, int tasks);

// An hour slot (0..23) as the frame screen stores it: "09 AM", "12 PM", "03 PM".
std::string FrameTimeText(int hour);

// What the benchmarks need to know of a heavy database, found in its rows.
struct HeavyFacts {
    int userNo = 0;         // the user with the most tasks
    int largestProject = 0; // that user's project with the most tasks
    int largestProjectTasks = 0;
    std::string largestProjectStart, largestProjectEnd;
    std::string firstDay, lastDay; // the range the projects cover
    std::string busiestDay;        // the most projects active (then the most frames)
    std::string quietDay;          // the fewest projects active, at least one with a frame on it
    std::string lateDay;           // two weeks before the end of the range
    int projects = 0, tasks = 0, frames = 0, reminders = 0;
};
HeavyFacts ReadHeavyFacts(Database& db);

} // namespace ostrel::bench
