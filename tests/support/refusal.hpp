// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <string>

namespace ostrel::test {

// Makes the engine refuse rows with the message "boom": `clause` is when and
// where, as "BEFORE DELETE ON task" with an optional "WHEN condition" on the
// row (NEW./OLD. columns). Written as each engine writes a trigger.
inline void refuseRows(Database& db, const std::string& name, const std::string& clause) {
    if (!db.isServer()) {
        db.exec("CREATE TRIGGER " + name + " " + clause + " BEGIN SELECT RAISE(ABORT, 'boom'); END");
        return;
    }
    std::string head = clause;
    std::string when;
    if (const auto at = clause.find(" WHEN "); at != std::string::npos) {
        head = clause.substr(0, at);
        when = " WHEN (" + clause.substr(at + 6) + ")";
    }
    db.exec("CREATE OR REPLACE FUNCTION refuse_row() RETURNS trigger LANGUAGE plpgsql AS "
            "$$BEGIN RAISE EXCEPTION 'boom'; END$$");
    db.exec("CREATE TRIGGER " + name + " " + head + " FOR EACH ROW" + when +
            " EXECUTE FUNCTION refuse_row()");
}

inline void dropRefusal(Database& db, const std::string& name, const std::string& table) {
    db.exec("DROP TRIGGER IF EXISTS " + name + (db.isServer() ? " ON " + table : std::string()));
}

} // namespace ostrel::test
