// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtapplication.hpp"

#include "shell/frmmenu.hpp"
#include "shell/qttext.hpp"
#include "store/database.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ostrel {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbError& error) {
        // Another machine's write met this one's, and running it again did
        // not get past it: the transaction was rolled back whole.
        // The server refused it (a role that may only read): nothing was written either.
        if (error.isSerializationFailure() || error.isDuplicateKey() || error.isPermissionDenied())
            fail(toStd(QCoreApplication::translate("ostrel::app",
                                                   "The change could not be written; nothing was changed.")) +
                     "\n" + toStd(Translated(error.message())),
                 false);
        // Whether the server stored it is not known; the message says to look.
        else if (error.isCommitUnknown())
            fail(toStd(Translated(error.message())), false);
        // Disk full, busy, or the server away: the next action connects again.
        else if (error.isTemporary())
            fail(toStd(Translated(error.message())) + "\n" +
                     toStd(QCoreApplication::translate("ostrel::app",
                                                       "Nothing was changed. Please try again.")),
                 false);
        else
            fail(toStd(Translated(error.message())), true);
    } catch (const std::exception& error) {
        fail(error.what(), true);
    } catch (...) {
        fail(toStd(QCoreApplication::translate("ostrel::app", "An unknown error ended Ostrel.")), true);
    }
    return false;
}

void GuardedApplication::fail(const std::string& message, bool ending) {
    // Events handled while the message is up may fail the same way: one message is enough.
    if (m_failing)
        return;
    m_failing = true;
    if (m_prompt != nullptr)
        m_prompt->message(message, PromptIcon::Critical, "Ostrel");
    m_failing = false;
    emit failureShown(ending);
    if (ending)
        exit(1);
}

namespace {

std::filesystem::path databaseFile(const Settings& settings) {
    return settings.dataFolder / "kelvane.mdb";
}

} // namespace

OstrelApp::OstrelApp(const QString& settingsFile, DesktopPaths paths, Prompt& prompt, Launcher& launcher,
                     Clock& clock, ScreenTable screens)
    : m_settings(LoadSettings(settingsFile)), m_language(m_settings.language),
      m_session(databaseFile(m_settings),
                KeptPassword{m_settings.databasePassword, m_settings.pendingPassword}, m_settings.server,
                [file = settingsFile](const KeptPassword& password) {
                    return SavePasswordSetting(file, password);
                }),
      m_paths(std::move(paths)),
      m_windows(std::move(screens.windows)), m_services{m_state, m_session,  prompt,  launcher,
                                                        clock,   m_settings, m_paths, m_windows},
      m_menu(std::make_unique<frmMenu>(m_services, std::move(screens.screens))) {
    m_windows.attach(m_services);
    connect(m_menu.get(), &frmMenu::quitRequested, this, &OstrelApp::quitRequested);
}

OstrelApp::~OstrelApp() = default;

bool OstrelApp::start() {
    if (m_settings.folderProblem) {
        m_services.prompt.say(*m_settings.folderProblem, PromptIcon::Critical, "Ostrel");
        return false;
    }
    QString folder = QString::fromStdString(m_settings.dataFolder.string());
    // Only a folder Ostrel makes itself is made private: a folder the user
    // named (the home folder, a shared group folder) keeps its mode. The
    // database file is private in any case.
    const bool existed = QFileInfo(folder).isDir();
    if (!QDir().mkpath(folder)) {
        m_services.prompt.message(
            FillIn(QCoreApplication::translate("ostrel::app", "Ostrel cannot make its data folder %1."),
                   {folder.toStdString()}),
            PromptIcon::Critical);
        return false;
    }
    if (!existed)
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_lock = std::make_unique<QLockFile>(folder + QStringLiteral("/kelvane.mdb.lock"));
    m_lock->setStaleLockTime(0);
    m_channel = std::make_unique<InstanceChannel>(InstanceSocketName(m_lock->fileName()));
    if (!m_lock->tryLock(100)) {
        // The desktop's token lets the running one take the focus on Wayland.
        if (m_lock->error() == QLockFile::LockFailedError &&
            m_channel->askToComeForward(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"),
                                        std::chrono::seconds(3))) {
            m_handedOver = true;
            return false;
        }
        m_services.prompt.message(LockFailureText(m_lock->error(), folder.toStdString()),
                                  PromptIcon::Critical);
        return false;
    }
    // Without the socket Ostrel still runs; a later start is then only told.
    if (m_channel->listen())
        connect(m_channel.get(), &InstanceChannel::comeForwardAsked, this,
                [this](const QString& token) { ComeForward(*m_menu, token); });
    m_menu->start();
    return true;
}

std::string LockFailureText(QLockFile::LockError error, const std::string& folder) {
    switch (error) {
    case QLockFile::LockFailedError:
        return FillIn(QCoreApplication::translate("ostrel::app",
                                                  "Ostrel is already running with the database in %1.\n"
                                                  "Only one Ostrel can use a database at a time."),
                      {folder});
    case QLockFile::PermissionError:
        return FillIn(QCoreApplication::translate(
                          "ostrel::app", "Ostrel cannot write in its data folder %1: permission denied.\n"
                                         "Choose a folder you may write in (Data/Folder in the settings)."),
                      {folder});
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return FillIn(
        QCoreApplication::translate(
            "ostrel::app", "Ostrel cannot write its lock file in its data folder %1. The disk may be full."),
        {folder});
}

DesktopPaths DefaultDesktopPaths() {
    DesktopPaths paths;
    paths.desktopFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
    paths.autostartFolder = (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/autostart"))
                                .toStdString();
    paths.programFile = QCoreApplication::applicationFilePath().toStdString();
    return paths;
}

} // namespace ostrel
