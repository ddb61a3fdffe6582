/*
 * Drives the chat screens through simulated taps and keys, and queries the back end so that a test
 * can compare what the user sees with what the server holds. Back-end readers go through a
 * RoadSandbox, either with control requests or with requests made as the user, and keep nothing
 * between calls, so callers can poll them until a message arrives. Screen steps search the live
 * widget tree of a RoadApp and build on each other: typing ends in the return key press, and the
 * picture and voice steps start from the visible input bar. A failed ASSERT leaves only the step
 * it stands in, so callers check HasFatalFailure before they go on. The steps expect the page they
 * act on to be on top already.
 */
#include "tests/shell/roads/ChatRoadSteps.h"

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageImageCellzqv.h"
#include "chat/screens/input/OVRINChatBoxzqv.h"
#include "chat/screens/input/OVRINChatRecordingViewzqv.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextView.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace roads {

// Several pages can hold widgets of the same object name, so each match is tested for reach; when
// more than one passes, the last in the search order wins. Null also stands for an app without a
// window, which lets waitFor poll this while a page is still being built.
QWidget* reachableNamed(const RoadApp& app, const QString& objectName) {
    if (!app.window())
        return nullptr;
    QWidget* found = nullptr;
    for (QWidget* widget : app.window()->findChildren<QWidget*>(objectName))
        if (app.reachable(widget))
            found = widget;
    return found;
}

// The address is percent-encoded because characters such as "+" or "&" would otherwise change the
// meaning of the query. Going through QVariant accepts an id sent as a number or as a string; an
// answer without an id gives an empty string.
QString userIdOf(const RoadSandbox& sandbox, const QString& email) {
    const QJsonValue user =
        sandbox.control("GET", QStringLiteral("user/find?type=EMAIL&dest=") + QString::fromLatin1(QUrl::toPercentEncoding(email)));
    return user.toObject().value(QStringLiteral("id")).toVariant().toString();
}

QJsonArray conversationsOf(const RoadSandbox& sandbox, const QString& userId) {
    return sandbox.control("GET", QStringLiteral("chat/conversations?userId=") + userId).toArray();
}

// The first row with the name wins, so a name shared by two conversations finds only the earlier
// one. JSON numbers are read as doubles, which hold ids exactly up to 2^53.
qint64 chatIdNamed(const RoadSandbox& sandbox, const QString& userId, const QString& name) {
    for (const QJsonValue& row : conversationsOf(sandbox, userId))
        if (row.toObject().value(QStringLiteral("name")).toString() == name)
            return qint64(row.toObject().value(QStringLiteral("chatId")).toDouble());
    return 0;
}

QJsonArray messagesOf(const RoadSandbox& sandbox, qint64 chatId) {
    return sandbox.control("GET", QStringLiteral("chat/messages?chatId=%1").arg(chatId)).toArray();
}

// Comparing the count with 1 catches a message stored twice as well as one that is missing. With
// messages TEXT "a", TEXT "b" and IMAGE, asking for TEXT gives 2, for TEXT "a" gives 1, and for
// IMAGE gives 1.
int countOf(const QJsonArray& messages, const QString& fileType, const QString& content) {
    int count = 0;
    for (const QJsonValue& value : messages) {
        const QJsonObject message = value.toObject();
        if (message.value(QStringLiteral("fileType")).toString() == fileType &&
            (content.isEmpty() || message.value(QStringLiteral("content")).toString() == content))
            ++count;
    }
    return count;
}

namespace {

// The category requests take the IM identity, not the user id, so it is looked up afresh for each
// of them. An answer without it gives an empty string.
QString imUserIdOf(const RoadSandbox& sandbox, const QString& userId) {
    return sandbox.control("GET", QStringLiteral("chat/identity?userId=") + userId)
        .toObject()
        .value(QStringLiteral("imUserId"))
        .toVariant()
        .toString();
}

} // namespace

QJsonArray categoriesOf(const RoadSandbox& sandbox, const QString& userId) {
    return sandbox.apiAs(userId, QStringLiteral("/chat/chatCategory/list?imUserId=") + imUserIdOf(sandbox, userId)).toArray();
}

