// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/message.hpp"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QUrl>

#include <initializer_list>
#include <string>

namespace ostrel {

// The language Ostrel speaks: "en" (the source language), "de", "fr" or "es".
// `setting` is General/Language: one of those names, or empty to follow the
// desktop's languages (`uiLanguages`, the most wanted first), taking the first
// Ostrel has texts for; English when it has none of them.
QString ProgramLanguage(const QString& setting, const QStringList& uiLanguages);

// The locale whose weekday and month names go with the program's language:
// the desktop's own when it speaks that language (its region kept), else the
// language's main one.
QLocale ProgramLocale(const QString& language, const QLocale& system);

// The language the program speaks now: LanguageSetup made its locale the
// default one, so this is the program's choice, not the desktop's.
QString ShownLanguage();

// The user guide in `language` (qrc:/ostrel/help/LANGUAGE/index.html), or the
// English one (qrc:/ostrel/help/index.html) when there is none in it.
QUrl GuidePage(const QString& language);

// Puts Ostrel's texts and Qt's own (dialogs, message box buttons) into the
// program's language, and makes its locale the default one, for as long as it
// lives. Made before any window, so that every window is made in the language.
// A translated text with numbered places (%1 .. %9) filled by `values`, each
// put in as it is: a stored name with "%2" in it stays "%2", and no value is
// ever read as a format.
QString FillIn(const QString& text, const QStringList& values);
std::string FillIn(const QString& text, std::initializer_list<std::string> values);

// A text of the core (a notice, a title) in the program's language: the
// core's messages are English source texts, translated in the context
// "ostrel::core"; a text with stored names in it is shown as it is.
QString CoreText(const std::string& text);

// A message of the core in the program's language: each template translated
// as CoreText does, its places filled by plain replacement with its parts,
// values put in as they are.
QString Translated(const Message& message);

// A stored flag ("Yes", "No", "Y", "N") as it is shown, in the program's
// language; the stored value itself never changes. Other text is shown as it is.
QString ShownFlag(const QString& stored);

class LanguageSetup {
public:
    explicit LanguageSetup(const std::string& setting);
    ~LanguageSetup();
    LanguageSetup(const LanguageSetup&) = delete;
    LanguageSetup& operator=(const LanguageSetup&) = delete;

    const QString& language() const { return m_language; }
    // False when the language's texts could not be loaded (English is then shown).
    bool ostrelTextsLoaded() const { return m_ostrelLoaded; }

private:
    QString m_language;
    QLocale m_previous;
    QTranslator m_ostrel;
    QTranslator m_qt;
    bool m_ostrelLoaded = false;
    bool m_qtLoaded = false;
};

} // namespace ostrel
