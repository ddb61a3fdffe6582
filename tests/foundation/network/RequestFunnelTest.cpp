// The services' one funnel: a verb of its own type, the kind of a failure beside the
// envelope's code, and the notice that tells the user an action of theirs failed.

#include "NetworkTestSupport.h"

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/NoticePresenter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using network_test::SandboxSuite;
using testing_support::spinUntil;

namespace {

// What the services asked the screens to show.
class RecordingNotices : public NoticePresenter {
public:
    void showToast(ToastStyle, const QString&, const QString&, std::function<void()>) override {}
    void showAlert(const QString&, const QString&, const QList<NoticeAction>&, platform::ViewController*) override {}
    // Records the text and its host together, so the same index in both lists describes one
    // message. The other kinds of notice are ignored.
    void showMessage(const QString& text, QWidget* over) override {
        messages.append(text);
        hosts.append(over);
    }
    void showBusy(QWidget*) override {}
    void hideBusy(QWidget*) override {}

    QStringList messages;
    QList<QWidget*> hosts;
};

// Adds a recording presenter to the sandbox fixture and turns the asynchronous request into a call
// that returns its result.
class Funnel : public SandboxSuite {
protected:
    void SetUp() override {
        // The base goes first: it starts from a fresh sandbox and fills in the hooks that the
        // requests and the fallback text rely on.
        SandboxSuite::SetUp();
        // The fixture keeps its own shared pointer, so a test can read what was recorded through
        // the installed presenter.
        notices = std::make_shared<RecordingNotices>();
        NoticePresenter::install(notices);
    }
    void TearDown() override {
        // Takes the presenter out before the base clears the hooks, the reverse of the order in
        // SetUp.
        NoticePresenter::install(nullptr);
        SandboxSuite::TearDown();
    }
    OVRINResponseResultzqv ask(HttpMethod method, const QString& path, const QVariantMap& parms = {}) {
        std::optional<OVRINResponseResultzqv> result;
        OVRINBaseNetServicezqv::request(method, path, parms, OVRINModelClass{},
                                        [&](const OVRINResponseResultzqv& r) { result = r; });
        // The completion arrives through the event loop, so the loop is run until the result is
        // there. If it never comes, the expectation fails and the default result below is
        // returned, where reading an empty optional would throw.
        EXPECT_TRUE(spinUntil([&] { return result.has_value(); }, 20000));
        return result.value_or(OVRINResponseResultzqv{});
    }

    std::shared_ptr<RecordingNotices> notices;
};

} // namespace

// Checks the verb in the server's own log, not in the client. The two verbs also differ in their
// body: the GET is logged as not encrypted, the PUT as encrypted.
TEST_F(Funnel, TheVerbReachesTheServerAsAsked) {
    EXPECT_EQ(ask(HttpMethod::Get, QStringLiteral("/front/common/banner"), {{"type", "INDEX"}}).responseCode, 200);
    EXPECT_EQ(lastRequest("/front/common/banner").value("method").toString(), "GET");
    EXPECT_FALSE(lastRequest("/front/common/banner").value("encrypted").toBool());

    EXPECT_EQ(ask(HttpMethod::Put, QStringLiteral("/front/common/fcmToken"), {{"token", "fcm:1"}}).responseCode, 200);
    const QJsonObject put = lastRequest("/front/common/fcmToken");
    EXPECT_EQ(put.value("method").toString(), "PUT");
    EXPECT_TRUE(put.value("encrypted").toBool());
    // The log holds the parameters after decryption, so equality here shows that the server could
    // open the body with the stamp sent.
    EXPECT_EQ(put.value("params").toObject(), (QJsonObject{{"token", "fcm:1"}}));
}

// The code alone is ambiguous: an HTTP 503 and a closed connection both give 500, and only the
// failure kind separates them. A refusal such as 803 is still a readable envelope, so its kind is
// None and the code carries the reason.
TEST_F(Funnel, AFailureSaysWhatKindItIsBesideTheCode) {
    struct Case {
        const char* name;
        QJsonObject fault; // none: the server answers
        NetFailure failure;
        qint64 code;
    };
    const QList<Case> cases{
        {"an envelope", {}, NetFailure::None, 200},
        {"an envelope refusing", {{"action", "body"}, {"status", 200}, {"body", R"({"code":803,"msg":"Closed"})"}},
         NetFailure::None, 803},
        {"an HTTP error", {{"action", "status"}, {"status", 503}}, NetFailure::HttpStatus, 500},
        {"no answer", {{"action", "close"}}, NetFailure::Transport, 500},
        {"an HTML page", {{"action", "body"}, {"status", 200}, {"body", "<html>down</html>"}, {"contentType", "text/html"}},
         NetFailure::NotJson, 0},
    };
    for (const Case& c : cases) {
        // A rule from the row before would otherwise still be in force, and the first row needs a
        // server without faults.
        ASSERT_TRUE(sandbox().clearHttpFaults());
        if (!c.fault.isEmpty()) {
            // The path is added to a copy, which ties the fault to the one address that this test
            // requests.
            QJsonObject rule = c.fault;
            rule.insert("path", "/front/common/update");
            ASSERT_TRUE(sandbox().addHttpFault(rule)) << c.name;
        }
        const OVRINResponseResultzqv result = ask(HttpMethod::Get, QStringLiteral("/front/common/update"));
        EXPECT_EQ(result.failure, c.failure) << c.name;
        EXPECT_EQ(result.responseCode, c.code) << c.name;
    }
    ASSERT_TRUE(sandbox().clearHttpFaults());
    // Points the client at a local port where no server is expected to listen, so the connection
    // itself fails. This covers a failure before any request is sent, beside the connection closed
    // by the server above.
    OVRINNetworkHooks::shared().frontDomain = [] { return QStringLiteral("http://127.0.0.1:1"); };
    EXPECT_EQ(ask(HttpMethod::Get, QStringLiteral("/front/common/update")).failure, NetFailure::Transport);
}

TEST_F(Funnel, AFailedActionIsToldWithTheServersMessageElseTheFallbackElseTheNetworkError) {
    OVRINResponseResultzqv ok;
    ok.responseCode = 200;
    // A result with code 200 returns false and shows nothing, so a caller can use the return value
    // to decide whether to go on.
    EXPECT_FALSE(OVRINBaseNetServicezqv::tellIfFailed(ok, nullptr, QStringLiteral("Not saved")));
    EXPECT_TRUE(notices->messages.isEmpty());

    OVRINResponseResultzqv refused;
    refused.responseCode = 803;
    refused.responseMessage = QStringLiteral("Market closed");
    QWidget host;
    EXPECT_TRUE(OVRINBaseNetServicezqv::tellIfFailed(refused, &host, QStringLiteral("Not saved")));
    // With the server's message gone the fallback is next in line. The call after it passes no
    // fallback either, which leaves the Net_Error text.
    refused.responseMessage.clear();
    EXPECT_TRUE(OVRINBaseNetServicezqv::tellIfFailed(refused, nullptr, QStringLiteral("Not saved")));
    EXPECT_TRUE(OVRINBaseNetServicezqv::tellIfFailed(refused));
    // The last text comes through the localizedString hook, which the base fixture points at the
    // same function as used here.
    EXPECT_EQ(notices->messages, (QStringList{"Market closed", "Not saved", network_test::localizedText("Net_Error")}));
    // The host is handed on as given; a call without one passes null.
    EXPECT_EQ(notices->hosts, (QList<QWidget*>{&host, nullptr, nullptr}));
}
