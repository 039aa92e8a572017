// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtlanguage.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace ostrel {

namespace {

// Chooses the language the program runs in, makes its locale the default and translates text for
// display. LanguageSetup drives this: it picks a language, sets the matching locale, then installs
// translators for languages other than English. ShownLanguage reads the choice back from the
// default locale, and CoreText, Translated and ShownFlag go through the installed translators.
// Texts translated before LanguageSetup exists, or after it is gone, do not get its translations.
// The first entry of this list is the fallback.
const QStringList Languages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                            QStringLiteral("es")};

// "de-AT" and "de_AT" both name German.
QString languageOf(const QString& name) {
    // Cuts at the first hyphen, then at the first underscore, so "de_AT" gives "de" and "FR" gives
    // "fr".
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QString ProgramLanguage(const QString& setting, const QStringList& uiLanguages) {
    // Only case and outer spaces are forgiven here: " DE " is taken as "de", while "de-AT" is not
    // in the list and falls through to the desktop's languages.
    const QString chosen = setting.trimmed().toLower();
    if (Languages.contains(chosen))
        return chosen;
    // With "it-IT", "fr-CA", "de" the result is "fr": Italian is skipped and the first match wins.
    for (const QString& wanted : uiLanguages) {
        const QString language = languageOf(wanted);
        if (Languages.contains(language))
            return language;
    }
    return Languages.front();
}

QLocale ProgramLocale(const QString& language, const QLocale& system) {
    if (languageOf(system.name()) == language)
        return system;
    return language == QStringLiteral("en") ? QLocale(QLocale::English, QLocale::UnitedStates)
                                            : QLocale(language);
}

QString ShownLanguage() {
    const QString language = languageOf(QLocale().name());
    return Languages.contains(language) ? language : Languages.front();
}

QUrl GuidePage(const QString& language) {
    const QString english = QStringLiteral("/ostrel/help/index.html");
    const QString translated =
        QStringLiteral("/ostrel/help/") + languageOf(language) + QStringLiteral("/index.html");
    // The colon makes it a resource path for QFile; the URL needs the qrc: scheme instead.
    const bool there = language != Languages.front() && QFile::exists(QLatin1Char(':') + translated);
    return QUrl(QStringLiteral("qrc:") + (there ? translated : english));
}

QString FillIn(const QString& text, const QStringList& values) {
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1) >= QLatin1Char('1') &&
            text.at(i + 1) <= QLatin1Char('9')) {
            // One digit is read, so "%10" is place 1 followed by a zero. Values are appended
            // without being scanned again: "%1 of %2" with "%2" and "7" gives "%2 of 7". A place
            // with no value stays as written.
            const qsizetype place = text.at(i + 1).unicode() - '1';
            if (place < values.size()) {
                filled += values.at(place);
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

std::string FillIn(const QString& text, std::initializer_list<std::string> values) {
    QStringList list;
    for (const std::string& value : values)
        list << QString::fromStdString(value);
    return FillIn(text, list).toStdString();
}

QString CoreText(const std::string& text) {
    return QCoreApplication::translate("ostrel::core", text.c_str());
}

QString Translated(const Message& message) {
    // A value ends the recursion untranslated; a template has its parts translated first, at any
    // depth.
    if (message.value)
        return QString::fromStdString(message.text);
    QStringList parts;
    for (const Message& part : message.parts)
        parts << Translated(part);
    return FillIn(CoreText(message.text), parts);
}

QString ShownFlag(const QString& stored) {
    static const char* const Flags[] = {
        QT_TRANSLATE_NOOP("ostrel::flags", "Yes"), QT_TRANSLATE_NOOP("ostrel::flags", "No"),
        QT_TRANSLATE_NOOP("ostrel::flags", "Y"), QT_TRANSLATE_NOOP("ostrel::flags", "N")};
    for (const char* flag : Flags)
        if (stored == QLatin1String(flag))
            return QCoreApplication::translate("ostrel::flags", flag);
    return stored;
}

LanguageSetup::LanguageSetup(const std::string& setting)
    : m_language(ProgramLanguage(QString::fromStdString(setting), QLocale::system().uiLanguages())) {
    // m_previous was initialised before this body runs, so it still holds the earlier default
    // locale.
    QLocale::setDefault(ProgramLocale(m_language, QLocale::system()));
    if (m_language == QStringLiteral("en"))
        return;
    m_ostrelLoaded = m_ostrel.load(QStringLiteral(":/ostrel/translations/ostrel_") + m_language);
    if (m_ostrelLoaded)
        QCoreApplication::installTranslator(&m_ostrel);
    m_qtLoaded =
        m_qt.load(QStringLiteral("qtbase_") + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
}

LanguageSetup::~LanguageSetup() {
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_ostrelLoaded)
        QCoreApplication::removeTranslator(&m_ostrel);
    QLocale::setDefault(m_previous);
}

} // namespace ostrel
