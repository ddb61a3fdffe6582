#pragma once

// Steps of the chat road, as a user takes them, and what it reads of the back end to check
// what the user saw.

#include "tests/shell/roads/RoadApp.h"

#include <QJsonArray>
#include <QString>

class QWidget;

namespace roads {

// The seeded people and groups of the chat server.
inline const QString kMiaUserId = QStringLiteral("9000002");
inline const QString kLeoUserId = QStringLiteral("9000003");
inline const QString kMiaName = QStringLiteral("Mia Chen");
inline const QString kSupportName = QStringLiteral("Ovrin Support");
inline const QString kLoungeName = QStringLiteral("Ovrin Traders Lounge");

// The widget with the object name a finger reaches at its centre; null when none.
QWidget* reachableNamed(const RoadApp& app, const QString& objectName);
// The back end's id of the user registered with the address.
QString userIdOf(const RoadSandbox& sandbox, const QString& email);
// The conversations of the user's IM identity on the back end.
QJsonArray conversationsOf(const RoadSandbox& sandbox, const QString& userId);
// The conversation of the user with the given title (a group's name, a peer's nickname); 0 when none.
qint64 chatIdNamed(const RoadSandbox& sandbox, const QString& userId, const QString& name);
// Every message of the conversation on the back end, oldest first.
QJsonArray messagesOf(const RoadSandbox& sandbox, qint64 chatId);
// How many messages of the conversation have the kind (TEXT, IMAGE, AUDIO) and the text (any
// text when empty).
int countOf(const QJsonArray& messages, const QString& fileType, const QString& content = {});

// The message categories (chat groups of the message centre) of the user, as the back end
// answers the user's own session: [{chatCategoryId, name, chatCount, ...}].
QJsonArray categoriesOf(const RoadSandbox& sandbox, const QString& userId);
// The conversations of the user in the category.
QJsonArray conversationsIn(const RoadSandbox& sandbox, const QString& userId, qint64 categoryId);

// A generated picture in the user's pictures folder (below a home of the road's own data).
QString putAPictureInThePicturesFolder();

// Home's message button: the Messages page.
void openTheMessagesPage(RoadApp& app);
// The Messages page's row of the conversation: the conversation's screen.
void openTheChat(RoadApp& app, const QString& name);
// The keyboard's return key (Send, Search) on what has the focus.
void pressTheReturnKey(RoadApp& app);
// Types into the chat's input bar and sends with the keyboard's Send key.
void typeAndSend(RoadApp& app, const QString& text);
// The input bar's picture button, the album over the pictures folder and its one picture: the
// conversation again.
void sendThePicture(RoadApp& app);
// The input bar's microphone: the recording bar, which counts three seconds; its send button.
void recordAVoiceNote(RoadApp& app);
// The input bar's microphone, on a device whose recorder does not start.
void tapTheMicrophone(RoadApp& app);
// The magnifier of the chat list's search field (the field itself is left alone).
void tapTheSearchMagnifier(RoadApp& app);
// Whether the own message with the text shows the read mark beside its time.
bool showsTheReadMarkOf(const RoadApp& app, const QString& text);
// How many of the conversation's rows show the read mark beside their time; how many show
// a picture.
int readMarksShown(const RoadApp& app);
int picturesShown(const RoadApp& app);

} // namespace roads
