/*
 * Runs the upload paths against a sandbox server and compares three views of each upload: what the
 * completion got, what the screen was asked to do, and what the server recorded. The Uploads
 * fixture replaces the shared network hooks with lambdas that write into m_screen, so no real
 * dialog, cache or picker is involved. Some tests call the common service directly; others go
 * through the helper, which adds progress, messages, caching and the picker. Answers arrive
 * asynchronously, so a test starts an upload, spins until its completion has run, and checks the
 * values after that. A test signs in before an upload that is meant to succeed.
 */
#include "NetworkTestSupport.h"

#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "platform/network/HttpClient.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using network_test::SandboxSuite;
using testing_support::spinUntil;

namespace {

// A picture with detail, so that its JPEG is several hundred kilobytes and the upload
// reports progress more than once.
QImage noisyImage() {
    // The 32-bit format makes each pixel one QRgb, which is what lets the loop write through the
    // cast scan line.
    QImage image(900, 900, QImage::Format_RGB32);
    // A fixed start value gives the same picture on every call, so a failure can be repeated.
    quint32 state = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The unsigned product wraps modulo 2^32 by definition. From 12345 the first step
            // gives 87628868, and its top three bytes make the first pixel red 5, green 57, blue
            // 28.
            state = state * 1664525u + 1013904223u;
            // The lowest byte is left out because in a generator of this kind the low bits repeat
            // after a short cycle, which would give the JPEG a pattern to compress.
            line[x] = qRgb(int(state >> 24), int(state >> 16) & 255, int(state >> 8) & 255);
        }
    }
    return image;
}

// What the upload helper asked of the screen.
struct Screen {
    // Holds "hide", "dismiss" and "message:" plus the text in the order the calls came, so one
    // list comparison checks both the calls and their order.
    QStringList events;
    QList<std::pair<qint64, qint64>> progress;
    // Keyed by the address the image was stored under, which lets a test find out which picture an
    // address belongs to.
    QHash<QString, QImage> cache;
    // Stays at -1 until the picker is asked for, a value no real limit would have.
    int pickerMax = -1;
    bool pickerAvatar = false;
    // The picker's completion is kept here instead of being run; a test calls it later to play the
    // user's choice.
    OVRINNetworkHooks::ImagesCompletion pickerResult;
};

// Fixture that stands in for the screen: the hooks write to m_screen, and record() does the same
// for a helper's completion.
class Uploads : public SandboxSuite {
protected:
    // The hooks live in one shared object while the lambdas capture this fixture. GoogleTest
    // builds a new fixture for each test, so they have to be set again here to reach the current
    // m_screen.
    void SetUp() override {
        SandboxSuite::SetUp();
        OVRINNetworkHooks& hooks = OVRINNetworkHooks::shared();
        hooks.showUploadProgress = [this](QWidget*, qint64 done, qint64 total) { m_screen.progress.append({done, total}); };
        hooks.hideUploadProgress = [this](QWidget*) { m_screen.events << "hide"; };
        hooks.dismissLoading = [this](QWidget*) { m_screen.events << "dismiss"; };
        hooks.showMessage = [this](QWidget*, const QString& text) { m_screen.events << "message:" + text; };
        hooks.storeImage = [this](const QImage& image, const QString& address) { m_screen.cache.insert(address, image); };
        // Nothing opens and nothing is answered here. The request stays pending until the test
        // calls pickerResult, so the moment before the choice can be checked too.
        hooks.selectImages = [this](QWidget*, int max, bool avatar, bool, OVRINNetworkHooks::ImagesCompletion done) {
            m_screen.pickerMax = max;
            m_screen.pickerAvatar = avatar;
            m_screen.pickerResult = std::move(done);
        };
    }

    // The count stands beside the flag because done alone could not show a completion that ran
    // twice.
    struct Outcome {
        bool done = false;
        int calls = 0;
        QImage image;
        QString address, message;
    };
    // The returned completion holds a reference, so the Outcome must stay alive until the upload
    // has answered. That is why the tests spin on done before they leave its scope.
    static OVRINImageUploadHelperzqv::Completion record(Outcome& outcome) {
        return [&outcome](const QImage& image, const QString& address, const QString& message) {
            ++outcome.calls;
            outcome.done = true;
            outcome.image = image;
            outcome.address = address;
            outcome.message = message;
        };
    }

    Screen m_screen;
    // Gives the helper a view that is not null. The hooks ignore which widget they get, and
    // passing nullptr instead is a case of its own.
    QWidget m_view;
};

} // namespace

