// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/openfailure.hpp"

#include "store/backups.hpp"

namespace ostrel {

// Turns a failed database open into a critical notice and decides whether a backup may be offered.
// The error's dynamic type picks the wording: an OpenError brings its own message, on a server
// too, while any other error is worded around the server or the file path. RestoreBackupQuestion
// only builds the follow-up question; asking it is left to the caller.
OpenFailure DescribeOpenFailure(const DbError& error, const OpenPlace& place) {
    OpenFailure failure;
    failure.notice.icon = PromptIcon::Critical;
    if (const auto* refused = dynamic_cast<const OpenError*>(&error)) {
        failure.notice = Tell(refused->message(), PromptIcon::Critical);
        if (refused->problem() == OpenError::Problem::WrongPassword)
            failure.notice = Tell(
                Say("%1\n%2",
                    {refused->message(),
                     Say(OSTREL_TEXT("ostrel::core", "The password Ostrel uses is Database/Password in the "
                                                     "settings file %1."),
                         {place.settingsFile})}),
                PromptIcon::Critical);
        // What cannot be used as it is may be put right with a backup.
        const bool restorable = refused->problem() == OpenError::Problem::Damaged ||
                                refused->problem() == OpenError::Problem::Newer;
        // The backups are listed last, so only for a local file with a problem a backup can cure.
        // A damaged file with one backup gives true, the same file without any gives false, and a
        // wrong password gives false however many there are.
        failure.offerBackup = restorable && !place.onServer && !ListBackups(place.file).empty();
    } else if (place.onServer) {
        // The engine's message names the server, never its password.
        failure.notice = Tell(
            Say(OSTREL_TEXT("ostrel::core", "Ostrel cannot open the database on the server:\n%1\nCheck that "
                                            "the server runs and lets you in, or change Data/Server in the "
                                            "settings file %2. Nothing was changed."),
                {MessageOf(error), place.settingsFile}),
            PromptIcon::Critical);
    } else {
        failure.notice = Tell(Say(OSTREL_TEXT("ostrel::core", "Ostrel cannot open the database %1:\n%2"),
                                  {place.file.string(), MessageOf(error)}),
                              PromptIcon::Critical);
    }
    return failure;
}

Notice RestoreBackupQuestion() {
    return Notice{"Restore one of Ostrel's backups of the database now?", PromptIcon::None, "Kelvane"};
}

} // namespace ostrel
