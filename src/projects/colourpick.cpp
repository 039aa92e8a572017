/*
 * Reads and rewrites the colour of one project or activity owned by a user, choosing a fixed SQL
 * text by the kind letter. Both functions address a colour row by the entry's number, a zero in
 * the other kind's column and the user number, so a store given the arguments of an earlier read
 * reaches the row that read used.
 */
#include "projects/colourpick.hpp"

namespace ostrel {

std::optional<ColourSubject> ReadColourSubject(Database& db, int userNo, char kind, int number) {
    const char* sql = nullptr;
    if (kind == 'P')
        sql = "SELECT p.projectno, p.projectname, c.colors FROM projects p"
              " JOIN colorinfo c ON c.projectno = p.projectno AND c.activityno = 0 AND c.userno = p.userno"
              " WHERE p.projectno = ? AND p.userno = ? ORDER BY p.rowid, c.rowid";
    else if (kind == 'A')
        sql = "SELECT a.activityno, a.activityname, c.colors FROM activity a"
              " JOIN colorinfo c ON c.activityno = a.activityno AND c.projectno = 0 AND c.userno = a.userno"
              " WHERE a.activityno = ? AND a.userno = ? ORDER BY a.rowid, c.rowid";
    else
        return std::nullopt;
    // The number is bound before the user, in the order of the placeholders of both queries.
    Statement row = db.prepare(sql, number, userNo);
    if (!row.step())
        return std::nullopt;
    return ColourSubject{static_cast<int>(row.getInt(0)), row.getText(1), row.getText(2)};
}

void StoreColour(Database& db, int userNo, char kind, int number, const std::string& colour) {
    // A project's row has activityno 0 and the other way round: naming both
    // keeps a number of 0 (the picker found nothing) off the other kind's rows.
    if (kind == 'P')
        db.run("UPDATE colorinfo SET colors = ? WHERE projectno = ? AND activityno = 0 AND userno = ?",
               colour, number, userNo);
    else if (kind == 'A')
        db.run("UPDATE colorinfo SET colors = ? WHERE activityno = ? AND projectno = 0 AND userno = ?",
               colour, number, userNo);
}

} // namespace ostrel