// Calls the service without the helper, so the progress pairs and the raw result come straight
// from the upload, with no hook in between.
TEST_F(Uploads, ImageUploadReportsProgressAndTheStoredFileIsServedBack) {
    signIn("u-up");
    const QImage image = noisyImage();
    QList<std::pair<qint64, qint64>> progress;
    std::optional<OVRINResponseResultzqv> result;
    OVRINCommonNetService::doUploadImage(
        image, "FEED_BACK", 0.9, {}, [&](qint64 done, qint64 total) { progress.append({done, total}); },
        [&](const OVRINResponseResultzqv& r) { result = r; });
    // The callbacks refer to locals of this test, so the wait has to end with an answer before
    // anything is read.
    ASSERT_TRUE(spinUntil([&] { return result.has_value(); }, 20000));
    ASSERT_EQ(result->responseCode, 200) << result->responseMessage.toStdString();
    // The data of a good answer is a list whose first entry is the address. An empty list would
    // give an empty string here and fail the prefix check below.
    const QString address = result->responseJson().toArray().first().toString();
    EXPECT_TRUE(address.startsWith(sandbox().frontDomain() + "/uploads/"));

    // Stops the test when there are too few reports, since last() below needs a list that is not
    // empty and the loop needs a pair to compare.
    ASSERT_GE(progress.size(), 2);
    for (qsizetype i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i].first, progress[i - 1].first);
    // The last report must say that everything was sent, with done equal to total.
    EXPECT_EQ(progress.last().first, progress.last().second);
    // A total this large shows that the progress counts the picture itself and not just a small
    // request around it.
    EXPECT_GT(progress.last().second, 100000);

    // What is served back is the JPEG that was sent.
    const QByteArray served = testing_support::fetched(address, OVRINNetworkConfig::uploadAuthorization(QUrl(address)));
    // FF D8 FF is how a JPEG stream begins: the start marker, then the first byte of the next
    // marker.
    ASSERT_TRUE(served.startsWith("\xFF\xD8\xFF"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(served));
    // Only the size is compared, because JPEG is lossy and the noisy pixels do not come back
    // exactly.
    EXPECT_EQ(back.size(), image.size());

    // Uploads go with the session, and the type in clear.
    const QJsonObject seen = lastRequest("/common/upload");
    EXPECT_EQ(seen.value("userId").toString(), "u-up");
    // The whole object is compared, so an additional parameter would fail as well as a missing
    // one.
    EXPECT_EQ(seen.value("params").toObject(), (QJsonObject{{"uploadType", "FEED_BACK"}}));
    EXPECT_FALSE(seen.value("encrypted").toBool());
}

// The file path has no picture to decode or cache. The bytes must arrive unchanged, and the name
// and content type must follow the file.
TEST_F(Uploads, FileUploadGoesAsAmrUnderItsOwnName) {
    signIn("u-voice");
    QTemporaryDir dir;
    const QString path = dir.filePath("note-1.amr");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Six bytes of AMR header and 4000 of filling, 4006 in all, enough to compare the served file
    // byte for byte.
    const QByteArray voice = QByteArray("#!AMR\n") + QByteArray(4000, '\x3c');
    file.write(voice);
    // Closing writes out what QFile still buffers; before that the helper could read a file that
    // is too short.
    file.close();

    Outcome outcome;
    OVRINImageUploadHelperzqv::doUploadDataWithPath(path, OVRINImageUploadTypeChatMessageAudio, &m_view, record(outcome));
    ASSERT_TRUE(spinUntil([&] { return outcome.done; }, 20000));
    EXPECT_TRUE(outcome.message.isNull()) << outcome.message.toStdString();
    // A null image with a null message is how a file upload succeeds: the address is the only
    // thing handed back.
    EXPECT_TRUE(outcome.image.isNull());
    EXPECT_TRUE(outcome.address.endsWith(".amr"));
    EXPECT_EQ(testing_support::fetched(outcome.address, OVRINNetworkConfig::uploadAuthorization(QUrl(outcome.address))), voice);
    EXPECT_TRUE(m_screen.cache.isEmpty());

    // The server's own list shows the file name and content type it received, which the address
    // alone does not tell. The newest entry is the last.
    const QJsonArray uploads = sandbox().control("GET", "api/common").toObject().value("uploads").toArray();
    ASSERT_FALSE(uploads.isEmpty());
    const QJsonObject stored = uploads.last().toObject();
    EXPECT_EQ(stored.value("address").toString(), outcome.address);
    EXPECT_EQ(stored.value("uploadType").toString(), "CHAT_MESSAGE_AUDIO");
    EXPECT_EQ(stored.value("fileName").toString(), "note-1.amr");
    EXPECT_EQ(stored.value("contentType").toString(), "audio/amr");
}

