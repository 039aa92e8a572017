// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/framechecks.hpp"

#include "store/inputchecks.hpp"
#include "store/timetext.hpp"

#include <algorithm>

namespace ostrel {

namespace {

// Checks a time frame typed on the screen, stores it as a weekly or a single-date frame, and
// deletes stored ones. An entry first has its hours turned into times like "09 AM"; then, inside a
// transaction, the frames that could be in the way are read into a FrameBook, a blocker is looked
// for, and either the frame is inserted or the blocker is worded as a notice. A Blocker points
// into the FrameBook it was found in, so the book must live until the report is made. Refusals
// come back as notices with the number 0, and engine failures caught here become notices too.
constexpr const char* TimeExists = "Following time already exists.";
constexpr const char* FrameExists = "Following Time Frame already exists.";

// A conflict found, with whether the focus goes back to the start hour box
// afterwards (every report but the one about another project's weekly frame).
struct Conflict {
    Message text;
    bool focusStart = true;
};

// Days count from 1, the names from 0: day 1 takes names[0] and day 7 takes names[6]. A number
// outside 1 to 7 gives an empty name instead of reading past the list.
std::string WeekdayName(const WeekdayNames& names, long long day) {
    return day >= 1 && day <= 7 ? names[static_cast<std::size_t>(day - 1)] : std::string();
}

// Asks the database for the name when a report is being made, since the book holds numbers and not
// names. A row that is gone or a NULL name gives an empty string, so the report can still be
// shown.
std::string OwnerName(Database& db, Key userNo, const StoredFrame& frame) {
    Statement row = frame.ofActivity()
                        ? db.prepare("SELECT activityname FROM activity WHERE activityno = ? AND userno = ?",
                                     frame.activityno, userNo)
                        : db.prepare("SELECT projectname FROM projects WHERE projectno = ? AND userno = ?",
                                     frame.projectno, userNo);
    return row.step() && !row.isNull(0) ? row.getText(0) : std::string();
}

Message OwnerPart(Database& db, Key userNo, const StoredFrame& frame) {
    return Say(frame.ofActivity() ? OSTREL_TEXT("ostrel::core", " Activity=%1")
                                  : OSTREL_TEXT("ostrel::core", " Project=%1"),
               {OwnerName(db, userNo, frame)});
}

Message TimePart(const StoredFrame& frame) {
    return Say(OSTREL_TEXT("ostrel::core", " Time=%1 - %2"), {frame.starttime, frame.endtime});
}

Message DatePart(const StoredFrame& frame) {
    return Say(OSTREL_TEXT("ostrel::core", " Date=%1"), {frame.when});
}

bool OnWeekday(const StoredFrame& single, int day) {
    return single.weekday == day;
}

bool OnDay(const StoredFrame& weekly, int day) {
    return weekly.weekday == day;
}

Message WeekdayPart(const WeekdayNames& names, long long day) {
    return Say(OSTREL_TEXT("ostrel::core", " Day=%1"), {WeekdayName(names, day)});
}

// The report of the frame in the way of a new weekly frame on day.
Conflict WeeklyReport(Database& db, Key userNo, FrameOwner owner, const Blocker& blocker, int day,
                      const WeekdayNames& names) {
    const StoredFrame& f = *blocker.frame;
    const Message who = OwnerPart(db, userNo, f);
    // For an activity the wording depends just on the kind of blocker: a weekly one is told with
    // its weekday, a single-date one with its date.
    if (!IsProject(owner))
        return Conflict{Joined(
            {Say(TimeExists), who, blocker.weekly ? WeekdayPart(names, day) : DatePart(f), TimePart(f)})};
    // For a project, an activity's weekly frame has its own heading, while a project's weekly
    // frame passes false for focusStart, so its notice names no field to go back to.
    if (blocker.weekly)
        return f.ofActivity()
                   ? Conflict{Joined({Say(FrameExists), who, WeekdayPart(names, day), TimePart(f)})}
                   : Conflict{Joined({Say(TimeExists), who, WeekdayPart(names, day), TimePart(f)}), false};
    // A single-date blocker of a project shows both its date and the weekday; for one of an
    // activity an empty message takes the weekday's place.
    return Conflict{Joined({Say(TimeExists), who, DatePart(f),
                            f.ofActivity() ? Message(std::string()) : WeekdayPart(names, day), TimePart(f)})};
}

// The report of the frame in the way of a new single-date frame.
Conflict SingleReport(Database& db, Key userNo, const Blocker& blocker, const WeekdayNames& names) {
    const StoredFrame& f = *blocker.frame;
    // A weekly frame keeps its day as text in `when`, so the number is read from there; for a
    // single-date frame the same field is the date itself.
    return Conflict{
        Joined({Say(TimeExists), OwnerPart(db, userNo, f),
                blocker.weekly ? WeekdayPart(names, LeadingNumber(f.when)) : DatePart(f), TimePart(f)})};
}

Notice ConflictNotice(const Conflict& conflict) {
    return conflict.focusStart ? NoticeFor(TimeframeField::MaskEdBoxstart, conflict.text, PromptIcon::Error)
                               : Tell(conflict.text, PromptIcon::Error);
}

Notice NotStoredNotice(const DbError& error) {
    return Tell(Say("%1\r\n%2",
                    {Say(OSTREL_TEXT("ostrel::core", "The time frame was not stored; nothing was changed.")),
                     MessageOf(error)}),
                PromptIcon::Error);
}

// The owner's number goes into one of two columns and the other gets 0: activity 12 is stored as
// projectno 0, activityno 12. DeleteFrame matches the same pair, so the two must stay alike. The
// table and column names become part of the SQL text and must be fixed names from the code; the
// values are bound. Callers open the transaction first, so that taking the number and inserting
// the row belong together.
Key InsertFrame(Database& db, const char* table, const char* whenColumn, Key userNo, FrameOwner owner,
                const std::string& start, const std::string& end, const std::string& when) {
    const Key number = db.nextKey(table, "timeframeno");
    const Key projectNo = IsProject(owner) ? owner.number : 0;
    const Key activityNo = IsProject(owner) ? 0 : owner.number;
    db.run(std::string("INSERT INTO ") + table +
               " (timeframeno, projectno, activityno, starttime, endtime, " + whenColumn +
               ", userno) VALUES (?, ?, ?, ?, ?, ?, ?)",
           number, projectNo, activityNo, start, end, when, userNo);
    return number;
}

// The masked hour box: blank positions count as 0 and a box shown short of
// its two positions is filled up the same way.
std::string HourBoxText(std::string text) {
    // The mask's blanks become zeros where they stand: "_9" gives "09" and "1_" gives "10".
    std::replace(text.begin(), text.end(), '_', '0');
    std::replace(text.begin(), text.end(), ' ', '0');
    // Zeros are added at the end, not in front, so "1" becomes "10" and an empty box "00". Longer
    // text is not cut; ValidHour refuses it by its size.
    while (text.size() < 2)
        text += '0';
    return text;
}

bool ValidHour(const std::string& hour) {
    // The order matters: ValidHourEntry is asked last, when the text is known to be exactly two
    // digits.
    return hour.size() == 2 &&
           std::all_of(hour.begin(), hour.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           ValidHourEntry(hour);
}

// The days of a weekly entry the engine did not store, and why.
Notice NotStoredOnDays(const std::vector<int>& days, const WeekdayNames& names, const DbError& error) {
    // "Monday", "Monday and Tuesday", "Monday, Tuesday and Friday".
    Message list(days.empty() ? std::string() : WeekdayName(names, days.front()));
    // The list so far becomes %1 of the next join, and the last join alone uses "and". For days 2,
    // 3 and 6 the turn i = 1 gives "Monday, Tuesday" and the turn i = 2 adds " and Friday".
    for (std::size_t i = 1; i < days.size(); ++i)
        list = Say(i + 1 == days.size() ? OSTREL_TEXT("ostrel::core", "%1 and %2") : "%1, %2",
                   {list, WeekdayName(names, days[i])});
    const Message text =
        days.size() == 1
            ? Say(OSTREL_TEXT("ostrel::core", "The time frame for %1 was not stored."), {list})
            : Say(OSTREL_TEXT("ostrel::core", "The time frames for %1 were not stored."), {list});
    return Tell(
        Say("%1%2\r\n%3", {text,
                           error.isTemporary() ? Say(OSTREL_TEXT("ostrel::core", " Please try again."))
                                               : Message(std::string()),
                           MessageOf(error)}),
        PromptIcon::Error);
}

// Checks and stores one weekly frame in its own transaction; a failure of the
// engine is thrown, having stored nothing.
FrameAdd StoreWeeklyDay(Database& db, Key userNo, FrameOwner owner, int day, const std::string& start,
                        const std::string& end, const WeekdayNames& names) {
    // Opened before the frames are read, so that the check and the insert stand in one
    // transaction. A conflict returns before anything is written and without a commit.
    Transaction tx = db.transaction();
    const FrameBook book = ReadFramesInTheWay(db, userNo, owner, day);
    if (const auto blocker = WeeklyBlocker(book, owner, day, FrameSlot(start), FrameSlot(end)))
        return FrameAdd{0, ConflictNotice(WeeklyReport(db, userNo, owner, *blocker, day, names))};
    const Key number =
        InsertFrame(db, "timeframeweek", "day", userNo, owner, start, end, std::to_string(day));
    tx.commit();
    return FrameAdd{number, std::nullopt};
}

std::optional<Notice> FrameTimesNotice(const std::string& start, const std::string& end) {
    // The form is checked before the order, so AmPmNotEarlier compares just well-formed times.
    // Equal start and end times pass.
    if (!IsStoredFrameTime(start) || !IsStoredFrameTime(end))
        return Notice{"A frame's times must be written like \"09 AM\" or \"12 PM\".", PromptIcon::Error};
    if (!AmPmNotEarlier(start, end))
        return Notice{"Invalid Duration.: End Time should be later or equal to Start Time.",
                      PromptIcon::Error};
    return std::nullopt;
}

} // namespace

// Returns the first frame in the way, looking through the weekly frames before the single-date
// ones, each in the order of the book; if several are in the way, the others are not reported.
// `first` and `last` are the slots of the new frame's start and end times. The result points into
// `book`.
std::optional<Blocker> WeeklyBlocker(const FrameBook& book, FrameOwner owner, int day, int first, int last) {
    if (!IsProject(owner)) {
        // An activity has no dates: every frame on that weekday is in the way.
        for (const StoredFrame& f : book.weekly)
            if (OnDay(f, day) && f.overlaps(first, last))
                return Blocker{&f, true};
        for (const StoredFrame& f : book.single)
            if (f.overlaps(first, last) && OnWeekday(f, day))
                return Blocker{&f, false};
        return std::nullopt;
    }

    const std::optional<DateSpan> span = book.spanOf(owner.number);
    for (const StoredFrame& f : book.weekly) {
        if (!OnDay(f, day) || !f.overlaps(first, last))
            continue;
        // An activity's weekly frame has no dates to compare, so sharing the weekday and the hours
        // is enough.
        if (f.ofActivity())
            return Blocker{&f, true};
        const std::optional<DateSpan> other = book.spanOf(f.projectno);
        // Both spans must be known and must meet. Their ends are included, so a project that ends
        // on the day the other starts still counts. Frames of the owner's own project pass through
        // the same test, with the span compared to itself.
        if (span && other && other->overlaps(*span))
            return Blocker{&f, true};
    }
    // Here the single frame's date must lie within the owner's dates, whoever owns that frame.
    // With no span for the owner no single-date frame is reported.
    for (const StoredFrame& f : book.single)
        if (f.overlaps(first, last) && OnWeekday(f, day) && span && span->holds(f.when))
            return Blocker{&f, false};
    return std::nullopt;
}

std::optional<Blocker> SingleBlocker(const FrameBook& book, FrameOwner owner, const std::string& date,
                                     int first, int last) {
    // The weekday comes from the date, so that weekly frames can be compared with it; `date` must
    // be a well-formed stored date, which AddSingleFrame checks before it gets here.
    const int day = WeekdayNumber(date);
    const std::optional<DateSpan> span = IsProject(owner) ? book.spanOf(owner.number) : std::nullopt;
    for (const StoredFrame& f : book.weekly) {
        if (!OnDay(f, day) || !f.overlaps(first, last))
            continue;
        // A project's weekly frame is in the way on every date of its weekday
        // once the two projects' dates meet, whether or not it falls on this one.
        bool inTheWay = !IsProject(owner) || f.ofActivity();
        if (!inTheWay) {
            const std::optional<DateSpan> other = book.spanOf(f.projectno);
            inTheWay = span && other && other->overlaps(*span);
        }
        if (inTheWay)
            return Blocker{&f, true};
    }
    // On the same date the hours alone decide: the owner is not looked at, so a project's frame is
    // in the way of an activity's and the other way round.
    for (const StoredFrame& f : book.single)
        if (f.when == date && f.overlaps(first, last))
            return Blocker{&f, false};
    return std::nullopt;
}

// An activity has no dates and is never outside them. A project whose dates are not in the book
// counts as outside on any date; the first and last day of a known span are inside.
bool OutsideOwnerDates(const FrameBook& book, FrameOwner owner, const std::string& date) {
    if (!IsProject(owner))
        return false;
    const std::optional<DateSpan> span = book.spanOf(owner.number);
    return !span || !span->holds(date);
}

// Makes the same check as StoreWeeklyDay but writes nothing, and answers the English text of the
// report or nullopt. It holds for the moment of the read, which is why storing a frame repeats the
// check in its own transaction.
std::optional<std::string> AddWeeklyDayConflict(Database& db, Key userNo, FrameOwner owner, int day,
                                                const std::string& start, const std::string& end,
                                                const WeekdayNames& names) {
    const FrameBook book = ReadFramesInTheWay(db, userNo, owner, day);
    const auto blocker = WeeklyBlocker(book, owner, day, FrameSlot(start), FrameSlot(end));
    return blocker ? std::optional(WeeklyReport(db, userNo, owner, *blocker, day, names).text.english())
                   : std::nullopt;
}

// The counterpart for one date. It looks for frames in the way and does not ask whether the date
// lies within the project's dates; AddSingleFrame does that separately.
std::optional<std::string> SingleFrameConflict(Database& db, Key userNo, FrameOwner owner,
                                               const std::string& date, const std::string& start,
                                               const std::string& end, const WeekdayNames& names) {
    const FrameBook book = ReadFramesInTheWay(db, userNo, date);
    const auto blocker = SingleBlocker(book, owner, date, FrameSlot(start), FrameSlot(end));
    return blocker ? std::optional(SingleReport(db, userNo, *blocker, names).text.english()) : std::nullopt;
}

// Reports at most one mistake, the first found: start half, end half, start hour, end hour, then
// the order of the times. The filled-up hours are returned in any case, but `start` and `end` stay
// empty unless all checks pass, so callers must look at `notice` before using them.
HourCheck CheckFrameHours(const FrameHours& hours) {
    HourCheck check{HourBoxText(hours.startHour), HourBoxText(hours.endHour), "", "", std::nullopt};
    const auto halfChosen = [](const std::string& half) { return half == "AM" || half == "PM"; };
    if (!halfChosen(hours.startHalf))
        check.notice =
            NoticeFor(TimeframeField::cmbWeeklyStartAMPM, "Please select AM/PM.", PromptIcon::Information);
    else if (!halfChosen(hours.endHalf))
        check.notice =
            NoticeFor(TimeframeField::cmbWeeklyEndAMPM, "Please select AM/PM.", PromptIcon::Information);
    else if (!ValidHour(check.startHour))
        check.notice =
            NoticeFor(TimeframeField::MaskEdBoxstart, "Invalid form.  Please enter hh.", PromptIcon::Error);
    else if (!ValidHour(check.endHour))
        check.notice =
            NoticeFor(TimeframeField::MaskEdBoxend, "Invalid form.  Please enter hh.", PromptIcon::Error);
    if (check.notice)
        return check;

    // Builds the stored form of a time: hour "09" with half "AM" gives "09 AM".
    const std::string start = check.startHour + " " + hours.startHalf;
    const std::string end = check.endHour + " " + hours.endHalf;
    // The half of day decides first; within one half the clock times do (an
    // hour of 00 PM reads as noon, like 12 PM).
    if (!AmPmNotEarlier(start, end)) {
        // "02 PM" to "09 AM" ends up here, while "11 AM" to "01 PM" and "09 AM" to "09 AM" pass.
        check.notice = NoticeFor(TimeframeField::MaskEdBoxstart,
                                 "Invalid Duration.: End Time should be later or equal to Start Time.",
                                 PromptIcon::Error);
        return check;
    }
    check.start = start;
    check.end = end;
    return check;
}

FrameAdd AddWeeklyDay(Database& db, Key userNo, FrameOwner owner, int day, const std::string& start,
                      const std::string& end, const WeekdayNames& names) {
    // The day and the times are checked before the database is touched, so a bad argument is
    // answered even when the database is busy.
    if (day < 1 || day > 7)
        return FrameAdd{0, Notice{"The day of a weekly frame must be 1 (Sunday) to 7.", PromptIcon::Error}};
    if (auto notice = FrameTimesNotice(start, end))
        return FrameAdd{0, notice};
    try {
        // The whole of StoreWeeklyDay is repeated on a retry, with the read of the frames, so a
        // frame stored meanwhile by someone else is seen by the new check.
        return retryWrite(db, [&] { return StoreWeeklyDay(db, userNo, owner, day, start, end, names); });
    } catch (const DbError& error) {
        return FrameAdd{0, NotStoredOnDays({day}, names, error)};
    }
}

FrameAdd AddSingleFrame(Database& db, Key userNo, FrameOwner owner, const std::string& date,
                        const std::string& start, const std::string& end, const WeekdayNames& names) {
    // The form of the date comes first because the weekday and the text comparisons with project
    // dates below depend on it.
    if (!IsStoredDate(date))
        return FrameAdd{
            0, NoticeFor(TimeframeField::MaskEdBox4, "Please select date.", PromptIcon::Information)};
    if (auto notice = FrameTimesNotice(start, end))
        return FrameAdd{0, notice};
    try {
        return retryWrite(db, [&]() -> FrameAdd {
            // As for a weekly day, reading, checking and inserting share one transaction, and a
            // retry goes through all three again.
            Transaction tx = db.transaction();
            const FrameBook book = ReadFramesInTheWay(db, userNo, date);
            // Asked before the search for a blocker, so a date outside the project is told as such
            // even when another frame is also in the way.
            if (OutsideOwnerDates(book, owner, date))
                return FrameAdd{0, NoticeFor(TimeframeField::MaskEdBox4,
                                             "Please enter date within project scope.", PromptIcon::Error)};
            if (const auto blocker = SingleBlocker(book, owner, date, FrameSlot(start), FrameSlot(end)))
                return FrameAdd{0, ConflictNotice(SingleReport(db, userNo, *blocker, names))};
            const Key number = InsertFrame(db, "timeframesingle", "Tdate", userNo, owner, start, end, date);
            tx.commit();
            return FrameAdd{number, std::nullopt};
        });
    } catch (const DbError& error) {
        return FrameAdd{0, NotStoredNotice(error)};
    }
}

FrameValidation ValidateFrame(Database& db, Key userNo, FrameOwner owner, const FrameEntry& entry,
                              const WeekdayNames& names) {
    const HourCheck check = CheckFrameHours(entry.hours);
    FrameValidation result{check.startHour, check.endHour, {}, {}, false};
    // A mistake in the hours ends the work before the database is used, with nothing stored and
    // `refresh` left false.
    if (check.notice) {
        result.notices.push_back(*check.notice);
        return result;
    }

    if (entry.weekly) {
        // The grid is shown anew whatever was stored, also with no day ticked.
        result.refresh = true;
        std::vector<int> ticked;
        // entry.days counts from 0 and the stored days from 1, so days[0] is day 1, Sunday.
        // `ticked` comes out in rising order, and the notices follow that order.
        for (int day = 1; day <= 7; ++day)
            if (entry.days[static_cast<std::size_t>(day - 1)])
                ticked.push_back(day);
        // With no day ticked there is nothing to write, so nothing to fail:
        // the database is not even asked, busy or not.
        if (ticked.empty())
            return result;
        // A conflict on one day leaves the other days to be stored, but a
        // failure of the engine stores none of them and is told once, naming
        // the days; with nothing stored the screen stays ready to try again.
        try {
            // The results are gathered in a variable outside the lambda, so what an abandoned run
            // had put there would otherwise be returned along with the next run's.
            retryWrite(db, [&] {
                // A run met by another machine's write starts again from nothing.
                result.stored.clear();
                result.notices.clear();
                // Encloses the transactions that StoreWeeklyDay opens for the single days, so that
                // the ticked days are kept or dropped together when the engine fails.
                Transaction tx = db.transaction();
                for (const int day : ticked) {
                    // StoreWeeklyDay is called rather than AddWeeklyDay, which would catch the
                    // engine's error and turn it into a notice for one day; here the error must
                    // reach retryWrite and the catch below. The day and the times were already
                    // checked above.
                    const FrameAdd add =
                        StoreWeeklyDay(db, userNo, owner, day, check.start, check.end, names);
                    // A number of 0 means the day was not stored. With Monday, Wednesday and
                    // Friday ticked and Wednesday taken, `stored` gets two numbers and `notices`
                    // one report.
                    if (add.stored)
                        result.stored.push_back(add.stored);
                    if (add.notice)
                        result.notices.push_back(*add.notice);
                }
                // Reached also when some days had a conflict, which is not an error here: the days
                // that were stored are kept.
                tx.commit();
            });
        } catch (const DbError& error) {
            // The numbers gathered so far belong to a run that was not committed, so they must not
            // be handed back as stored frames. The one notice replaces any conflict reports from
            // that run.
            result.stored.clear();
            result.notices = {NotStoredOnDays(ticked, names, error)};
            result.refresh = false;
        }
        return result;
    }

    // No retry is needed around this call: AddSingleFrame has its own transaction and retry, and
    // turns an engine error into a notice.
    const FrameAdd add = AddSingleFrame(db, userNo, owner, entry.date, check.start, check.end, names);
    if (add.notice)
        result.notices.push_back(*add.notice);
    // Unlike a weekly entry, a single-date one asks for the grid anew just when a frame was
    // stored.
    if (add.stored) {
        result.stored.push_back(add.stored);
        result.refresh = true;
    }
    return result;
}

Notice NothingToDeleteNotice() {
    return Notice{"White or gray time frames cannot be deleted.\r\n"
                  "Please read help file (CTRL-F1) for more details.",
                  PromptIcon::Error};
}

Notice DeleteFrameQuestion() {
    return Notice{"               Are you sure ?", PromptIcon::None, "Kelvane"};
}

// Answers nullopt when the frame was deleted and a notice otherwise. `weekly` picks the table and
// must fit the frame shown, because the number alone does not tell which table it belongs to.
std::optional<Notice> DeleteFrame(Database& db, Key userNo, bool weekly, Key frameNo, FrameOwner owner) {
    try {
        // Frames are never changed in place, and their numbers never given
        // again: the frame is the one shown while it is there with its owner.
        const Key projectNo = IsProject(owner) ? owner.number : 0;
        const Key activityNo = IsProject(owner) ? 0 : owner.number;
        // No row deleted means that no frame with this number, user and owner is there any more,
        // which is told as a change made elsewhere and not as a failure of the engine.
        if (db.run(weekly
                       ? "DELETE FROM timeframeweek WHERE timeframeno = ? AND userno = ? AND projectno = ? "
                         "AND activityno = ?"
                       : "DELETE FROM timeframesingle WHERE timeframeno = ? AND userno = ? AND projectno = ? "
                         "AND activityno = ?",
                   frameNo, userNo, projectNo, activityNo) == 0)
            return ChangedElsewhere();
        return std::nullopt;
    } catch (const DbError& error) {
        return Tell(Say("%1\r\n%2", {Say(OSTREL_TEXT("ostrel::core",
                                                     "The time frame was not deleted; nothing was changed.")),
                                     MessageOf(error)}),
                    PromptIcon::Error);
    }
}

} // namespace ostrel
