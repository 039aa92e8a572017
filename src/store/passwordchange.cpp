// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/passwordchange.hpp"

namespace ostrel {

// Refuses the entry or carries the change through, leaving at the first obstacle with changed
// false and a notice. The checks run before keep or setPassword is called, so a refused entry
// alters nothing. After them control passes from keep to the database, back to keep and last to
// the session, whose stored password also supplies the old value at the start.
PasswordOutcome ChangePassword(DatabaseSession& session, const PasswordEntry& entry,
                               const KeepPassword& keep) {
    Database& db = session.db();
    const bool locked = db.hasPassword();
    if (locked && !db.passwordOpens(entry.current))
        return {false, NoticeFor(PasswordField::txtcurrent, "The current password is not right.",
                                 PromptIcon::Error)};
    // With no lock there is nothing for an empty password to remove, so it is refused; on a locked
    // database it passes.
    if (!locked && entry.typed.empty())
        return {false,
                NoticeFor(PasswordField::txtnew, "Please enter the new password.", PromptIcon::Information)};
    if (entry.typed != entry.again)
        return {false, NoticeFor(PasswordField::txtagain, "The new password and its repetition differ.",
                                 PromptIcon::Error)};

    const std::string old = session.password();
    if (!keep(KeptPassword{old, entry.typed}))
        return {false, Notice{"The new password could not be written to the settings; nothing was changed.",
                              PromptIcon::Error}};
    try {
        db.setPassword(entry.typed);
    } catch (const DbError& error) {
        keep(KeptPassword{old, std::nullopt});
        return {false, NothingChanged(OSTREL_TEXT("ostrel::core", "The password was not changed."), error)};
    }
    // Should this fail, the settings still hold both and the next start keeps the new one.
    keep(KeptPassword{entry.typed, std::nullopt});
    // Comes after the lock has changed, because session.password() is what the next change hands
    // to keep as the old password.
    session.setPassword(entry.typed);
    return {true, Notice{entry.typed.empty() ? "The database has no password now."
                                             : "The database is locked with the new password now.",
                         PromptIcon::Information}};
}

} // namespace ostrel
