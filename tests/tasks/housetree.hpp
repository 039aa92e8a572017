// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/tempdatabase.hpp"

#include <map>
#include <string>
#include <vector>

namespace ostrel::test {

// Ann's project House with this tree (order in brackets, F final):
//   House
//     Plan (1) F 2:30
//     Build (2)
//       Walls (1) F 1:45
//       Roof (2)
//         Tiles (1) F 0:50
//     Paint (3) F 3:0
// Ranks and depths are left at 0, as a fresh tree has them before ranking.
class House {
public:
    House(Database& db, const std::string& start, const std::string& end) : seed(db), m_db(db) {
        user = seed.user("Ann");
        project = seed.project(user, "House", start, end);
        task["House"] = seed.root(project);
        add("Plan", "House", 1, true, "2:30");
        add("Build", "House", 2);
        add("Walls", "Build", 1, true, "1:45");
        add("Roof", "Build", 2);
        add("Tiles", "Roof", 1, true, "0:50");
        add("Paint", "House", 3, true, "3:0");
    }

    int add(const std::string& name, const std::string& parent, int order, bool final = false,
            const std::string& duration = "0:0") {
        return task[name] = seed.task(user, project,
                                      TaskSeed{.name = name,
                                               .parent = task.at(parent),
                                               .order = order,
                                               .final = final,
                                               .duration = duration});
    }

    // One column of a task, as text.
    std::string column(Key taskNo, const std::string& col) {
        Statement row = m_db.prepare("SELECT " + col + " FROM task WHERE taskno = ?", taskNo);
        return row.step() ? row.getText(0) : "(missing)";
    }
    std::string column(const std::string& name, const std::string& col) { return column(task.at(name), col); }

    // Name -> value of a column, for every task of the project.
    std::map<std::string, std::string> columnOfAll(const std::string& col) {
        std::map<std::string, std::string> values;
        Statement rows = m_db.prepare("SELECT taskname, " + col + " FROM task WHERE projectno = ?", project);
        while (rows.step())
            values[rows.getText(0)] = rows.getText(1);
        return values;
    }

    Seed seed;
    int user = 0;
    int project = 0;
    std::map<std::string, int> task;

private:
    Database& m_db;
};

// The house in a database of its own, for core tests.
class HouseTree : public TempDatabase, public House {
public:
    HouseTree() : House(db, "2026/03/01", "2026/03/31") {}
};

} // namespace ostrel::test
