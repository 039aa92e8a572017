// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtseams.hpp"

#include "shell/datafolder.hpp"
#include "shell/qtlanguage.hpp"
#include "shell/qttext.hpp"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>

namespace ostrel {

namespace {

QMessageBox::Icon boxIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Error:
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The window a box is shown over: the one the user works in. Without an
// active window (focus is still on its way back from the box just closed, or
// on another program) it is the program's main window, so that no box is
// ever modal to the whole program.
QWidget* boxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr)
            return window;
    return nullptr;
}

// Modal to the window it is shown over only (without one it blocks no
// window): the reminder alert, a window of its own, keeps taking clicks
// whatever box is open.
void keepAlertUsable(QDialog& box) {
    box.setWindowModality(Qt::WindowModal);
}

// Stored names reach the boxes' texts: shown as they are, never as markup.
void showPlain(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
}

} // namespace

namespace {

void showMessage(const QString& text, PromptIcon icon, const std::string& title) {
    QMessageBox box(boxIcon(icon), CoreText(title), text, QMessageBox::Ok, boxOwner());
    showPlain(box);
    keepAlertUsable(box);
    box.exec();
}

bool askQuestion(const QString& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, CoreText(title), text, QMessageBox::Yes | QMessageBox::No,
                    boxOwner());
    showPlain(box);
    keepAlertUsable(box);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void QtPrompt::message(const std::string& text, PromptIcon icon, const std::string& title) {
    showMessage(CoreText(text), icon, title);
}

bool QtPrompt::question(const std::string& text, const std::string& title) {
    return askQuestion(CoreText(text), title);
}

void QtPrompt::say(const Message& text, PromptIcon icon, const std::string& title) {
    showMessage(Translated(text), icon, title);
}

bool QtPrompt::confirm(const Message& text, const std::string& title) {
    return askQuestion(Translated(text), title);
}

std::optional<std::filesystem::path> QtPrompt::saveFileName(const std::string& title,
                                                            const std::filesystem::path& suggested,
                                                            const std::string& filter) {
    QFileDialog dialog(boxOwner(), qs(title));
    keepAlertUsable(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qs(filter));
    // A name typed without its ending gets the suggested one.
    const std::string suffix = suggested.extension().string();
    if (!suffix.empty())
        dialog.setDefaultSuffix(qs(suffix.substr(1)));
    dialog.setDirectory(qs(suggested.parent_path().string()));
    dialog.selectFile(qs(suggested.filename().string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(toStd(dialog.selectedFiles().front()));
}

bool QtLauncher::openUrl(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(qs(address), QUrl::StrictMode));
}

bool QtLauncher::openFile(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(file.string())));
}

bool QtLauncher::startDetached(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& argument : arguments)
        args << qs(argument);
    return QProcess::startDetached(qs(program), args);
}

Moment SystemClock::moment() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    return {toStd(now.date().toString(QStringLiteral("yyyy/MM/dd"))),
            {time.hour(), time.minute(), time.second()}};
}

QString DefaultSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Ostrel/Ostrel.conf");
}

QString DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Ostrel");
}

Settings LoadSettings(const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings ini(file, QSettings::IniFormat);
    auto value = [&ini](const char* key, const QString& fallback) {
        QString name = QString::fromLatin1(key);
        if (!ini.contains(name))
            ini.setValue(name, fallback);
        return toStd(ini.value(name).toString());
    };
    Settings settings;
    settings.databasePassword = value("Database/Password", QString());
    // Written only while a password change is under way: no default.
    if (ini.contains(QStringLiteral("Database/PendingPassword")))
        settings.pendingPassword = toStd(ini.value(QStringLiteral("Database/PendingPassword")).toString());
    settings.server = value("Data/Server", QString());
    settings.language = value("General/Language", QString());
    settings.homePageUrl = value("Web/HomePage", QStringLiteral("https://www.ostrel.org/"));
    settings.savingTimeUrl =
        value("Web/SavingTime", QStringLiteral("https://www.ostrel.org/saving-time.html"));
    settings.productivityUrl =
        value("Web/Productivity", QStringLiteral("https://www.ostrel.org/productivity.html"));
    settings.linkCaption = value("Web/LinkCaption", QStringLiteral("www.ostrel.org"));
    settings.slogan = value("Web/Slogan", QStringLiteral("Plan the work, then work the plan."));
    const DataFolderSetting folder =
        ResolveDataFolder(value("Data/Folder", DefaultDataFolder()), toStd(QDir::homePath()), toStd(file));
    settings.dataFolder = folder.folder;
    settings.folderProblem = folder.problem;
    settings.file = toStd(file);
    ini.sync();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return settings;
}

bool SavePasswordSetting(const QString& file, const KeptPassword& password) {
    // QSettings writes the whole file under another name and renames it: a
    // kill leaves the old settings or the new ones, never a part.
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Database/Password"), qs(password.current));
    if (password.pending)
        ini.setValue(QStringLiteral("Database/PendingPassword"), qs(*password.pending));
    else
        ini.remove(QStringLiteral("Database/PendingPassword"));
    ini.sync();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return ini.status() == QSettings::NoError;
}

} // namespace ostrel
