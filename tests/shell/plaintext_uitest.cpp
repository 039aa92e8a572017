// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/frmcolorpicker.hpp"
#include "projects/frmuserhome.hpp"
#include "reminders/frmrem.hpp"
#include "reminders/frmreminder.hpp"
#include "schedules/frmdailyschedule.hpp"
#include "schedules/frmexportcalendar.hpp"
#include "schedules/frmlatetask.hpp"
#include "schedules/frmschedule.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtseams.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"
#include "tasks/frmtask.hpp"
#include "timeframes/frmtimeframe.hpp"
#include "users/frmuserselect.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>

using namespace ostrel;

namespace {

// What markup shows: its text, an image as U+FFFC.
QString rendered(const QString& html) {
    // The tags are lost on the way: "<b>Annabel</b>" comes back as "Annabel". A name taken for
    // markup therefore no longer contains its own source, which is how the tests notice it.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// What a label shows, as a person reads it.
QString shownBy(const QLabel* label) {
    // A label left on AutoText decides from its content, so the same guess as Qt's is made here.
    // Without it, a label with markup in it would be reported as if it showed the tags.
    const bool markup = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return markup ? rendered(label->text()) : label->text();
}

// What a tool tip shows: Qt takes one that looks like markup for markup.
QString shownAsTip(const QString& tip) {
    return Qt::mightBeRichText(tip) ? rendered(tip) : tip;
}

// Shows the message through the program's own prompt and returns what its box showed.
QString shownInBox(const std::function<void(QtPrompt&)>& raise) {
    // This stays if no visible message box is found, so the caller's comparison fails with a
    // readable reason.
    QString shown = QStringLiteral("(no box)");
    // Queued before the message is raised, so that it runs from the event loop while the box waits
    // for its answer. Queued afterwards, it would come too late to close the box.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            // The list of top-level widgets also holds hidden ones and the test's own screens.
            if (box == nullptr || !box->isVisible())
                continue;
            // This is the object name Qt itself gives to the text label of a message box.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown = label != nullptr ? shownBy(label) : QStringLiteral("(no text)");
            // A question is answered with No. A message has no such button and is closed with Ok.
            // The click ends the wait, so raise can return.
            QAbstractButton* answer = box->button(QMessageBox::No);
            if (answer == nullptr)
                answer = box->button(QMessageBox::Ok);
            answer->click();
            return;
        }
    });
    QtPrompt prompt;
    raise(prompt);
    return shown;
}

// One name of each kind, in markup that would show a picture of the disk and change the text.
struct Names {
    QString picture;
    std::string user, project, activity, task, notes, reminder, reminderNotes, slogan, link;
    explicit Names(const std::filesystem::path& folder)
        : picture(QString::fromStdString((folder / "picture.png").string())) {
        // A real image is written, so that an img tag taken for markup has a file to load.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(picture);
        const std::string img = "<img src=\"" + picture.toStdString() + "\">";
        user = img + "<b>Annabel</b>";
        project = img + "<b>Shedwork</b>";
        // The entity is a second trap: shown as typed it stays "&amp;", while as markup it turns
        // into "&".
        activity = "<i>Walkabout</i> &amp; " + img;
        task = "<b>Paintjob</b>" + img;
        // No picture in this one, so only the loss of its tags gives it away: as markup it reads
        // "Bluecoat", a line break and "two coats".
        notes = "<u>Bluecoat</u><br>two coats";
        reminder = img + "<b>Dentistry</b>";
        reminderNotes = "<a href=\"https://example.org/\">Cardstock</a>";
        slogan = "<h1>Plansong</h1>" + img;
        link = "<b>Linkword</b>" + img;
    }
    // Each name with the word that shows in it whatever way it is shown.
    std::vector<std::pair<QString, QString>> words() const {
        // The word survives both ways of showing and so finds the places where a name appears. The
        // full name beside it then tells whether the tags are still there.
        auto q = [](const std::string& text) { return QString::fromStdString(text); };
        return {{"Annabel", q(user)},
                {"Shedwork", q(project)},
                {"Walkabout", q(activity)},
                {"Paintjob", q(task)},
                {"Bluecoat", q(notes)},
                {"Dentistry", q(reminder)},
                {"Cardstock", q(reminderNotes)},
                {"Plansong", q(slogan)}};
    }
};

