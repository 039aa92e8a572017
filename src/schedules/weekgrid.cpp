// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/weekgrid.hpp"

#include "store/timetext.hpp"
#include "timeframes/framereader.hpp"
#include "timeframes/weekinput.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace ostrel {

namespace {

// Turns a user's stored time frames into hour cells with legends, and works out which week a
// choice on the screen means. PaintWeek reads all rows in one batch, then walks each weekday
// column hour by hour with at most one frame open; the owner of that frame decides the colour and
// the legend entry. ChooseWeek yields either the dates of a week, in the form PaintWeek takes, or
// a notice. HourLabel and PaintedColour turn an hour and a stored colour into what is shown.
struct Frame {
    Key projectno = 0;
    Key activityno = 0;
    int start = 0; // minutes since midnight
    int end = 0;
    int day = 0;      // weekday number of a weekly frame
    std::string date; // date of a single-date frame
};

// The dates stay text. PaintWeek compares them with a column's date as strings, which is date
// order only while both are written as yyyy/mm/dd with leading zeros.
struct Project {
    std::string name, startdate, enddate;
};

// An owner: a project number, or an activity number when projectno is 0.
using Owner = std::pair<Key, Key>;

// The project wins when both numbers are set: projectno 7 with activityno 3 gives {7, 0}. The
// zeroed half makes all frames of one owner share one key.
Owner OwnerOf(const Frame& frame) {
    return frame.projectno != 0 ? Owner{frame.projectno, 0} : Owner{0, frame.activityno};
}

// Weekly and single-date frames get the same shape; the column loop in PaintWeek decides whether
// day or date counts. The values are given by position, so their order must follow the fields of
// Frame.
std::vector<Frame> Frames(const std::vector<StoredFrame>& stored) {
    std::vector<Frame> frames;
    frames.reserve(stored.size());
    for (const StoredFrame& f : stored)
        frames.push_back(Frame{f.projectno, f.activityno, f.startMinutes, f.endMinutes, f.weekday, f.when});
    return frames;
}

} // namespace

std::string HourLabel(int hour) {
    if (hour < 12)
        return std::to_string(hour) + ":00 AM";
    // Noon keeps its 12, since 12 - 12 would print 0; hour 15 gives "3:00 PM".
    return std::to_string(hour == 12 ? 12 : hour - 12) + ":00 PM";
}

long PaintedColour(const std::string& stored) {
    const auto first = stored.find_first_not_of(' ');
    if (first == std::string::npos)
        return WhiteColour;
    // Only blanks at the ends are dropped; one between digits fails the digit test below.
    const auto last = stored.find_last_not_of(' ');
    const std::string digits = stored.substr(first, last - first + 1);
    // Nine digits at most keep std::stol from overflowing even a 32-bit long (999999999 is below
    // 2147483647). A sign is no digit, so negative numbers end up white too.
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return WhiteColour;
    const long value = std::stol(digits);
    if (value > WhiteColour)
        return WhiteColour;
    return value == 0 ? 1 : value;
}