QJsonArray conversationsIn(const RoadSandbox& sandbox, const QString& userId, qint64 categoryId) {
    return sandbox.apiAs(userId,
                     QStringLiteral("/chat/chatList?imUserId=%1&chatCategoryId=%2").arg(imUserIdOf(sandbox, userId)).arg(categoryId))
        .toArray();
}

QString putAPictureInThePicturesFolder() {
    // The road's own home, so that the pictures folder the app's album shows is the road's.
    const QString home = QDir(qEnvironmentVariable("OVRIN_ROAD_DATA")).filePath(QStringLiteral("home"));
    // Both variables must be changed before the folder is asked for: on Linux, Qt derives it from
    // HOME and from the user-dirs file in the config folder, and a leftover XDG_CONFIG_HOME could
    // lead to a pictures folder outside the road's home. The change holds for the whole process,
    // so this runs before the app is launched.
    qputenv("HOME", home.toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_TRUE(folder.startsWith(home)) << folder.toStdString();
    QDir().mkpath(folder);
    // The road later checks that the back end reports this width and height, 320 by 240, so a
    // change here must be made there too.
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(0x2e, 0x7d, 0x32));
    QPainter painter(&picture);
    painter.fillRect(40, 40, 120, 80, QColor(0xff, 0xc1, 0x07));
    // The painter has to finish with the image before it is saved.
    painter.end();
    const QString path = QDir(folder).filePath(QStringLiteral("road-chat-picture.png"));
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

void openTheMessagesPage(RoadApp& app) {
    app.tapTab(0);
    QWidget* button = nullptr;
    // The predicate stores the widget it finds, so the tap below uses the very button that passed
    // the check.
    ASSERT_TRUE(RoadApp::waitFor([&] { return (button = reachableNamed(app, QStringLiteral("homeMessage"))) != nullptr; }))
        << "Home shows no message button";
    app.tap(button);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Messages")));
}

void openTheChat(RoadApp& app, const QString& name) {
    ASSERT_TRUE(app.tap(name));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINChatViewControllerzqv"); }))
        << "the conversation did not open; on top: " << app.pageOnTopName().toStdString();
}

void typeAndSend(RoadApp& app, const QString& text) {
    // The input bar's text area (many lines, so not a one-line field) with its placeholder.
    platform::TextView* area = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (auto* candidate : app.window()->findChildren<platform::TextView*>())
            if (candidate->placeholder() == QLatin1String("Message") && app.reachable(candidate))
                area = candidate;
        return area != nullptr;
    })) << "no input bar shows \"Message\" on " << app.pageOnTopName().toStdString();
    app.tap(area);
    app.type(text);
    // The key goes to whatever holds the focus, which the tap on the text area is meant to have
    // set.
    pressTheReturnKey(app);
}

void pressTheReturnKey(RoadApp& app) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus) << "nothing has the focus on " << app.pageOnTopName().toStdString();
    app.finger().key(focus, Qt::Key_Return);
    RoadApp::settle();
}

namespace {

// Null when no bar is shown; the steps below assert on it before they use it.
OVRINChatBoxzqv* theInputBar(const RoadApp& app) {
    OVRINChatBoxzqv* bar = nullptr;
    for (auto* candidate : app.window()->findChildren<OVRINChatBoxzqv*>())
        if (platform::WidgetFinder::isShown(candidate))
            bar = candidate;
    return bar;
}

} // namespace

void sendThePicture(RoadApp& app) {
    OVRINChatBoxzqv* bar = theInputBar(app);
    ASSERT_TRUE(bar) << "no input bar on " << app.pageOnTopName().toStdString();
    ASSERT_TRUE(app.reachable(bar->moreButton()));
    app.tap(bar->moreButton());
    ASSERT_TRUE(app.waitForText(QStringLiteral("Photos")));
    QWidget* photo = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (photo = reachableNamed(app, QStringLiteral("photoCell"))) != nullptr; }))
        << "the album shows no picture: " << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-chat-album.png"));
    app.tap(photo);
    // Two outcomes end this wait: a "Done (1)" button appears, or the album closes by itself once
    // the photo is tapped. The second check tells them apart, and the button is tapped only in the
    // first case. If neither happens in time, the page check below fails and names the page on
    // top.
    if (RoadApp::waitFor([&] { return app.showsText(QStringLiteral("Done (1)")) || !app.showsText(QStringLiteral("Photos")); }, 5000) &&
        app.showsText(QStringLiteral("Done (1)"))) {
        ASSERT_TRUE(app.tap(QStringLiteral("Done (1)")));
    }
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINChatViewControllerzqv"); }))
        << "on top: " << app.pageOnTopName().toStdString();
}

