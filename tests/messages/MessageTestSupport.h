#pragma once

// What the message centre tests share: the chat suite's back end and signed-in user, and
// ways to leave messages for that user through the back end's control endpoints.

#include "tests/chat/ChatTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace messagetest {

class MessageSandboxSuite : public chattest::ChatSandboxSuite {
protected:
    // Leaves a message of the type for the signed-in user; answers the stored message.
    static QJsonObject addMessage(const QString& type, const QString& title, const QString& content,
                                  const QString& link = QString()) {
        return sandbox()
            .control("POST", "message/add",
                     {{"userId", session().user()->userId}, {"type", type}, {"title", title}, {"content", content},
                      {"link", link}})
            .toObject();
    }
    static QJsonArray serverMessages(const QString& type) {
        return sandbox().control("GET", "message/list?userId=" + session().user()->userId + "&type=" + type).toArray();
    }
    static void setNotices(const QJsonArray& notices) {
        sandbox().control("POST", "message/notices", {{"notices", notices}});
    }
    // The parameters of the last request the back end saw on the path.
    static QJsonObject lastRequestTo(const QString& path) {
        QJsonObject found;
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            if (request.toObject().value("path").toString() == path)
                found = request.toObject().value("params").toObject();
        return found;
    }
};

} // namespace messagetest
