// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/reminders.hpp"

#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"

#include <algorithm>
#include <cctype>

namespace ostrel {

namespace {

// Checks, stores, lists, reads back and deletes reminders of five kinds, each kept in a table of
// its own. AddReminder runs its checks from date to length, stops at the first that fails with a
// notice for the screen, and writes only when they have passed. ReminderList makes one line of
// text per stored reminder, while ReadReminder takes a single one apart into the values the fields
// show. DeleteReminder reads the reminder again the same way and deletes it only if it still
// equals what was shown. Both writes run in a transaction inside retryWrite, so their bodies have
// to bear being run more than once.
const char* const TimeMessage = "Invalid form.  Please enter hh :mm.";

// Takes off spaces only, not tabs or line breaks; a text of nothing but spaces becomes empty.
std::string trimLeft(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(const std::string& text) {
    std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// An empty text counts as blank too. The character is taken as unsigned because isspace is
// undefined for the negative values that bytes of UTF-8 text can have as plain char.
bool blankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// "hh:mm" with digits only, as the mask lets through.
bool timeShape(const std::string& text) {
    // The length is tested first, so the fixed positions read below are within the text.
    if (text.size() != 5 || text[2] != ':')
        return false;
    for (std::size_t i : {0u, 1u, 3u, 4u})
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0)
            return false;
    return true;
}

// Characters, not bytes: the locale's weekday names may be written in UTF-8.
std::size_t characterCount(const std::string& text) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, and those are left
    // out. An "é", stored as C3 A9, counts as one.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Gives an empty text for anything that is no real date, which the screen takes as no date.
std::string realDate(const std::string& stored) {
    return IsStoredDate(stored) ? stored : std::string();
}

// A stored "1" gives names[0] and "7" gives names[6]. The length test keeps a longer text that
// merely begins with a digit from being taken for a day number; such a text, like a name stored in
// words, is listed as it stands.
std::string weekdayName(const std::string& weekday, const WeekdayNames& names) {
    const std::string trimmed = trimLeft(weekday);
    const long long number = LeadingNumber(trimmed);
    if (number >= 1 && number <= 7 && trimmed.size() == 1)
        return names[static_cast<std::size_t>(number - 1)];
    return trimmed;
}

// 7 becomes "07" and 12 stays "12".
std::string twoDigits(long long number) {
    std::string text = std::to_string(number);
    return text.size() < 2 ? "0" + text : text;
}

// Writes one row and opens no transaction: the caller holds one, so that the key it fetched and
// the row belong together. The weekday is used by the weekly kind only, and is empty for the
// others.
void insertRow(Database& db, ReminderKind kind, Key number, const std::string& reminder,
               const std::string& notes, const ReminderEntry& entry, const std::string& weekday,
               const std::string& time, Key userNo) {
    switch (kind) {
    case ReminderKind::Single:
        db.run("INSERT INTO remindersingle (reminderno, reminder, notes, rdate, rtime, userno) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               number, reminder, notes, entry.date, time, userNo);
        break;
    case ReminderKind::Daily:
        db.run("INSERT INTO reminderDaily (reminderno, reminder, notes, startdate, enddate, rtime, userno) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               number, reminder, notes, entry.date, entry.endDate, time, userNo);
        break;
    case ReminderKind::Weekly:
        db.run("INSERT INTO reminderweek (reminderno, reminder, notes, rweekday, rtime, userno) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               number, reminder, notes, weekday, time, userNo);
        break;
    case ReminderKind::Monthly:
        db.run("INSERT INTO remindermonth (reminderno, reminder, notes, rday, rtime, userno) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               number, reminder, notes, entry.monthDay, time, userNo);
        break;
    case ReminderKind::Annual: {
        // Only the month and the day of the chosen date are kept.
        const std::string month = entry.date.size() >= 10 ? entry.date.substr(5, 2) : std::string();
        // From "2024-03-09" the month is kept as the text "03" and the day as the number 9. The
        // length tests keep substr from throwing on a short date.
        const long long day = entry.date.size() >= 10 ? LeadingNumber(entry.date.substr(8, 2)) : 0;
        db.run("INSERT INTO reminderannual (reminderno, reminder, notes, rmonth, rday, rtime, userno) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               number, reminder, notes, month, static_cast<std::int64_t>(day), time, userNo);
        break;
    }
    }
}

} // namespace

// The name is joined into SQL text, since a table name cannot be bound as a parameter. It must
// therefore stay one of these fixed words and never come from input.
const char* ReminderTable(ReminderKind kind) {
    switch (kind) {
    case ReminderKind::Single:
        return "remindersingle";
    case ReminderKind::Daily:
        return "reminderDaily";
    case ReminderKind::Weekly:
        return "reminderweek";
    case ReminderKind::Monthly:
        return "remindermonth";
    case ReminderKind::Annual:
        return "reminderannual";
    }
    return "remindersingle";
}

char ReminderKindCode(ReminderKind kind) {
    switch (kind) {
    case ReminderKind::Single:
        return 'S';
    case ReminderKind::Daily:
        return 'D';
    case ReminderKind::Weekly:
        return 'W';
    case ReminderKind::Monthly:
        return 'M';
    case ReminderKind::Annual:
        return 'A';
    }
    // Reached only by a value outside the five kinds, which is treated as a single reminder, as in
    // ReminderTable.
    return 'S';
}

Notice InvalidDateNotice() {
    return Notice{"Invalid Date.  End Date should be later or equal to Start Date.", PromptIcon::Critical};
}

// Both end days count: 1 March to 1 March gives "1", and 1 March to 10 March gives "10". An end
// before the start gives zero or a negative number, and a date that cannot be parsed gives an
// empty text.
std::string DaysText(const std::string& startDate, const std::string& endDate) {
    const std::optional<CivilDate> start = ParseDate(startDate);
    const std::optional<CivilDate> end = ParseDate(endDate);
    if (!start || !end)
        return {};
    return std::to_string(DaysFromCivil(*end) - DaysFromCivil(*start) + 1);
}

AddReminderResult AddReminder(Database& db, Key userNo, const ReminderEntry& entry) {
    AddReminderResult result;
    // The box is handed back from the start, so that a refusal by an early check leaves the user's
    // typing as it was.
    result.timeBox = entry.timeBox;

    // The date pickers always give a real date; any other caller is held to the same.
    const bool dated = entry.kind == ReminderKind::Single || entry.kind == ReminderKind::Daily ||
                       entry.kind == ReminderKind::Annual;
    if (dated && !IsStoredDate(entry.date)) {
        result.notice = DateNotice(entry.date);
        return result;
    }
    if (entry.kind == ReminderKind::Daily && !IsStoredDate(entry.endDate)) {
        result.notice = DateNotice(entry.endDate);
        return result;
    }
    // Stored dates put the year first and pad month and day, so comparing them as text compares
    // them as dates. Equal dates pass: a daily reminder may last one day.
    if (entry.kind == ReminderKind::Daily && entry.date > entry.endDate) {
        result.notice = InvalidDateNotice();
        return result;
    }
    // Cleaned before it is tested, so that the blank and length checks judge the text that will be
    // stored.
    const std::string reminder = CleanText(entry.reminder);
    // A text of blanks or quotes only would leave a reminder that says nothing.
    if (blankText(reminder)) {
        result.notice =
            NoticeFor(ReminderField::txtreminder, "Please enter Reminder.", PromptIcon::Information);
        return result;
    }
    if (entry.ampm != "AM" && entry.ampm != "PM") {
        result.notice =
            NoticeFor(ReminderField::cmbReminderAMPM, "Please select AM/PM.", PromptIcon::Information);
        return result;
    }
    // An untouched mask, "__:__", must be caught before the blanks are filled below, or it would
    // turn into "00:00" and be judged as a time someone typed. An empty text counts as blank here
    // as well.
    const bool blankBox = std::all_of(entry.timeBox.begin(), entry.timeBox.end(),
                                      [](char c) { return c == '_' || c == ':' || c == ' '; });
    if (blankBox) {
        result.notice = NoticeFor(ReminderField::MaskEdBox3, TimeMessage, PromptIcon::Information);
        return result;
    }
    std::string time = entry.timeBox;
    // Places left open in the mask become zeros: "_9:3_" turns into "09:30".
    std::replace(time.begin(), time.end(), '_', '0');
    std::replace(time.begin(), time.end(), ' ', '0');
    // The filled time goes back to the caller even if the next check refuses it, so the user sees
    // what was judged.
    result.timeBox = time;
    if (!timeShape(time) || !ValidTimeEntry(time)) {
        result.notice = NoticeFor(ReminderField::MaskEdBox3, TimeMessage, PromptIcon::Critical);
        return result;
    }
    // Stored as "09:30 PM". ReadReminder relies on this form, taking the first five characters and
    // the last two.
    const std::string timeText = time + " " + entry.ampm;
    if (entry.kind == ReminderKind::Monthly && (entry.monthDay < 1 || entry.monthDay > 30)) {
        result.notice =
            NoticeFor(ReminderField::cmbMonthly, "Please select the month day.", PromptIcon::Information);
        return result;
    }

    const std::string notes = CleanText(entry.notes);
    // The reminder's notice is given the field to return to; the one for the notes below is passed
    // on as it comes.
    if (auto tooLong = LengthNotice(reminder, NoteLimit, OSTREL_TEXT("ostrel::core", "The reminder"))) {
        tooLong->focus = static_cast<int>(ReminderField::txtreminder);
        result.notice = tooLong;
        return result;
    }
    if (auto tooLong = LengthNotice(notes, NoteLimit, OSTREL_TEXT("ostrel::core", "The notes"))) {
        result.notice = tooLong;
        return result;
    }
    const char* table = ReminderTable(entry.kind);
    return retryWrite(db, [&] {
        // Each run counts in its own copy. Counting in result would add the rows of a failed
        // attempt to those of the next.
        AddReminderResult added = result;
        Transaction tx = db.transaction();
        if (entry.kind == ReminderKind::Weekly) {
            // Every chosen day becomes a reminder of its own, numbered from 1 for the first box to
            // 7 for the last, so one day can later be deleted without the others. With no day
            // chosen no row is written.
            for (int day = 0; day < 7; ++day) {
                if (!entry.weekdays[static_cast<std::size_t>(day)])
                    continue;
                // The key is fetched anew for each row, after the row before it is in the table,
                // so two days do not get the same one.
                insertRow(db, entry.kind, db.nextKey(table, "reminderno"), reminder, notes, entry,
                          std::to_string(day + 1), timeText, userNo);
                ++added.stored;
            }
        } else {
            insertRow(db, entry.kind, db.nextKey(table, "reminderno"), reminder, notes, entry, std::string(),
                      timeText, userNo);
            added.stored = 1;
        }
        // One commit for all rows: the chosen days are stored together or not at all.
        tx.commit();
        return added;
    });
}

// Each row pairs the reminder's key with a line of text, a leading space and then columns parted
// by tabs. The key is what finds the reminder again, as the text need not be unique.
std::vector<ReminderRow> ReminderList(Database& db, Key userNo, ReminderKind kind,
                                      const WeekdayNames& names) {
    std::vector<ReminderRow> list;
    // Uses the same limit as ReadReminder, so the list and the field show the reminder's text
    // alike.
    auto reminder = [](const Statement& rows, int column) {
        return FieldText(rows.getText(column), ReminderChars);
    };
    switch (kind) {
    case ReminderKind::Single: {
        // The key ends the ordering here and in the other kinds, so rows that are otherwise equal
        // keep the same order at each reading.
        Statement rows = db.prepare("SELECT reminderno, rdate, rtime, reminder FROM remindersingle "
                                    "WHERE userno = ? ORDER BY rdate, reminderno",
                                    userNo);
        while (rows.step())
            list.push_back(
                {rows.getInt(0), " " + rows.getText(1) + "\t" + rows.getText(2) + "\t" + reminder(rows, 3)});
        break;
    }
    case ReminderKind::Daily: {
        Statement rows =
            db.prepare("SELECT reminderno, startdate, enddate, rtime, reminder FROM reminderDaily "
                       "WHERE userno = ? ORDER BY startdate, rtime, reminderno",
                       userNo);
        while (rows.step())
            list.push_back({rows.getInt(0), " " + rows.getText(1) + "\t" + rows.getText(2) + "\t" +
                                                rows.getText(3) + "\t" + reminder(rows, 4)});
        break;
    }
    case ReminderKind::Weekly: {
        Statement rows = db.prepare("SELECT reminderno, rweekday, rtime, reminder FROM reminderweek "
                                    "WHERE userno = ? ORDER BY TRIM(rweekday), reminderno",
                                    userNo);
        while (rows.step()) {
            // Six characters, as in "Sunday", take two tabs; seven, as in "Tuesday", take one.
            const std::string name = weekdayName(rows.getText(1), names);
            // Short names take two tabs so that the times line up.
            const std::string gap = characterCount(name) > 6 ? "\t" : "\t\t";
            list.push_back({rows.getInt(0), " " + name + gap + rows.getText(2) + "\t" + reminder(rows, 3)});
        }
        break;
    }
    case ReminderKind::Monthly: {
        Statement rows = db.prepare("SELECT reminderno, rday, rtime, reminder FROM remindermonth "
                                    "WHERE userno = ? ORDER BY rday, reminderno",
                                    userNo);
        while (rows.step())
            list.push_back({rows.getInt(0), " " + trimLeft(rows.getText(1)) + "\t\t" + rows.getText(2) +
                                                "\t" + reminder(rows, 3)});
        break;
    }
    case ReminderKind::Annual: {
        // The month is text, yet sorts by the calendar because insertRow stores it with two
        // digits: "03" comes before "10".
        Statement rows = db.prepare("SELECT reminderno, rmonth, rday, rtime, reminder FROM reminderannual "
                                    "WHERE userno = ? ORDER BY TRIM(rmonth), rday, reminderno",
                                    userNo);
        while (rows.step())
            list.push_back({rows.getInt(0), " " + trimLeft(rows.getText(1)) + " " +
                                                trimLeft(rows.getText(2)) + "\t\t" + rows.getText(3) + "\t" +
                                                reminder(rows, 4)});
        break;
    }
    }
    return list;
}

// Gives nothing if the key is unknown or belongs to another user. DeleteReminder compares two
// results of this method, so whatever is changed in how a value is read applies to both sides.
// Only the annual kind uses today.
std::optional<ReminderShown> ReadReminder(Database& db, Key userNo, ReminderKind kind, Key reminderNo,
                                          const std::string& today) {
    const std::string table = ReminderTable(kind);
    // The tables have different columns, so the whole row is fetched and each value is read by its
    // column name.
    Statement row =
        db.prepare("SELECT * FROM " + table + " WHERE reminderno = ? AND userno = ?", reminderNo, userNo);
    if (!row.step())
        return std::nullopt;

    ReminderShown shown;
    shown.reminderno = row.getInt("reminderno");
    shown.reminder = FieldText(row.getText("reminder"), ReminderChars);
    shown.notes = FieldText(row.getText("notes"), NotesChars);
    const std::string time = row.getText("rtime");
    shown.timeBox = trimLeft(time).substr(0, 5);
    const std::string right = trimRight(time);
    // A text shorter than two characters is taken whole, since size() - 2 would wrap around to a
    // huge position.
    shown.ampm = right.size() >= 2 ? right.substr(right.size() - 2) : right;

    switch (kind) {
    // A stored date that is no real date (31 February) is never due and is
    // shown as no date, so the date picker is not handed nonsense.
    case ReminderKind::Single:
        shown.date = realDate(row.getText("rdate"));
        break;
    case ReminderKind::Daily:
        shown.date = realDate(row.getText("startdate"));
        shown.endDate = realDate(row.getText("enddate"));
        break;
    case ReminderKind::Weekly:
        shown.weekday = trimLeft(row.getText("rweekday"));
        break;
    case ReminderKind::Monthly:
        shown.monthDay = static_cast<int>(LeadingNumber(row.getText("rday")));
        break;
    case ReminderKind::Annual: {
        // An annual reminder has no year of its own; it is shown in the year of today.
        const int year = static_cast<int>(LeadingNumber(today.substr(0, 4)));
        const int month = static_cast<int>(LeadingNumber(row.getText("rmonth")));
        int day = static_cast<int>(LeadingNumber(row.getText("rday")));
        // Only 29 February is moved (to the 28th in a year without it); a day
        // no year has, like 31 February, is no date.
        if (month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(2000, month)) {
            // For 29 February with today in 2025, the test against the leap year 2000 lets 29
            // pass, and the smaller of 29 and 28 makes it 2025-02-28.
            day = std::min(day, DaysInMonth(year, month));
            shown.date = FormatDate(CivilDate{year, month, day});
        }
        break;
    }
    }
    return shown;
}

// Key 0 stands for no choice in the list.
std::optional<Notice> DeleteCheck(Key selectedReminderNo) {
    if (selectedReminderNo == 0)
        return Notice{"Please select the Reminder from the list.", PromptIcon::Information};
    return std::nullopt;
}

// Returns nothing on success and also for a weekly reminder without a weekday, where no row is
// touched. For an annual reminder today must lie in the same year as when shown was read: the year
// is part of the date compared, so another year would look like a change.
std::optional<Notice> DeleteReminder(Database& db, Key userNo, ReminderKind kind, const ReminderShown& shown,
                                     const std::string& weekday, const std::string& today) {
    const std::string table = ReminderTable(kind);
    if (kind == ReminderKind::Weekly && weekday.empty())
        return std::nullopt;
    return retryWrite(db, [&]() -> std::optional<Notice> {
        Transaction tx = db.transaction();
        // Read inside the transaction that deletes, so the comparison and the deletion see the
        // same row. A reminder that is gone or differs in any compared value is left alone, and
        // the user is told.
        const std::optional<ReminderShown> stored = ReadReminder(db, userNo, kind, shown.reminderno, today);
        if (!stored || *stored != shown)
            return ChangedElsewhere();
        // The weekday has to match as well as the key; both sides are trimmed because the column
        // may hold it with spaces.
        if (kind == ReminderKind::Weekly)
            db.run("DELETE FROM reminderweek WHERE reminderno = ? AND userno = ? AND TRIM(rweekday) = ?",
                   shown.reminderno, userNo, trimLeft(weekday));
        else
            db.run("DELETE FROM " + table + " WHERE reminderno = ? AND userno = ?", shown.reminderno, userNo);
        tx.commit();
        return std::nullopt;
    });
}

// Splits the present time into the two parts the screen enters separately. Hour and minute are
// padded first, so five past two in the afternoon goes in as "14:05" and comes out as "02:05" and
// "PM".
TimeEntry TimeEntryFor(const ClockTime& now) {
    const std::string twelve = To12Hour(twoDigits(now.hour) + ":" + twoDigits(now.minute));
    return TimeEntry{twelve.substr(0, 5), twelve.substr(twelve.size() - 2)};
}

} // namespace ostrel
