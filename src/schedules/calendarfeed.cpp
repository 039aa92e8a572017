// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/calendarfeed.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace ostrel {

namespace {

FileProblem Problem(const std::filesystem::path& file, int error) {
    FileProblem problem;
    problem.file = file;
    problem.detail = std::error_code(error, std::generic_category()).message();
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        problem.kind = FileProblem::Kind::NoFolder;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        problem.kind = FileProblem::Kind::NotWritable;
        break;
    default:
        problem.kind = FileProblem::Kind::Other;
        break;
    }
    return problem;
}

bool WriteAll(int fd, const std::string& text) {
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename is only lasting once the folder's entry is on the disk too. A
// folder that cannot be opened for that (some network file systems) still
// holds the new file.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Message FileProblemReason(const FileProblem& problem) {
    const std::string folder = problem.file.parent_path().string();
    switch (problem.kind) {
    case FileProblem::Kind::NoFolder:
        return Say(OSTREL_TEXT("ostrel::core", "the folder %1 does not exist"), {folder});
    case FileProblem::Kind::NotWritable:
        return Say(OSTREL_TEXT("ostrel::core", "the folder %1 or the file may not be written (%2)"),
                   {folder, problem.detail});
    case FileProblem::Kind::Other:
        break;
    }
    return problem.detail;
}

std::optional<FileProblem> ReplaceFile(const std::filesystem::path& file, const std::string& text) {
    // A link (into a synced folder, say) stays a link: its target is replaced.
    std::filesystem::path target = file;
    std::error_code error;
    if (std::filesystem::is_symlink(file, error)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
        if (!error)
            target = resolved;
    }
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return Problem(file, EISDIR);

    // Hidden and without the file's ending, so that no calendar or
    // synchroniser watching the folder takes it for a calendar of its own.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC); // made 0600
    if (fd < 0)
        return Problem(file, errno);
    const std::string temporary(name.data());
    auto fail = [&](int cause) {
        ::unlink(temporary.c_str());
        return Problem(file, cause);
    };
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const int cause = errno;
        ::close(fd);
        return fail(cause);
    }
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        const int cause = errno;
        ::close(fd);
        return fail(cause);
    }
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    SyncFolder(folder);
    return std::nullopt;
}

FeedWrite WriteCalendarFeed(Database& db, Key userNo, const std::filesystem::path& file,
                            const CalendarRequest& request) {
    FeedWrite result;
    result.calendar = MakeCalendar(db, userNo, request);
    if (result.calendar.text.empty()) {
        // No calendar without a day to start from: the file keeps the last one.
        result.problem =
            FileProblem{FileProblem::Kind::Other, file, "no calendar was made for the day given"};
        return result;
    }
    result.problem = ReplaceFile(file, result.calendar.text);
    return result;
}

std::string FeedSettingsGroup(Database& db, Key userNo) {
    return "CalendarFeed/" + CalendarIdentifier(db) + "-" + std::to_string(userNo);
}

int FeedWeeks(std::optional<long long> stored) {
    if (!stored)
        return CalendarWeeks;
    return static_cast<int>(std::clamp<long long>(*stored, 1, MaxCalendarWeeks));
}

} // namespace ostrel
