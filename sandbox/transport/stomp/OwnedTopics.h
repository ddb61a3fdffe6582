#pragma once

#include "sandbox/transport/stomp/DestinationPattern.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sandbox {

// The destinations of one socket path that belong to one user each, and who may subscribe
// to them. A row is a topic in which "{userId}" stands for the owner's user id:
//
//   "/topic/login_{userId}"   user 7 owns "/topic/login_7" and every destination below it
//                             ("/topic/login_7/x")
//
// Against the rows, a subscription of a connection acting for a user (see StompBroker's
// authenticator: the session of the CONNECT's "Authorization: Bearer <token>") is
//   - taken for that user's own topics, named in full;
//   - refused for another user's topic;
//   - refused for any pattern with wildcards that could match an owned topic, the user's
//     own included ("/topic/login_*", "/topic/**", "/topic/log*_7", "/**");
// and an anonymous connection (no token) is refused every owned topic. Destinations no row
// owns (ticks, rates) are open to everyone.
//
// ADDING ROWS. Each socket path's rows are the third column of the socket-path table in
// SandboxServer.cpp (socketPathTopics), one text per row:
//
//   {QStringLiteral("/webSocket/front"),
//    {...server destinations...},
//    {QStringLiteral("/topic/new_message_{userId}"), QStringLiteral("/topic/message_read_ack_{userId}")}},
//
// A server that needs a row at run time (a test, an area registered later) calls
// StompBroker::addOwnedTopic(row) on the path's broker. A row has "{userId}" exactly
// once, inside one segment, and no wildcard of its own.
class OwnedTopics {
public:
    static inline const QString kUserIdField = QStringLiteral("{userId}");

    // Whether the text can be a row (see above).
    static bool isValidRow(const QString& row);
    // Adds a row; false (and nothing added) for one that is not valid.
    bool add(const QString& row);
    QStringList rows() const;
    bool isEmpty() const { return m_rows.empty(); }

    // Whether a connection acting for the user (empty: anonymous) may subscribe to the
    // destination pattern; when not, why.
    bool allows(const QString& userId, const QString& destination, QString* why = nullptr) const;

private:
    struct Row {
        QString text;
        DestinationPattern everyOwner; // the row with any id, and everything below it
    };
    std::vector<Row> m_rows;
};

} // namespace sandbox
