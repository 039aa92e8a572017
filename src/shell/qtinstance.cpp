// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtinstance.hpp"

#include "shell/frmmenu.hpp"
#include "shell/mdiform1.hpp"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace ostrel {

namespace {

// One line each way: the request with the token, and the answer.
constexpr QByteArrayView Request = "come-forward";
constexpr QByteArrayView Answer = "forward\n";
// A connection that says nothing is dropped after this long.
constexpr int QuietLimitMs = 5000;

} // namespace

QString InstanceSocketName(const QString& lockFile) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    const QFileInfo lock(lockFile);
    const QString folder = lock.absoluteDir().canonicalPath();
    const QString key =
        (folder.isEmpty() ? lock.absolutePath() : folder) + QLatin1Char('/') + lock.fileName();
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return runtime + QStringLiteral("/ostrel-") + QString::fromLatin1(hash.left(16)) +
           QStringLiteral(".sock");
}

InstanceChannel::InstanceChannel(QString socketName, QObject* parent)
    : QObject(parent), m_name(std::move(socketName)) {}

InstanceChannel::~InstanceChannel() {
    if (m_server != nullptr)
        m_server->close();
}

bool InstanceChannel::listen() {
    if (m_name.isEmpty())
        return false;
    if (m_server == nullptr) {
        m_server = new QLocalServer(this);
        // Nobody but the user reaches it, whatever the runtime folder allows.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::answer);
    }
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

void InstanceChannel::answer() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(QuietLimitMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine().trimmed();
            if (!line.startsWith(Request)) {
                socket->abort();
                return;
            }
            const QString token = QString::fromUtf8(line.mid(Request.size()).trimmed());
            // Answered first: what comes forward may ask something of the user first.
            socket->write(Answer.data(), Answer.size());
            socket->flush();
            socket->disconnectFromServer();
            emit comeForwardAsked(token);
        });
    }
}

bool InstanceChannel::askToComeForward(const QString& activationToken,
                                       std::chrono::milliseconds patience) const {
    if (m_name.isEmpty())
        return false;
    const QDeadlineTimer deadline(patience);
    QLocalSocket socket;
    // The other may have taken the lock a moment ago and not listen yet.
    for (;;) {
        socket.connectToServer(m_name);
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))))
            break;
        socket.abort();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    QByteArray request = Request.toByteArray();
    if (!activationToken.isEmpty())
        request += ' ' + activationToken.toUtf8();
    socket.write(request + '\n');
    socket.flush();
    // Waited for in an event loop, so that an answer from this very process comes too.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (socket.canReadLine())
            loop.quit();
    });
    connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    if (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState) {
        timer.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return socket.canReadLine() && socket.readLine() == Answer;
}

namespace {

void raiseWindow(QWidget* window) {
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void ComeForward(frmMenu& menu, const QString& activationToken) {
    // Qt's Wayland platform takes the token from here on the next activation.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    MDIForm1* main = menu.mainWindow();
    frmSelection* dialog = menu.selection();
    const bool dialogShown = dialog != nullptr && dialog->isVisible();
    if (main != nullptr && main->isVisible())
        raiseWindow(main);
    else if (main != nullptr && !dialogShown)
        main->showWindow();
    if (dialogShown)
        raiseWindow(dialog);
    else if (main == nullptr)
        menu.ShowTraySelection();
}

} // namespace ostrel
