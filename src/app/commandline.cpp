// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.hpp"

#include "app/copycommand.hpp"
#include "shell/qtlanguage.hpp"
#include "shell/qtseams.hpp"
#include "shell/qttext.hpp"
#include "store/engineversions.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <map>

namespace ostrel {

namespace {

// The switches QGuiApplication and QApplication take out of the command line themselves.
const char* const QtSwitchesWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "geometry",
                                           "title",
                                           "icon",
                                           "session",
                                           "display",
                                           "name",
                                           "style",
                                           "stylesheet"};
// These are registered without a value name, so the word after one counts as a positional
// argument: "-sync plan" leaves "plan" over, and the command line is refused.
const char* const QtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

} // namespace

// The checks run in a fixed order: unreadable line, help, version, copy, stray words. The first
// that matches decides, so "--help --copy-to X" answers with the help and copies nothing. When
// none matches, the action keeps its default, OpenWindows.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    // Qt's switches are words after one dash, so "-platform" must not read as "-p -l -a ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption copyTo(QStringLiteral("copy-to"), QString(), QStringLiteral("CONNECTION"));
    const QCommandLineOption copyFrom(QStringLiteral("copy-from"), QString(), QStringLiteral("CONNECTION"));
    // The options carry no descriptions because the parser's own help is not used. UsageText is
    // written by hand, so a new switch has to be entered there as well.
    parser.addOptions({help, version, copyTo, copyFrom});
    for (const char* name : QtSwitchesWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    // Registering Qt's switches only keeps parse() from failing on them as unknown. Nothing below
    // reads them or their values; the application object takes them from argv itself.
    for (const char* name : QtSwitches)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // QCommandLineParser takes the first entry for the program's name and skips it. Without this
    // word the first real argument would be lost.
    QStringList list{QStringLiteral("ostrel")};
    for (const std::string& argument : arguments)
        list << qs(argument);

    CommandLine result;
    // parse() returns false on an error, where process() would print a message and end the program
    // itself.
    if (!parser.parse(list)) {
        // A copy command line the parser cannot read is the copy's to refuse, with its own usage
        // and status, as it always was.
        if (IsCopyCommand(arguments)) {
            result.action = CommandLine::Action::Copy;
            result.copyArguments = arguments;
            return result;
        }
        result.action = CommandLine::Action::Refuse;
        result.error = toStd(parser.errorText());
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    if (parser.isSet(copyTo) || parser.isSet(copyFrom)) {
        // Every copy switch in the order given, each with its value, then the rest: the copy checks
        // that exactly one switch with its arguments is there.
        result.action = CommandLine::Action::Copy;
        // optionNames() repeats a name for each time it was given, while values() returns all
        // values of that name together. The counter, which starts at 0 for a new name, pairs them
        // up again: "--copy-to A --copy-from B --copy-to C" comes out in just that order.
        std::map<QString, qsizetype> used;
        for (const QString& name : parser.optionNames()) {
            if (name != copyTo.names().constFirst() && name != copyFrom.names().constFirst())
                continue;
            // The parser reports names without dashes, and RunCopyCommand compares with them.
            // "--copy-to=X" also becomes the two entries "--copy-to" and "X" here.
            result.copyArguments.push_back("--" + toStd(name));
            result.copyArguments.push_back(toStd(parser.values(name).at(used[name]++)));
        }
        // Positional words go last wherever they stood, so "FILE --copy-from CONN" gives the same
        // three entries as "--copy-from CONN FILE".
        for (const QString& rest : parser.positionalArguments())
            result.copyArguments.push_back(toStd(rest));
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Refuse;
        result.error = FillIn(QCoreApplication::translate("ostrel::commandline", "Unexpected argument '%1'."),
                              {toStd(parser.positionalArguments().constFirst())});
    }
    return result;
}

// Qt finds a translation by its source text, so any change to this wording, even to its spacing,
// loses the existing translations until they are updated too.
std::string UsageText() {
    return toStd(QCoreApplication::translate(
        "ostrel::commandline",
        "Usage: ostrel [SWITCH]\n"
        "Plan projects, time frames and reminders. Without a switch Ostrel opens its windows.\n"
        "\n"
        "  -h, --help                       show this help and end\n"
        "  -v, --version                    show the versions of Ostrel and of its database\n"
        "                                   libraries and end\n"
        "      --copy-to CONNECTION         copy the plan of the data folder into an empty\n"
        "                                   database on a PostgreSQL server\n"
        "      --copy-from CONNECTION FILE  copy the plan on a server into the new database\n"
        "                                   file FILE\n"
        "\n"
        "Qt's own switches (-platform, -style, -session, ...) are taken as Qt documents them.\n"
        "Exit status: 0 when done, 1 when a copy or the start failed, 2 for a wrong command line.\n"
        "See ostrel(1) for the files Ostrel uses and its settings.\n"));
}

int AnswerWithoutWindows(int argc, char** argv, std::ostream& out, std::ostream& err) {
    QCoreApplication core(argc, argv);
    // The language object is declared after the application object and so is destroyed before it.
    // Both last until the return, while the texts are being written.
    const LanguageSetup language{std::string()};
    // Read again now that the texts, Qt's own too, are in the language.
    const CommandLine command = ParseCommandLine({argv + 1, argv + argc});
    switch (command.action) {
    case CommandLine::Action::Help:
        out << UsageText();
        return 0;
    case CommandLine::Action::Version:
        out << VersionText();
        return 0;
    case CommandLine::Action::Refuse:
        err << "ostrel: " << command.error << "\n" << UsageText();
        return 2;
    case CommandLine::Action::Copy:
        // Moving a plan between a file and a server needs no window.
        return RunCopyCommand(command.copyArguments, DefaultSettingsFile(), out, err);
    // main comes here only for the other actions, and the second parse reads the same arguments.
    case CommandLine::Action::OpenWindows:
        break;
    }
    return 0;
}

std::string VersionText() {
    // OSTREL_VERSION is joined to its neighbours by the compiler, so it must expand to a string
    // literal.
    return "Ostrel " OSTREL_VERSION "\n"
           "SQLite " +
           SqliteVersion() +
           "\n"
           "libpq " +
           LibpqVersion() + "\n";
}

} // namespace ostrel
