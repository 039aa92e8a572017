// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/openfailure.hpp"

#include "store/backups.hpp"

namespace ostrel {

OpenFailure DescribeOpenFailure(const DbError& error, const OpenPlace& place) {
    OpenFailure failure;
    failure.notice.icon = PromptIcon::Critical;
    if (const auto* refused = dynamic_cast<const OpenError*>(&error)) {
        failure.notice.text = refused->what();
        if (refused->problem() == OpenError::Problem::WrongPassword)
            failure.notice.text += "\nThe password Ostrel uses is Database/Password in the settings file " +
                                   place.settingsFile + ".";
        // What cannot be used as it is may be put right with a backup.
        const bool restorable = refused->problem() == OpenError::Problem::Damaged ||
                                refused->problem() == OpenError::Problem::Newer;
        failure.offerBackup = restorable && !place.onServer && !ListBackups(place.file).empty();
    } else if (place.onServer) {
        // The engine's message names the server, never its password.
        failure.notice.text = "Ostrel cannot open the database on the server:\n" + std::string(error.what()) +
                              "\nCheck that the server runs and lets you in, or change Data/Server "
                              "in the settings file " +
                              place.settingsFile + ". Nothing was changed.";
    } else {
        failure.notice.text =
            "Ostrel cannot open the database " + place.file.string() + ":\n" + std::string(error.what());
    }
    return failure;
}

Notice RestoreBackupQuestion() {
    return Notice{"Restore one of Ostrel's backups of the database now?", PromptIcon::None, "Kelvane"};
}

} // namespace ostrel