// The good path through the helper, from progress to the cached image.
TEST_F(Uploads, HelperShowsProgressCachesTheImageAndHandsBackTheAddress) {
    signIn("u-helper");
    const QImage image = noisyImage();
    Outcome outcome;
    OVRINImageUploadHelperzqv::doUploadImage(image, OVRINImageUploadTypeUserIdentity, &m_view, record(outcome));
    ASSERT_TRUE(spinUntil([&] { return outcome.done; }, 20000));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.message.isNull()) << outcome.message.toStdString();
    ASSERT_FALSE(outcome.address.isEmpty());
    // The completion gets the picture that was passed in, not one decoded from the JPEG, which
    // would differ in its pixels. The cache entry below is held to the same rule.
    EXPECT_EQ(outcome.image, image);
    EXPECT_EQ(m_screen.cache.value(outcome.address), image);
    // Success hides the progress and then dismisses the loading view, with no message. A failure
    // gives a different sequence, checked in the next test.
    EXPECT_EQ(m_screen.events, (QStringList{"hide", "dismiss"}));
    ASSERT_GE(m_screen.progress.size(), 2);
    EXPECT_EQ(m_screen.progress.last().first, m_screen.progress.last().second);
    EXPECT_EQ(lastRequest("/common/upload").value("params").toObject(), (QJsonObject{{"uploadType", "USER_IDENTITY"}}));
}

// Each case ends in the same way for the caller: one completion with a null image, a null address
// and a message, and that same message on the screen.
TEST_F(Uploads, FailuresReachTheCompletionAndTheScreenWithAMessage) {
    struct Case {
        const char* name;
        bool signedIn;
        // An empty object means that no rule is added and the server answers by itself.
        QJsonObject fault;
        QString message;
    };
    // Two of the cases answer 200 with a success code but give no usable address: one has an empty
    // list, the other an object where the list should be. Both must count as failures with the
    // text "Failed".
    const QList<Case> cases{
        {"signed out: the server's message", false, {}, "Please sign in"},
        {"success without an address", true,
         {{"action", "body"}, {"status", 200}, {"body", R"({"code":200,"msg":"success","data":[]})"}}, "Failed"},
        {"success with no list", true,
         {{"action", "body"}, {"status", 200}, {"body", R"({"code":200,"msg":"success","data":{"url":"x"}})"}},
         "Failed"},
        {"transport failure", true, {{"action", "close"}}, network_test::localizedText("Net_Error")},
    };
    for (const Case& c : cases) {
        // A rule left from the round before could answer in place of the one this case sets up.
        ASSERT_TRUE(sandbox().clearHttpFaults());
        // Drops the session of the round before, so a signed-out case does not depend on its place
        // in the list.
        m_token.clear();
        if (c.signedIn)
            signIn("u-fail");
        if (!c.fault.isEmpty()) {
            QJsonObject rule = c.fault;
            // The path is the same for every fault, so it is added here and the cases name only
            // what goes wrong.
            rule.insert("path", "/common/upload");
            ASSERT_TRUE(sandbox().addHttpFault(rule));
        }
        // The events and the cache add up over calls; without a fresh Screen the comparison below
        // would include earlier rounds.
        m_screen = Screen{};
        Outcome outcome;
        OVRINImageUploadHelperzqv::doUploadImage(noisyImage(), OVRINImageUploadTypeFeedBack, &m_view, record(outcome));
        ASSERT_TRUE(spinUntil([&] { return outcome.done; }, 20000)) << c.name;
        EXPECT_EQ(outcome.calls, 1) << c.name;
        EXPECT_TRUE(outcome.address.isNull()) << c.name;
        EXPECT_TRUE(outcome.image.isNull()) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        // A failure hides twice and then shows the message, without "dismiss". The exact list also
        // catches a message shown twice or too early.
        EXPECT_EQ(m_screen.events, (QStringList{"hide", "hide", "message:" + c.message})) << c.name;
        EXPECT_TRUE(m_screen.cache.isEmpty()) << c.name;
    }

    // Without a view nothing is shown; the completion still runs.
    m_screen = Screen{};
    Outcome quiet;
    OVRINImageUploadHelperzqv::doUploadImage(noisyImage(), OVRINImageUploadTypeFeedBack, nullptr, record(quiet));
    ASSERT_TRUE(spinUntil([&] { return quiet.done; }, 20000));
    EXPECT_TRUE(m_screen.events.isEmpty());
    EXPECT_TRUE(m_screen.progress.isEmpty());
}