// Only the first seven of the eight dates are read. Each goes to the column of its own weekday,
// not of its position, so a short week leaves the missing days' columns empty.
WeekGrid PaintWeek(Database& db, Key userNo, const std::array<std::string, 8>& weekDates) {
    WeekGrid grid;
    std::string firstDate, lastDate;
    for (int place = 0; place < 7; ++place) {
        const std::string& date = weekDates[place];
        const int weekday = WeekdayNumber(date);
        if (weekday == 0)
            continue;
        // Weekday numbers run from 1, columns from 0: a Sunday (1) goes to column 0.
        grid.dates[weekday - 1] = date;
        // The first date needs the empty test because an empty string sorts before every date; for
        // the last date that same order makes the test needless.
        if (firstDate.empty() || date < firstDate)
            firstDate = date;
        if (date > lastDate)
            lastDate = date;
    }
    // Without a single dated column there is nothing to paint, and the database is not asked.
    if (firstDate.empty())
        return grid;

    // One request for all four: none needs the others' rows.
    Statement projectRows = db.prepare(
        "SELECT projectno, projectname, startdate, enddate FROM projects WHERE userno = ?", userNo);
    Statement activityRows =
        db.prepare("SELECT activityno, activityname FROM activity WHERE userno = ?", userNo);
    Statement colourRows =
        db.prepare("SELECT projectno, activityno, colors FROM colorinfo WHERE userno = ?", userNo);
    FrameStatements frames(db, userNo, FrameSelection::Dated(firstDate, lastDate));
    db.runTogether(
        {&projectRows, &activityRows, &colourRows, frames.statements()[0], frames.statements()[1]});
    std::map<Key, Project> projects;
    while (projectRows.step())
        projects.emplace(projectRows.getInt(0),
                         Project{projectRows.getText(1), projectRows.getText(2), projectRows.getText(3)});
    std::map<Key, std::string> activities;
    while (activityRows.step())
        activities.emplace(activityRows.getInt(0), activityRows.getText(1));
    // StoreColour sets all of an owner's colour rows at once, so whichever
    // comes first gives its colour.
    std::map<Owner, std::string> colours;
    while (colourRows.step()) {
        const Key projectno = colourRows.getInt(0);
        const Key activityno = colourRows.getInt(1);
        // The same rule as in OwnerOf. If the two differed, a frame would look for its colour
        // under a key that was never filled.
        const Owner owner = projectno != 0 ? Owner{projectno, 0} : Owner{0, activityno};
        colours.emplace(owner, colourRows.getText(2));
    }
    const UserFrames stored = frames.read();
    const std::vector<Frame> weekly = Frames(stored.weekly);
    const std::vector<Frame> single = Frames(stored.single);

    // The vector keeps the order of first appearance, which the set alone would lose by sorting on
    // the numbers; the set only keeps an owner from being listed twice.
    std::vector<Owner> listed;
    std::set<Owner> seen;
    for (int column = 0; column < 7; ++column) {
        const std::string& date = grid.dates[column];
        if (date.empty())
            continue;
        const int weekday = column + 1;
        // Both ends of a project's range count. A weekly frame whose project was not read, or that
        // has neither number, applies to no day.
        auto weeklyApplies = [&](const Frame& f) {
            if (f.day != weekday)
                return false;
            if (f.projectno != 0) {
                const auto project = projects.find(f.projectno);
                return project != projects.end() && project->second.startdate <= date &&
                       project->second.enddate >= date;
            }
            return f.activityno != 0;
        };
        // The column's own frames, found once, in the order they are looked at.
        std::vector<const Frame*> candidates;
        // Weekly frames go in first and startingAt returns the first match, which is what lets
        // them win over a single-date frame with the same start.
        for (const Frame& f : weekly)
            if (weeklyApplies(f))
                candidates.push_back(&f);
        for (const Frame& f : single)
            if (f.date == date)
                candidates.push_back(&f);
        auto startingAt = [&](int minutes) -> const Frame* {
            for (const Frame* f : candidates)
                if (f->start == minutes)
                    return f;
            return nullptr;
        };

        // A frame stays open from its start row through the row of its end;
        // nothing runs on into the next day.
        const Frame* open = nullptr;
        std::optional<std::string> colour;
        // A frame from 540 to 660 opens at hour 9, paints rows 9, 10 and 11 and closes after row
        // 11. While it is open no other is looked for, so one that starts at 600 or 660 is passed
        // over.
        for (int hour = 0; hour < WeekHours; ++hour) {
            const int minutes = hour * 60;
            if (!open) {
                open = startingAt(minutes);
                if (open) {
                    const Owner owner = OwnerOf(*open);
                    const auto found = colours.find(owner);
                    // A frame without a colour still becomes the open one: its cells stay white
                    // and no other frame can start in them.
                    colour = found == colours.end() ? std::nullopt : std::optional(found->second);
                    // Only owners with a colour get into the list; the legend loop relies on this
                    // when it calls colours.at, which throws for an unknown key.
                    if (colour && seen.insert(owner).second)
                        listed.push_back(owner);
                }
            }
            if (!open)
                continue;
            grid.cells[hour][column] = colour;
            // Tested after painting, so the end row is filled too and a frame whose end equals its
            // start covers one cell.
            if (open->end == minutes)
                open = nullptr;
        }
    }

    for (const Owner& owner : listed) {
        const std::string& colour = colours.at(owner);
        if (owner.first != 0) {
            const auto project = projects.find(owner.first);
            // An owner whose name was not read is left out of the legend, though its cells keep
            // their colour.
            if (project != projects.end())
                grid.projects.push_back(LegendEntry{owner.first, 0, project->second.name, colour});
        } else {
            const auto activity = activities.find(owner.second);
            if (activity != activities.end())
                grid.activities.push_back(LegendEntry{0, owner.second, activity->second, colour});
        }
    }
    return grid;
}

WeekChoice ChooseWeek(const WeekChoiceInput& input, bool forPrint) {
    WeekChoice choice;
    if (input.mode == WeekChoiceMode::ByDate) {
        const int week = weekfind(input.date);
        const std::string year = input.date.substr(0, 4);
        choice.txtyear = year;
        // Printing empties txtweek and gives txtweekno and yearBox no value, so those two boxes
        // stay as they were; OK shows the week and empties both.
        if (forPrint) {
            choice.txtweek = "";
        } else {
            choice.txtweek = std::to_string(week);
            choice.txtweekno = "";
            choice.yearBox = "";
        }
        choice.dates = wcal(year, week);
        choice.year = year;
        choice.week = week;
        return choice;
    }

    // Emptied before the check, so a refused number leaves these boxes blank when printing as
    // well.
    if (forPrint) {
        choice.txtweek = "";
        choice.txtyear = "";
    }
    const WeekSelection checked =
        CheckWeekNumber(input.weekText, input.yearText, input.currentYear, ScheduleField::MaskEdBox2);
    if (!input.weekText.empty()) {
        choice.txtweekno = checked.weekText;
        if (!forPrint)
            choice.txtweek = checked.weekText;
    }
    // A refused input returns without dates, year or week, but the box texts set above still hold.
    if (checked.notice) {
        choice.notice = checked.notice;
        return choice;
    }
    if (!forPrint)
        choice.txtyear = checked.year;
    choice.dates = checked.dates;
    choice.year = checked.year;
    // Taken from the checked text, not from the typed one, so that the number belongs to the same
    // result as the dates.
    choice.week = static_cast<int>(LeadingNumber(checked.weekText));
    return choice;
}

} // namespace ostrel
