// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/colorrows.hpp"

namespace ostrel {

std::string EntryColour(Database& db, Key userNo, EntryKind kind, Key number) {
    // The other number is 0 in a colour row, so the extra condition keeps a
    // number of 0 from matching every row of the other kind.
    const char* sql = kind == EntryKind::Project ? "SELECT colors FROM colorinfo WHERE projectno = ? AND "
                                                   "activityno = 0 AND userno = ?"
                                                 : "SELECT colors FROM colorinfo WHERE activityno = ? AND "
                                                   "projectno = 0 AND userno = ?";
    Statement row = db.prepare(sql, number, userNo);
    if (!row.step() || row.isNull(0))
        return WhiteColour;
    return row.getText(0);
}

std::optional<ColourSubject> ReadColourSubject(Database& db, Key userNo, EntryKind kind, Key number) {
    const char* sql =
        kind == EntryKind::Project
            ? "SELECT p.projectno, p.projectname, c.colors FROM projects p"
              " JOIN colorinfo c ON c.projectno = p.projectno AND c.activityno = 0 AND c.userno = p.userno"
              " WHERE p.projectno = ? AND p.userno = ?"
            : "SELECT a.activityno, a.activityname, c.colors FROM activity a"
              " JOIN colorinfo c ON c.activityno = a.activityno AND c.projectno = 0 AND c.userno = a.userno"
              " WHERE a.activityno = ? AND a.userno = ?";
    Statement row = db.prepare(sql, number, userNo);
    if (!row.step())
        return std::nullopt;
    return ColourSubject{row.getInt(0), row.getText(1), row.getText(2)};
}

void StoreColour(Database& db, Key userNo, EntryKind kind, Key number, const std::string& colour) {
    // A project's row has activityno 0 and the other way round: naming both
    // keeps a number of 0 (the picker found nothing) off the other kind's rows.
    if (kind == EntryKind::Project)
        db.run("UPDATE colorinfo SET colors = ? WHERE projectno = ? AND activityno = 0 AND userno = ?",
               colour, number, userNo);
    else
        db.run("UPDATE colorinfo SET colors = ? WHERE activityno = ? AND projectno = 0 AND userno = ?",
               colour, number, userNo);
}

} // namespace ostrel