// Covers the mapping from type number to picker mode and server text, then the two ways a picker
// can answer: with nothing and with an image.
TEST_F(Uploads, PickerOpensInAvatarModeForPhotoTypesAndAnEmptyPickUploadsNothing) {
    struct Case {
        quint64 type;
        bool avatar;
        QString text;
    };
    // Types 0, 1 and 7 open the picker in avatar mode. 42 stands for a number with no text of its
    // own: it still opens the picker, in plain mode, and gives an empty text.
    const QList<Case> cases{{0, true, "PROFILE_PHOTO"},  {1, true, "AVATAR"},         {3, false, "USER_IDENTITY"},
                            {7, true, "IM_PROFILE_PHOTO"}, {8, false, "CHAT_MESSAGE_IMAGE"}, {42, false, ""}};
    for (const Case& c : cases) {
        // Empty callbacks are enough here, because the picker's completion is stored and replaced
        // by the next round without being called.
        OVRINImageUploadHelperzqv::selectAndUploadImageWithType(c.type, &m_view, {}, {});
        EXPECT_EQ(m_screen.pickerAvatar, c.avatar) << c.type;
        EXPECT_EQ(m_screen.pickerMax, 1) << c.type;
        EXPECT_EQ(OVRINImageUploadHelperzqv::uploadTypeText(c.type), c.text) << c.type;
    }

    int selected = 0;
    Outcome outcome;
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
        3, &m_view, [&](const QImage&) { ++selected; }, record(outcome));
    // An empty list is a picker closed without a choice. There is no spin before the next check,
    // so the completion has to run within this call.
    m_screen.pickerResult({});
    EXPECT_EQ(outcome.calls, 1);
    // All three values null tells a cancelled pick from a failure, which brings a message.
    EXPECT_TRUE(outcome.image.isNull() && outcome.address.isNull() && outcome.message.isNull());
    EXPECT_EQ(selected, 0);
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_TRUE(lastRequest("/common/upload").isEmpty());

    // A picked image is handed to the select callback, then uploaded.
    signIn("u-pick");
    Outcome picked;
    QImage chosen;
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
        7, &m_view, [&](const QImage& image) { chosen = image; }, record(picked));
    const QImage image = noisyImage();
    // The select callback must run within this call, before the upload has answered, since chosen
    // is checked on the next line.
    m_screen.pickerResult({image});
    EXPECT_EQ(chosen, image);
    ASSERT_TRUE(spinUntil([&] { return picked.done; }, 20000));
    EXPECT_FALSE(picked.address.isEmpty()) << picked.message.toStdString();
    EXPECT_EQ(lastRequest("/common/upload").value("params").toObject(), (QJsonObject{{"uploadType", "IM_PROFILE_PHOTO"}}));
}

// Mixes two pictures with an address that is already known, and delays one upload so that the
// answers can come out of order.
TEST_F(Uploads, AFormsPicturesGetTheirAddressesInTheirOrderWhateverOrderTheAnswersCome) {
    signIn("u-pictures");
    // The first upload to reach the server answers late.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 400}, {"count", 1}, {"path", "/common/upload"}}));
    // The two pictures differ, so the cache can show which of them each returned address belongs
    // to.
    const QImage large = noisyImage();
    QImage small(12, 12, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QString kept = sandbox().frontDomain() + QStringLiteral("/uploads/kept.png");
    // The outer optional says whether the callback has run, the inner one whether it brought
    // addresses. One level could not tell "no answer yet" from "failed".
    std::optional<std::optional<QStringList>> answer;
    OVRINImageUploadHelperzqv::uploadPicturesInOrder({large, kept, small}, OVRINImageUploadTypeFeedBack,
                                                     [&](std::optional<QStringList> addresses) { answer = addresses; });
    ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }, 20000));
    ASSERT_TRUE(answer->has_value());
    const QStringList addresses = **answer;
    ASSERT_EQ(addresses.size(), 3);
    // The cache serves as the proof of order: the address at position 0 must lead to the first
    // picture, whichever upload finished first.
    EXPECT_EQ(m_screen.cache.value(addresses.at(0)), large);
    // An entry that is already an address keeps its place and comes back unchanged.
    EXPECT_EQ(addresses.at(1), kept);
    EXPECT_EQ(m_screen.cache.value(addresses.at(2)), small);
    EXPECT_NE(addresses.at(0), addresses.at(2));
    // No HUD: the form shows its own.
    EXPECT_TRUE(m_screen.events.isEmpty());
}

