/*
 * Checks how the app builds its web addresses from the configured web domain, and which pages and
 * scripts count as belonging to that domain. Each test sets the domain through one helper, which
 * carries it from the deployment settings into the shared run info, where the address functions
 * find it. The expected addresses are compared character by character, because slashes, encoding
 * and parameter order are part of the result. The page check and the generated script apply the
 * same rule, once in C++ and once inside the web page.
 */
#include "surfaces/bases/web/OVRINH5Url.h"
#include "surfaces/bases/web/WebBridgeTrust.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "platform/core/DeploymentConfig.h"

#include <gtest/gtest.h>

namespace {

class H5AddressTest : public ::testing::Test {
protected:
    void SetUp() override { useWebDomain("https://h5.ovrin.example/"); }
    // The setting goes back first and the manager is replaced after it, so the test's domain is
    // left in neither place.
    void TearDown() override {
        platform::DeploymentConfig::reload();
        OVRINRunInfozqv::replaceSharedManager();
    }
    // The order matters: the setting is changed, the old manager is dropped, and ovrin_config()
    // then fills the new one. The assertion proves the domain arrived, as otherwise every address
    // below would be compared against the wrong one. When it fails in a call from a test body, it
    // leaves only this helper and the test goes on.
    static void useWebDomain(const QString& domain) {
        platform::DeploymentConfig::set("webDomain", domain);
        OVRINRunInfozqv::replaceSharedManager();
        OVRINRunInfozqv::sharedManager().ovrin_config();
        ASSERT_EQ(OVRINRunInfozqv::sharedManager().settingModel.webDomain, domain);
    }
};

TEST_F(H5AddressTest, PlainAddressesAreTheWebDomainFollowedByTheirPath) {
    // The addresses are worked out while this array is built, all under the domain from SetUp. The
    // change of domain further down therefore affects only addresses asked for after it.
    const std::pair<QString, QString> cases[] = {
        {OVRINH5Url::ovrin_clientAgreementUrl(), "https://h5.ovrin.example/protocol/client.html"},
        {OVRINH5Url::ovrin_privacyAndCookieDisclosureUrl(), "https://h5.ovrin.example/protocol/cookie.html"},
        {OVRINH5Url::legalNoticeUrl(), "https://h5.ovrin.example/protocol/legal.html"},
        {OVRINH5Url::ovrin_riskDisclosureUrl(), "https://h5.ovrin.example/protocol/risk.html"},
        {OVRINH5Url::helpUrl(), "https://h5.ovrin.example/help-center/#/help"},
        {OVRINH5Url::inviteFriendUrl(), "https://h5.ovrin.example/invite/info"},
        {OVRINH5Url::sessionUrl(), "https://h5.ovrin.example/guide/#/lesson"},
        {OVRINH5Url::testUrl(), "https://h5.ovrin.example/guide/#/quiz"},
        {OVRINH5Url::guideUrl(), "https://h5.ovrin.example/case/index"},
        {OVRINH5Url::ovrin_transcationMatchUrl(), "https://h5.ovrin.example/team-confrontation/#/?share=false"},
        {OVRINH5Url::vipUrl(), "https://h5.ovrin.example/tutorial/#/vipAccount"},
        // No slash before "#", unlike the other tutorial pages.
        {OVRINH5Url::aboutUsUrl(), "https://h5.ovrin.example/tutorial#/about-us"},
        {OVRINH5Url::tradixUrl(), "https://h5.ovrin.example/tutorial/#/product-announcement"},
        {OVRINH5Url::redpackageUrl(), "https://h5.ovrin.example/red-package"},
        {OVRINH5Url::inviteRuleUrl(), "https://h5.ovrin.example/invite/invite-rule/"},
        {OVRINH5Url::ovrin_inviteGuidelineUrl(), "https://h5.ovrin.example/invite/raiders/"},
        // Three paths start with "/": nothing is normalised, the slash doubles.
        {OVRINH5Url::ovrin_cashBonusUrl(), "https://h5.ovrin.example//cash-bonus#/"},
        {OVRINH5Url::ovrin_cashBackUrl(), "https://h5.ovrin.example//cashback#/"},
        {OVRINH5Url::ovrin_demoUrl(), "https://h5.ovrin.example//tutorial/#/dome-rules"},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(address, expected);

    // Read again on every call.
    useWebDomain("https://other.example/h5/");
    EXPECT_EQ(OVRINH5Url::helpUrl(), "https://other.example/h5/help-center/#/help");
}

TEST_F(H5AddressTest, ValuesJoinedIntoAddressesAreEncoded) {
    OVRINLocalizedzqv::sharedInstance().setLanguage("zh-Hant-TW");
    // A missing region still leaves "region=" in the address, unlike the teacher below, whose
    // whole parameter is dropped when null or empty.
    EXPECT_EQ(OVRINH5Url::ovrin_certificateUploadDemoUrl(QString()),
              "https://h5.ovrin.example/upload-sample?locale=zh-Hant-TW&region=");
    // "&" becomes %26 and "=" becomes %3D, so the value stays inside region and cannot add a
    // parameter x.
    EXPECT_EQ(OVRINH5Url::ovrin_certificateUploadDemoUrl("GB&x=1"),
              "https://h5.ovrin.example/upload-sample?locale=zh-Hant-TW&region=GB%26x%3D1");

    EXPECT_EQ(OVRINH5Url::liveShareUrl("8812", QString()), "https://h5.ovrin.example/live-share#/?recordId=8812");
    EXPECT_EQ(OVRINH5Url::liveShareUrl("8812", ""), "https://h5.ovrin.example/live-share#/?recordId=8812");
    // A space must come out as %20, not "+", and the Chinese character as its three UTF-8 bytes,
    // E5 90 B4.
    EXPECT_EQ(OVRINH5Url::liveShareUrl("8812", "Mia Wu 吴"),
              "https://h5.ovrin.example/live-share#/?recordId=8812&teacher=Mia%20Wu%20%E5%90%B4");
    EXPECT_EQ(OVRINH5Url::liveShareUrl("1&x=2", "T"), "https://h5.ovrin.example/live-share#/?recordId=1%26x%3D2&teacher=T");
    EXPECT_EQ(OVRINH5Url::ovrin_liveTeacherDetailUrl("Mia Wu"),
              "https://h5.ovrin.example/live-share#/teacherPublicity?teacher=Mia%20Wu");
    // The two numbers are easy to swap: the first goes to calendarEconomicId, the second to Id.
    EXPECT_EQ(OVRINH5Url::ovrin_calendarShareUrl("77", "1203"),
              "https://h5.ovrin.example/economic-calendar/#/?calendarEconomicId=77&Id=1203&locale=zh-Hant-TW");

    // The customer-service chat address: English of any kind is "en-us"; no "?" is added.
    const std::pair<QString, QString> languages[] = {
        {"en", "https://chat.example/im?c=1&language=en-us"},
        {"zh-Hant-TW", "https://chat.example/im?c=1&language=zh-Hant-TW"},
        {"ja", "https://chat.example/im?c=1&language=ja"},
    };
    for (const auto& [language, expected] : languages) {
        OVRINLocalizedzqv::sharedInstance().setLanguage(language);
        EXPECT_EQ(OVRINH5Url::ovrin_localizationUdeskUrl("https://chat.example/im?c=1"), expected) << language.toStdString();
    }
    // Relies on the loop above having ended with "ja".
    EXPECT_EQ(OVRINH5Url::ovrin_localizationUdeskUrl("https://chat.example/im"), "https://chat.example/im&language=ja");
    // The language lives in a shared object that TearDown does not reset, so the test puts it back
    // itself.
    OVRINLocalizedzqv::sharedInstance().setLanguage("en");
}

TEST_F(H5AddressTest, TheServiceAddressIsSignedForTheUserWithAKeyThatStaysOutOfIt) {
    EXPECT_EQ(OVRINH5Url::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Text outside ASCII pins down the bytes that are hashed: another text encoding would give
    // another digest.
    EXPECT_EQ(OVRINH5Url::sha1("中文 text"), "8196853fafadd15eaf63573b71d38bb2f9f9c3a8");

    // With the key, the nonce and the time all fixed, the signature comes out the same on every
    // run and can be compared whole.
    const QString key = "7c1e4a9d2f6b83c05e9a1d4f7b2c6e83";
    OVRINH5Url::SignedServiceFields fields;
    fields.userId = "100023";
    fields.mobile = "44-7700900123";
    fields.email = "ann+fx@example.com";
    fields.nickname = "Ann Lee";
    fields.nonce = "4821";
    fields.timestampMs = 1715000000000;
    const QString signedUrl = OVRINH5Url::signedServiceUrl("https://chat.example/im?c=1", fields, key);
    // The signature is 40 hexadecimal digits in upper case, whereas sha1() returns lower case. The
    // "+" in the mail address must become %2B, since many servers read a bare "+" in a query as a
    // space. The user's id is sent twice, as userId and as web_token.
    EXPECT_EQ(signedUrl, "https://chat.example/im?c=1&signature=4A9589979795F6A576667063192506DED0969597"
                         "&c_phone=44-7700900123&c_email=ann%2Bfx%40example.com&c_name=Ann%20Lee&userId=100023"
                         "&nonce=4821&timeStamp=1715000000000&web_token=100023");
    EXPECT_FALSE(signedUrl.contains(key));

    // The real call signs with the deployment's key, a fresh nonce and the clock.
    EXPECT_EQ(platform::DeploymentConfig::string("customerServiceSigningKey").size(), 32);
    // The nonce and the time differ from call to call, so only the fixed start of the address and
    // the absence of the key can be checked.
    const QString first = OVRINH5Url::handle("https://chat.example/im?c=1");
    EXPECT_TRUE(first.startsWith("https://chat.example/im?c=1&signature="));
    EXPECT_FALSE(first.contains(platform::DeploymentConfig::string("customerServiceSigningKey")));
}

TEST_F(H5AddressTest, OnlyPagesOnTheWebDomainAreTheAppsOwn) {
    struct Case {
        const char* domain;
        const char* page;
        bool own;
    };
    // Scheme, host and port must all match, and the page's path must lie in the domain's folder.
    // Port 443 is what https implies, so writing it out changes nothing. Hosts are compared by
    // name, not by where they lead: localhost is not 127.0.0.1. Plain http is accepted for the
    // loopback address, but not for h5.ovrin.example, even when page and domain agree.
    const Case cases[] = {
        {"https://h5.ovrin.example/", "https://h5.ovrin.example/invite/info", true},
        {"https://h5.ovrin.example/", "https://h5.ovrin.example:443/x", true},
        {"https://h5.ovrin.example/", "http://h5.ovrin.example/x", false},             // not over https
        {"https://h5.ovrin.example/", "https://h5.ovrin.example.evil.net/x", false},   // another host
        {"https://h5.ovrin.example/", "https://evil.net/?https://h5.ovrin.example/", false},
        {"https://h5.ovrin.example/", "https://h5.ovrin.example:8443/x", false},       // another port
        {"https://h5.ovrin.example/app/", "https://h5.ovrin.example/app/page", true},
        {"https://h5.ovrin.example/app/", "https://h5.ovrin.example/other/page", false},
        // The path check ends at a segment, with or without the domain's last "/".
        {"https://h5.ovrin.example/app/", "https://h5.ovrin.example/app", true},
        {"https://h5.ovrin.example/app/", "https://h5.ovrin.example/apple", false},
        {"https://h5.ovrin.example/app", "https://h5.ovrin.example/app", true},
        {"https://h5.ovrin.example/app", "https://h5.ovrin.example/app/page", true},
        {"https://h5.ovrin.example/app", "https://h5.ovrin.example/apple/page", false},
        {"https://h5.ovrin.example/app", "https://h5.ovrin.example/app.evil/page", false},
        {"http://127.0.0.1:18080/h5", "http://127.0.0.1:18080/h5evil/x", false},
        {"http://127.0.0.1:18080/", "http://127.0.0.1:18080/test/#/index", true},      // the local back end
        {"http://127.0.0.1:18080/", "http://localhost:18080/test/", false},
        {"http://127.0.0.1:18080/", "http://127.0.0.1:18081/test/", false},
        {"http://h5.ovrin.example/", "http://h5.ovrin.example/x", false},              // plain http elsewhere: nobody
        {"https://h5.ovrin.example/", "about:blank", false},
        {"https://h5.ovrin.example/", "", false},
    };
    // The domain is set anew for each case. The failure text names both addresses, since all the
    // cases share this one check.
    for (const Case& c : cases) {
        useWebDomain(c.domain);
        EXPECT_EQ(web_bridge::isAppWebPage(QUrl(c.page)), c.own) << c.domain << " " << c.page;
    }
}

TEST_F(H5AddressTest, AnswersCheckTheDocumentAndEscapeTheirText) {
    // Double quotes, backslashes and line breaks are escaped because they would end or alter a
    // double-quoted JavaScript string; the backtick and single quote mean nothing inside one and
    // stay. U+2028 is escaped too, as older JavaScript engines take it for a line break.
    EXPECT_EQ(web_bridge::scriptStringLiteral("a`b'c\"d\\e\nf\u2028"), "\"a`b'c\\\"d\\\\e\\nf\\u2028\"");
    useWebDomain("https://h5.ovrin.example:8443/app/");
    // This text is built once, for the domain just set. The checks on it further down still see
    // that domain, whatever has been configured in between.
    const QString script = web_bridge::guardedCallScript("cb", web_bridge::scriptStringLiteral("x"));
    // An origin is scheme, host and any port other than the default, without a path, so 8443 must
    // appear and "/app/" must not. The folder is compared separately, as d.
    EXPECT_TRUE(script.contains("l.origin !== \"https://h5.ovrin.example:8443\"")) << script.toStdString();
    EXPECT_TRUE(script.contains("d = \"/app/\"")) << script.toStdString();
    // With d = "/app/", the path "/app/page" begins with d and "/app" equals it once "/" is added,
    // so neither meets this condition. "/apple" fails both comparisons and does meet it.
    EXPECT_TRUE(script.contains("(p.indexOf(d) !== 0 && p + '/' !== d)"));
    // A domain without its last "/" is checked as the folder it names.
    useWebDomain("https://h5.ovrin.example:8443/app");
    EXPECT_TRUE(web_bridge::guardedCallScript("cb", std::nullopt).contains("d = \"/app/\""));
    // The next script is generated afresh and needs a domain over https, so the earlier one is set
    // again.
    useWebDomain("https://h5.ovrin.example:8443/app/");
    EXPECT_TRUE(script.contains("window[\"cb\"]"));
    EXPECT_TRUE(script.contains("f(\"x\")"));
    // A function name is never script: it is looked up as a text.
    EXPECT_TRUE(web_bridge::guardedCallScript("alert(1);x", std::nullopt).contains("window[\"alert(1);x\"]"));
    // Plain http on a host other than the loopback address matches no page, so there is no
    // document the script could be meant for and it must be empty.
    useWebDomain("http://h5.ovrin.example/");
    EXPECT_TRUE(web_bridge::guardedCallScript("cb", std::nullopt).isEmpty()) << "no trusted domain, no answer";
}

} // namespace
