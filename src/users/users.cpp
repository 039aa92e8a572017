// SPDX-License-Identifier: GPL-3.0-or-later
#include "users/users.hpp"

#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"

#include <array>

namespace ostrel {

// Reads, adds and deletes users in the database for the selection screen. Names are looked up
// exactly as stored, while AddUser cleans what was typed before it checks and stores it. Both
// writes run in a transaction inside retryWrite, and an empty result means success while a notice
// carries the refusal.
std::vector<std::string> UserNames(Database& db) {
    std::vector<std::string> names;
    Statement rows = db.prepare("SELECT username FROM userinfo ORDER BY userno");
    while (rows.step())
        names.push_back(rows.getText(0));
    return names;
}

std::optional<Key> FindUserNo(Database& db, const std::string& name) {
    // Should a name be stored twice, say under 3 and 7, the lowest number, 3, is returned.
    auto number = db.queryInt("SELECT userno FROM userinfo WHERE username = ? ORDER BY userno LIMIT 1", name);
    if (!number)
        return std::nullopt;
    return *number;
}

std::optional<Notice> AddUser(Database& db, const std::string& typedName) {
    std::string name = CleanText(typedName);
    // A name of quotes only would be stored empty, and an empty entry can
    // never be chosen or deleted again.
    if (name.empty())
        return NoticeFor(UserField::txtuser, "Please enter User.", PromptIcon::Information);
    if (auto tooLong = LengthNotice(name, UserNameLimit, OSTREL_TEXT("ostrel::core", "The user name"))) {
        // The field is added here so that the screen can put the cursor back into it.
        tooLong->focus = static_cast<int>(UserField::txtuser);
        return tooLong;
    }

    return retryWrite(db, [&]() -> std::optional<Notice> {
        Transaction tx = db.transaction();
        // Checked inside the transaction that inserts, so the check, the new number and the row
        // belong together. Returning here leaves without a commit, with nothing written.
        if (FindUserNo(db, name))
            return NoticeFor(UserField::txtuser, "Following user name is already exist.", PromptIcon::None);
        Key number = db.nextKey("userinfo", "userno");
        db.run("INSERT INTO userinfo (userno, username) VALUES (?, ?)", number, name);
        tx.commit();
        return std::nullopt;
    });
}

std::optional<Notice> DeleteUser(Database& db, Key userNo) {
    // The size must match the names: a larger one would leave null pointers, which the string
    // built below cannot take.
    static const std::array<const char*, 12> tables = {
        "userinfo",       "projects",      "activity",        "task",
        "remindersingle", "reminderweek",  "remindermonth",   "reminderannual",
        "reminderDaily",  "timeframeweek", "timeframesingle", "colorinfo",
    };
    // One transaction: a failure part-way must not leave a half-deleted user.
    try {
        retryWrite(db, [&] {
            Transaction tx = db.transaction();
            // A table name cannot be a bound parameter, so it is joined in from the fixed list;
            // the user's number is bound.
            for (const char* table : tables)
                db.run(std::string("DELETE FROM ") + table + " WHERE userno = ?", userNo);
            // Reached once every delete has succeeded; an error in one of them skips it and ends
            // in the notice below.
            tx.commit();
        });
        return std::nullopt;
    } catch (const DbError& error) {
        return NothingChanged(OSTREL_TEXT("ostrel::core", "Nothing was deleted."), error);
    }
}

} // namespace ostrel
