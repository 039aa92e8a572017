// SPDX-License-Identifier: GPL-3.0-or-later
// The task screen's forecast line and end tips: in English word for word what
// the core writes, and in the program's language when it is another.
#include "shell/qtlanguage.hpp"
#include "support/ui_registry.hpp"
#include "tasks/qtforecasttext.hpp"

#include <QtTest>

using namespace ostrel;

// Checks the screen's forecast texts against two references: the core's own functions for English,
// and lines written out in full for German, French and Spanish. The two helpers build
// ProjectForecast values directly, so no database or schedule is involved. Qt Test runs a slot
// whose name ends in _data first and then the matching test once per row. Declaring the metatype
// lets a ProjectForecast travel in such a row, and it has to stand outside any namespace.
Q_DECLARE_METATYPE(ostrel::ProjectForecast)

namespace {

// The dates are the same for every row, so daysLate agrees with them only when it is 23: from
// 2027/03/20 to 2027/04/12. The other rows vary the count alone.
ProjectForecast finishing(bool late, long long daysLate, long long lateTasks, bool endPassed,
                          long long daysLeft, long long shortMinutes) {
    ProjectForecast f;
    f.outcome = ForecastOutcome::Finishes;
    f.finish = "2027/04/12";
    f.enddate = "2027/03/20";
    f.late = late;
    f.daysLate = daysLate;
    f.lateTasks = lateTasks;
    f.endPassed = endPassed;
    f.daysLeft = daysLeft;
    f.shortMinutes = shortMinutes;
    return f;
}

// Starts from an on-time forecast and replaces the outcome, so the finish and end dates stay
// filled in even for outcomes without a finish.
ProjectForecast outcome(ForecastOutcome kind, long long lateTasks, long long daysLeft,
                        long long shortMinutes) {
    ProjectForecast f = finishing(false, 0, lateTasks, false, daysLeft, shortMinutes);
    f.outcome = kind;
    return f;
}

} // namespace

class ForecastTextTest : public QObject {
    Q_OBJECT

private slots:
    void englishIsTheCoresLine_data() {
        QTest::addColumn<ProjectForecast>("forecast");
        QTest::newRow("on time") << finishing(false, 0, 0, false, 30, 0);
        QTest::newRow("a day late") << finishing(true, 1, 0, false, 3, 50);
        QTest::newRow("days late, hours short") << finishing(true, 5, 1, false, 4, 300);
        QTest::newRow("weeks late, a week's hours") << finishing(true, 23, 2, false, 30, 61);
        QTest::newRow("late, the end passed") << finishing(true, 9, 3, true, 0, 0);
        QTest::newRow("late tasks only") << finishing(true, 0, 1, false, 10, 0);
        QTest::newRow("end date passed") << finishing(true, 0, 0, true, 0, 0);
        QTest::newRow("nothing left") << outcome(ForecastOutcome::NothingLeft, 0, 0, 0);
        QTest::newRow("no frames, late tasks") << outcome(ForecastOutcome::NoFrames, 4, 0, 0);
        QTest::newRow("frames run out") << outcome(ForecastOutcome::FramesRunOut, 1, 14, 600);
    }

    void englishIsTheCoresLine() {
        // The name must equal the column name given in the _data slot.
        QFETCH(ProjectForecast, forecast);
        QCOMPARE(ForecastLineText(forecast).toStdString(), ForecastLine(forecast));
    }

    void endTipsInEnglishAreTheCores() {
        // The three ends cover both flags off, both on, and only the first on. QCOMPARE returns at
        // the first mismatch, so later ends are then not compared.
        for (const TaskEnd& end :
             {TaskEnd{1, "2027/03/02", "10:30", false, false}, TaskEnd{2, "2027/02/22", "11:00", true, true},
              TaskEnd{3, "2027/03/08", "22:00", true, false}})
            QCOMPARE(TaskEndTipText(end).toStdString(), TaskEndTip(end));
    }

    void theLineReadsInTheProgramsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::newRow("German")
            << "de"
            << "Voraussichtlich fertig: 2027/04/12 — 3 Wochen nach dem Enddatum; mit etwa 1 "
               "Stunde mehr pro Woche wäre es rechtzeitig fertig; 2 überfällige Aufgaben";
        QTest::newRow("French")
            << "fr"
            << "Fin prévue : 2027/04/12 — 3 semaines après la date de fin ; avec environ 1 heure "
               "de plus par semaine, ce serait fini à temps ; 2 tâches en retard";
        QTest::newRow("Spanish")
            << "es"
            << "Fin previsto: 2027/04/12 — 3 semanas después de la fecha de fin; con "
               "aproximadamente 1 hora más por semana se terminaría a tiempo; 2 tareas atrasadas";
    }

    void theLineReadsInTheProgramsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, line);
        // A named object, so that the language setup still exists while the next statement builds
        // the line.
        const LanguageSetup setup(language.toStdString());
        // The numbers reach the text rounded: 23 days late reads as 3 weeks, and 61 minutes short
        // over 30 days, about 14 minutes a week, reads as 1 hour more a week. The 2 late tasks
        // call for the plural.
        QCOMPARE(ForecastLineText(finishing(true, 23, 2, false, 30, 61)), line);
    }
};

OSTREL_UI_TEST(ForecastTextTest)

#include "forecasttext_uitest.moc"
