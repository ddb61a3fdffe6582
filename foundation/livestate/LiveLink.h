#pragma once

#include <QObject>

// The connection over which the server's messages for some live states come (the user's own
// topic on the market socket): its owner says when it is up and when it is down. A state that
// follows it (LiveState::followLink) is Stale while it is down and is read again when it is up
// again, since messages sent meanwhile were lost. Main thread only.
class LiveLink : public QObject {
    Q_OBJECT
public:
    explicit LiveLink(QObject* parent = nullptr) : QObject(parent) {}

    bool isUp() const { return m_up; }
    // The owner's word; the same word again changes nothing.
    void setUp(bool up) {
        if (up == m_up)
            return;
        m_up = up;
        emit upChanged(up);
    }

signals:
    void upChanged(bool up);

private:
    bool m_up = false;
};
