// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <sys/types.h>

class QSocketNotifier;

namespace ostrel {

class frmMenu;

// The Unix-domain socket, in the user's runtime folder, of the Ostrel that holds the
// lock file `lockFile`: its path, named after the lock's real path, so that
// two ways to the same folder meet and two folders never do. Empty when the
// user has no runtime folder.
QString InstanceSocketName(const QString& lockFile);

// How a later start of Ostrel on the same data folder reaches the one that
// runs: the running one listens, the later one asks it to come forward. Only
// the same user is answered, and only the same user's Ostrel is asked.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QString socketName, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Listens for later starts. Only the holder of the lock calls it, so a
    // socket already there was left by an Ostrel that did not end cleanly and
    // is taken over. False when no socket can be made.
    bool listen();

    // Asks the Ostrel that listens to come forward, handing on the desktop's
    // activation token, if any. True once it answered that it did. Waits at
    // most `patience`, also for one that has taken the lock but not yet listens.
    bool askToComeForward(const QString& activationToken, std::chrono::milliseconds patience) const;

    const QString& socketName() const { return m_name; }

signals:
    // A later start asked; `activationToken` is the one it was started with.
    void comeForwardAsked(const QString& activationToken);

private:
    void answer();

    QString m_name;
    int m_listener = -1;
    QSocketNotifier* m_incoming = nullptr;
    // The socket file this one made, to be removed only while it is still the same file.
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// What a later start on the same data folder brings forward, shown, raised and
// out of the taskbar: the start-up dialog when it is on screen or nothing
// else ever was, otherwise the main window, shown again as "Open" shows it
// when it was hidden or closed. `activationToken` lets it take the focus
// where the desktop asks for one (Wayland).
void ComeForward(frmMenu& menu, const QString& activationToken);

} // namespace ostrel