TEST_F(Uploads, AFormsPicturesGiveNoAddressesWhenOneUploadFails) {
    signIn("u-pictures");
    // With a count of 1 the rule fails a single upload and leaves the other to succeed, so the
    // test shows that one failure is enough to lose the whole list.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"count", 1}, {"path", "/common/upload"}}));
    QImage small(12, 12, QImage::Format_RGB32);
    small.fill(Qt::blue);
    std::optional<std::optional<QStringList>> answer;
    int calls = 0;
    OVRINImageUploadHelperzqv::uploadPicturesInOrder({small, noisyImage()}, OVRINImageUploadTypeFeedBack,
                                                     [&](std::optional<QStringList> addresses) {
                                                         ++calls;
                                                         answer = addresses;
                                                     });
    ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }, 20000));
    // The callback has run but the inner optional is empty: no partial list is handed out.
    EXPECT_FALSE(answer->has_value());
    EXPECT_EQ(calls, 1);

    // Only addresses: answered at once, as they are.
    std::optional<std::optional<QStringList>> plain;
    OVRINImageUploadHelperzqv::uploadPicturesInOrder({QStringLiteral("a.png"), QStringLiteral("b.png")},
                                                     OVRINImageUploadTypeFeedBack,
                                                     [&](std::optional<QStringList> addresses) { plain = addresses; });
    // Checked without spinning, so a list with nothing to upload must be answered before the call
    // returns.
    ASSERT_TRUE(plain.has_value() && plain->has_value());
    EXPECT_EQ(**plain, (QStringList{"a.png", "b.png"}));
}

// The back end serves a user's uploads only with the session: the app's own clients send it
// to the upload folder of the front domain, and to no other address.
TEST_F(Uploads, TheAppsClientsShowItsOwnUploadsWithTheSessionAndSendItNowhereElse) {
    const QString token = signIn("u-own-pictures");
    std::optional<OVRINResponseResultzqv> result;
    OVRINCommonNetService::doUploadImage(noisyImage(), "FEED_BACK", 0.9, {}, {},
                                         [&](const OVRINResponseResultzqv& r) { result = r; });
    ASSERT_TRUE(spinUntil([&] { return result.has_value(); }, 20000));
    ASSERT_EQ(result->responseCode, 200) << result->responseMessage.toStdString();
    const QString address = result->responseJson().toArray().first().toString();
    // The first half of the proof: a plain fetch without the header gets nothing, so the success
    // below can only come from the header.
    EXPECT_TRUE(testing_support::fetched(address).isEmpty()) << "served to no one without the session";

    platform::HttpClient client;
    platform::HttpRequest request;
    // No header is set on this request. The session has to be added by the client itself, going by
    // the address.
    request.url = QUrl(address);
    std::optional<platform::HttpResponse> answer;
    client.send(request, [&](const platform::HttpResponse& r) { answer = r; });
    ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }, 20000));
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(answer->body.startsWith("\xFF\xD8\xFF"));

    const QUrl front(sandbox().frontDomain());
    QUrl otherPort = front;
    // Same scheme and host with only the port changed: a front domain on 8080 would give 8081
    // here.
    otherPort.setPort(front.port() + 1);
    const struct {
        const char* name;
        QString address;
        bool sent;
    } cases[] = {
        {"an upload", address, true},
        {"another host's upload folder", QStringLiteral("http://example.com/uploads/a.jpg"), false},
        {"another port", otherPort.toString() + QStringLiteral("/uploads/a.jpg"), false},
        {"another folder of the front domain", sandbox().frontDomain() + QStringLiteral("/web/a.jpg"), false},
        {"a folder named like it", sandbox().frontDomain() + QStringLiteral("/uploadsx/a.jpg"), false},
    };
    // An address counts only if host, port and folder all match. "/uploadsx/" shows that comparing
    // the beginning of the path without its closing slash would be too loose. For the rest, an
    // empty value means that no header is sent.
    for (const auto& c : cases)
        EXPECT_EQ(OVRINNetworkConfig::uploadAuthorization(QUrl(c.address)),
                  c.sent ? QByteArray("Bearer ") + token.toUtf8() : QByteArray())
            << c.name;
}