// Ann's shed, being painted today (Tuesday 2026/12/15) in a frame that also
// lays it into the day, her walks, and a reminder due at 09:30.
struct Env : test::ScreenEnv {
    // The order of these members matters, as they are initialised from top to bottom: the names
    // need the folder from ScreenEnv, the seed writes to its database, and the later keys use ann
    // and shed.
    Names names{dir.path()};
    test::Seed seed{db()};
    Key ann = seed.user(names.user);
    Key shed = seed.project(ann, names.project, "2026/12/01", "2026/12/31");
    Key attic = seed.project(ann, "Attic", "2026/12/01", "2026/12/31");
    Key walk = seed.activity(ann, names.activity);
    Key paint = seed.task(ann, shed,
                          test::TaskSeed{.name = names.task,
                                         .parent = seed.root(shed),
                                         .order = 1,
                                         .final = true,
                                         .duration = "2:0",
                                         .notes = names.notes,
                                         .rank = 1});

    Env() {
        // A frame belongs to a project or to an activity, and the key of the other is 0.
        seed.weeklyFrame(ann, shed, 0, {"2", "09 AM", "09 AM"}); // Mondays
        seed.weeklyFrame(ann, shed, 0, {"3", "09 AM", "10 AM"}); // Tuesdays, today
        seed.weeklyFrame(ann, 0, walk, {"3", "02 PM", "02 PM"}); // Tuesdays
        seed.singleReminder(ann, names.reminder, "2026/12/15", "09:30 AM", names.reminderNotes);
        // These two come from the settings and not from the database. They are in place before the
        // test builds its first screen.
        settings.slogan = names.slogan;
        settings.linkCaption = names.link;
        state.CurrentUserNo = ann;
        state.SelKind = "P";
        state.SelProjectNo = shed;
        state.SelActivityNo = walk;
        state.ScheduleDay = clock.date;
    }
};

// What every label and tool tip of the window and its children shows.
QStringList shownIn(const QWidget* window) {
    QStringList shown;
    // A lambda cannot call itself by name, so it is handed itself as self. The return type is
    // spelled out because the call inside needs it before it could be deduced.
    auto tipsOf = [&shown](const QAbstractItemModel* model, const QModelIndex& parent, auto& self) -> void {
        for (int row = 0; row < model->rowCount(parent); ++row)
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                const QString tip = model->data(index, Qt::ToolTipRole).toString();
                if (!tip.isEmpty())
                    shown << shownAsTip(tip);
                // Child rows hang below the first column by Qt's convention, so going down from
                // there reaches them once.
                if (column == 0)
                    self(model, index, self);
            }
    };
    // findChildren leaves out the window itself, so it is put in first.
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        if (auto* label = qobject_cast<const QLabel*>(widget))
            shown << shownBy(label);
        if (!widget->toolTip().isEmpty())
            shown << shownAsTip(widget->toolTip());
        // The tips of cells live in the model and not in the widget, so the view's own toolTip
        // would miss them. A view may have no model yet.
        if (auto* view = qobject_cast<const QAbstractItemView*>(widget); view != nullptr && view->model())
            tipsOf(view->model(), QModelIndex(), tipsOf);
    }
    return shown;
}

} // namespace

