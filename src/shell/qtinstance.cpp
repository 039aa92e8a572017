// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtinstance.hpp"

#include "shell/frmmenu.hpp"
#include "shell/mdiform1.hpp"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ostrel {

namespace {

// One line each way: the request with the token, and the answer.
constexpr QByteArrayView Request = "come-forward";
constexpr QByteArrayView Answer = "forward\n";
// A connection that says nothing is dropped after this long.
constexpr int QuietLimitMs = 5000;
// A request is one short line: a longer one is not a request.
constexpr qsizetype LineLimit = 4096;

struct SocketAddress {
    sockaddr_un address{};
    socklen_t length = 0;
};

// The address of the socket file `name`; nothing when the path does not fit.
std::optional<SocketAddress> addressOf(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    SocketAddress at;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(at.address.sun_path))
        return std::nullopt;
    at.address.sun_family = AF_UNIX;
    std::memcpy(at.address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    at.length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + static_cast<std::size_t>(path.size()) + 1);
    return at;
}

// Whether the process at the other end of `fd` runs as this user.
bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::getuid();
}

// Reads what has come on the non-blocking socket `fd` into `into`; false once the other end closed
// or the connection failed.
bool readAvailable(int fd, QByteArray& into) {
    char chunk[512];
    for (;;) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            into.append(chunk, got);
            if (into.size() > LineLimit)
                return false;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

bool sendAll(int fd, QByteArrayView data) {
    while (!data.isEmpty()) {
        const ssize_t sent = ::send(fd, data.data(), static_cast<std::size_t>(data.size()), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data = data.sliced(sent);
    }
    return true;
}

// One later start's connection to the listening Ostrel, closed with it.
class Asker : public QObject {
public:
    Asker(int fd, InstanceChannel& channel)
        : QObject(&channel), m_fd(fd), m_notifier(fd, QSocketNotifier::Read) {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this, &channel] { readRequest(channel); });
        QTimer::singleShot(QuietLimitMs, this, [this] { finish(); });
    }
    ~Asker() override { ::close(m_fd); }
    Asker(const Asker&) = delete;
    Asker& operator=(const Asker&) = delete;

private:
    void readRequest(InstanceChannel& channel) {
        const bool open = readAvailable(m_fd, m_received);
        const qsizetype end = m_received.indexOf('\n');
        if (end < 0) {
            if (!open)
                finish();
            return;
        }
        const QByteArray line = m_received.left(end).trimmed();
        if (!line.startsWith(Request)) {
            finish();
            return;
        }
        const QString token = QString::fromUtf8(line.mid(Request.size()).trimmed());
        // Answered first: what comes forward may ask something of the user first.
        sendAll(m_fd, Answer);
        finish();
        emit channel.comeForwardAsked(token);
    }
    void finish() {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QByteArray m_received;
};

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
    if (m_listener < 0)
        return;
    delete m_incoming;
    ::close(m_listener);
    // A later Ostrel may already have put its own socket there.
    struct stat now {};
    const QByteArray path = QFile::encodeName(m_name);
    if (::lstat(path.constData(), &now) == 0 && now.st_dev == m_device && now.st_ino == m_inode)
        ::unlink(path.constData());
}

bool InstanceChannel::listen() {
    if (m_listener >= 0)
        return true;
    const std::optional<SocketAddress> at = addressOf(m_name);
    if (!at)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const QByteArray path = QFile::encodeName(m_name);
    // What an Ostrel that did not end cleanly left behind.
    ::unlink(path.constData());
    struct stat made {};
    // Nobody but the user reaches it, whatever the runtime folder allows: the file is made private
    // before the socket takes connections, and every peer's user is checked besides.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&at->address), at->length) != 0) {
        ::close(fd);
        return false;
    }
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::lstat(path.constData(), &made) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        ::unlink(path.constData());
        return false;
    }
    m_listener = fd;
    m_device = made.st_dev;
    m_inode = made.st_ino;
    m_incoming = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_incoming, &QSocketNotifier::activated, this, &InstanceChannel::answer);
    return true;
}

void InstanceChannel::answer() {
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new Asker(fd, *this);
    }
}

bool InstanceChannel::askToComeForward(const QString& activationToken,
                                       std::chrono::milliseconds patience) const {
    const std::optional<SocketAddress> at = addressOf(m_name);
    if (!at)
        return false;
    const QDeadlineTimer deadline(patience);
    int fd = -1;
    // The other may have taken the lock a moment ago and not listen yet.
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&at->address), at->length) == 0)
            break;
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    // The token goes to the same user's Ostrel only.
    QByteArray request = Request.toByteArray();
    if (!activationToken.isEmpty())
        request += ' ' + activationToken.toUtf8();
    request += '\n';
    QByteArray received;
    bool open = peerIsThisUser(fd) && sendAll(fd, request);
    // Waited for in an event loop, so that an answer from this very process comes too.
    if (open && (open = readAvailable(fd, received)) && !received.contains('\n')) {
        QEventLoop loop;
        QSocketNotifier readable(fd, QSocketNotifier::Read);
        connect(&readable, &QSocketNotifier::activated, &loop, [&] {
            open = readAvailable(fd, received);
            if (!open || received.contains('\n'))
                loop.quit();
        });
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    ::close(fd);
    const qsizetype end = received.indexOf('\n');
    return end >= 0 && received.left(end + 1) == Answer;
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