void recordAVoiceNote(RoadApp& app) {
    OVRINChatBoxzqv* bar = theInputBar(app);
    ASSERT_TRUE(bar) << "no input bar on " << app.pageOnTopName().toStdString();
    app.tap(bar->voiceButton());
    // The send button is tapped only once the counter shows three seconds, which is why the road
    // accepts a stored duration of 2 or 3. The step returns without waiting for the upload; the
    // caller polls the back end for it.
    ASSERT_TRUE(app.waitForText(QStringLiteral("00:03"), false, 10000));
    app.screenshot(QStringLiteral("road-chat-recording.png"));
    ASSERT_TRUE(app.reachable(bar->recordingView()->sendButton()));
    app.tap(bar->recordingView()->sendButton());
}

void tapTheMicrophone(RoadApp& app) {
    OVRINChatBoxzqv* bar = theInputBar(app);
    ASSERT_TRUE(bar) << "no input bar on " << app.pageOnTopName().toStdString();
    app.tap(bar->voiceButton());
}

void tapTheSearchMagnifier(RoadApp& app) {
    QWidget* field = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (field = reachableNamed(app, QStringLiteral("messageSearchField"))) != nullptr; }))
        << "the chat list shows no search field";
    QWidget* magnifier = nullptr;
    for (auto* picture : field->findChildren<platform::ImageView*>())
        if (platform::WidgetFinder::isShown(picture))
            magnifier = picture;
    ASSERT_TRUE(magnifier) << "the search field shows no magnifier";
    // The tap is aimed at a point of the window, not at a widget, so it lands where a finger
    // would. For a field at (16, 100) in the window and a 20 by 20 magnifier at (8, 6) inside it,
    // the centre (9, 9) maps to (33, 115).
    app.finger().tap(QPointF(magnifier->mapTo(app.window(), magnifier->rect().center())));
    RoadApp::settle();
}

bool showsTheReadMarkOf(const RoadApp& app, const QString& text) {
    QWidget* bubbleText = app.shown(text);
    if (!bubbleText)
        return false;
    OVRINICChatMessageBaseCellzqv* cell = nullptr;
    // Climbs from the text to the nearest message cell around it; text outside such a cell, for
    // example in a chat list row, ends with no cell and counts as unmarked.
    for (QWidget* up = bubbleText; up && !cell; up = up->parentWidget())
        cell = qobject_cast<OVRINICChatMessageBaseCellzqv*>(up);
    if (!cell || !cell->timeLabel() || !platform::WidgetFinder::isShown(cell->timeLabel()))
        return false;
    // The read mark is recognised as an attachment within the time label's text, so any other
    // attachment placed there would count as one too.
    return cell->timeLabel()->attributedText().hasAttachments();
}

int readMarksShown(const RoadApp& app) {
    int marks = 0;
    for (auto* cell : app.window()->findChildren<OVRINICChatMessageBaseCellzqv*>())
        if (platform::WidgetFinder::isShown(cell) && cell->timeLabel() && platform::WidgetFinder::isShown(cell->timeLabel()) &&
            cell->timeLabel()->attributedText().hasAttachments())
            ++marks;
    return marks;
}

int picturesShown(const RoadApp& app) {
    int pictures = 0;
    // Being shown is not enough here: a picture row that a finger cannot reach, such as one
    // covered by another page, is left out, unlike in the count of read marks.
    for (auto* cell : app.window()->findChildren<OVRINICChatMessageImageCellzqv*>())
        if (platform::WidgetFinder::isShown(cell) && app.reachable(cell))
            ++pictures;
    return pictures;
}

} // namespace roads