class StoredTextPlainTest : public QObject {
    Q_OBJECT

private slots:
    void markupInNamesIsShownAsTyped() {
        // Declared before the screens, so it is destroyed after them: they work on its services.
        Env env;
        const auto words = env.names.words();

        // Every label and tool tip of every screen that shows names.
        std::vector<std::pair<const char*, std::unique_ptr<QWidget>>> screens;
        screens.emplace_back("user selection", env.show<frmuserselect>());
        screens.emplace_back("user home", env.show<frmuserhome>());
        screens.emplace_back("tasks", env.show<frmtask>());
        screens.emplace_back("frames", env.show<frmTimeframe>());
        screens.emplace_back("week", env.show<frmschedule>());
        screens.emplace_back("reminders", env.show<frmReminder>());
        // From here on the screens are only constructed. That is enough, as shownIn does not ask
        // whether a widget is visible.
        screens.emplace_back("day", std::make_unique<frmdailyschedule>(env.services));
        screens.emplace_back("late tasks", std::make_unique<frmlatetask>(env.services));
        screens.emplace_back("colours", std::make_unique<frmcolorpicker>(env.services));
        screens.emplace_back("calendar", std::make_unique<frmexportcalendar>(env.services));
        // The alert is handed its reminder directly, with the name, notes and time of the one that
        // was seeded.
        auto alert = std::make_unique<frmrem>(env.services);
        alert->addReminders("2026/12/15",
                            {{'S', 1, env.names.reminder, env.names.reminderNotes, "09:30 AM"}});
        screens.emplace_back("alert", std::move(alert));

        // Counts the matches, so that the test cannot pass merely because no screen showed a name.
        int namesSeen = 0;
        for (const auto& [what, screen] : screens) {
            for (const QString& text : shownIn(screen.get())) {
                // A picture proves that something was taken for markup, even where none of the
                // words appears.
                QVERIFY2(!text.contains(QChar::ObjectReplacementCharacter),
                         qPrintable(QString::fromLatin1(what) + " shows a picture: " + text));
                // For "Annabel" the text must hold the whole name, with its img and b tags. A
                // rendered one would hold the bare word and fail.
                for (const auto& [word, name] : words) {
                    if (!text.contains(word))
                        continue;
                    ++namesSeen;
                    QVERIFY2(text.contains(name), qPrintable(QString::fromLatin1(what) + " shows [" + text +
                                                             "], not [" + name + "]"));
                }
            }
        }
        // The slogan's label and the alert's two tool tips at least.
        QVERIFY2(namesSeen >= 3, qPrintable(QString::number(namesSeen)));

        // The frame-conflict messages name the project and the activity in the way:
        // Attic's Tuesday frames meet Shed's in the morning and the walk in the afternoon.
        env.prompt.shown.clear();
        env.state.SelProjectNo = env.attic;
        auto frames = env.show<frmTimeframe>();
        test::child<QRadioButton>(*frames, "optweekly")->click();
        // The first pass asks for Tuesday 09 AM to 09 AM, inside Shed's frame from 09 AM to 10 AM.
        // The second asks for 02 PM to 02 PM, which is the walk's frame.
        for (const char* half : {"AM", "PM"}) {
            test::child<QLineEdit>(*frames, "MaskEdBoxstart")
                ->setText(half == std::string("AM") ? "09" : "02");
            test::child<QComboBox>(*frames, "cmbWeeklyStartAMPM")->setCurrentText(half);
            test::child<QLineEdit>(*frames, "MaskEdBoxend")->setText(half == std::string("AM") ? "09" : "02");
            test::child<QComboBox>(*frames, "cmbWeeklyEndAMPM")->setCurrentText(half);
            test::child<QCheckBox>(*frames, "chkTuesday")->setChecked(true);
            test::child<QPushButton>(*frames, "cmdadd1")->click();
        }
        QStringList told;
        for (const auto& shown : env.prompt.shown)
            told << QString::fromStdString(shown.text);
        // Each name may be in either message, so they are searched together. This also fails if no
        // message came at all.
        for (const std::string& name : {env.names.project, env.names.activity})
            QVERIFY2(told.join('\n').contains(QString::fromStdString(name)), qPrintable(told.join('\n')));

        // Each of them, as the program's own message and question boxes show it.
        for (const QString& text : told) {
            // The messages so far were caught by the test's prompt as bare strings. Here they go
            // through QtPrompt, whose real box could still take them for markup.
            QCOMPARE(
                shownInBox([&](QtPrompt& p) { p.message(text.toStdString(), PromptIcon::Error, "Ostrel"); }),
                text);
            QCOMPARE(shownInBox([&](QtPrompt& p) { p.question(text.toStdString(), "Kelvane"); }), text);
        }
    }

    void aToolTipShowsItsTextAsItIs() {
        // Besides tags, the cases hold what markup would alter silently: line breaks and runs of
        // spaces, which it folds together, and an entity, which it decodes.
        const QString cases[] = {
            QStringLiteral("plain words"),
            QStringLiteral("<b>bold</b> & <img src=\"/tmp/picture.png\">"),
            QStringLiteral("<p>two\nlines</p>   and  spaces"),
            QStringLiteral("a < b > c &amp; d"),
        };
        for (const QString& text : cases) {
            // PlainToolTip may change the string, as long as what Qt then shows equals the
            // original.
            QCOMPARE(shownAsTip(PlainToolTip(text)), text);
            if (!Qt::mightBeRichText(text))
                QCOMPARE(PlainToolTip(text), text); // a plain tip stays as it was
            // A setting made the tip of a control, as the link's caption is.
            const std::unique_ptr<QPushButton> control(
                makeControl<QPushButton>(nullptr, "control", {.tip = text}));
            QCOMPARE(shownAsTip(control->toolTip()), text);
            // Compared as it stands, without rendering, so a tip escaped for display would fail
            // here.
            QCOMPARE(control->accessibleDescription(), text);
        }
    }
};

OSTREL_UI_TEST(StoredTextPlainTest)

#include "plaintext_uitest.moc"
