// The identity review of the back end: region rules, the submission with its checks, the
// reviewer's decision and what it frees (the live account), and the demo-only region change.

#include "sandbox/desks/content/UploadStore.h"
#include "sandbox/desks/identity/IdentityRules.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"
#include "TradeFixture.h"

#include "support/TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUuid>

using sandbox::AccountType;
namespace rules = sandbox::identity_rules;

namespace {

// Runs the identity check from form to decision against the test server and asserts on the JSON
// answers, the user's messages and the live account. submission() builds a form that fits a region
// and writes its pictures to disk, and submit() records those pictures as the sender's uploads
// before sending, so a form is built first and submitted second. The control side plays the
// reviewer: a rejection leaves the live account under review, an approval frees it and credits the
// bonus. One test checks the age calculation without a server. The others cover reading a form
// back, document numbers held by another user, region changes and the ownership of pictures.
class IdentityApi : public trade_test::TradeFixture {
protected:
    // The user's system messages, newest first.
    QJsonArray systemMessages(const User& user) {
        // A missing "data" or "list" turns into an empty array along this chain, so a failed
        // request shows up in the callers as an empty title or text. One page of 20 is enough for
        // them, as they look at the first entry.
        return call("GET", "/front/message/list", {{"type", "SYSTEM"}, {"pageNo", 1}, {"pageSize", 20}}, user.token)
            .value("data")
            .toObject()
            .value("list")
            .toArray();
    }
    // A picture as the upload endpoint stores it; its address on the app's port. It is the
    // upload of the user who next submits it.
    QString uploadedPicture() {
        const QString folder = server().dataDir() + QStringLiteral("/uploads");
        // QFile::open does not create missing folders, and no upload may have made this one yet.
        // mkpath also succeeds when the folder is already there.
        QDir().mkpath(folder);
        // A new UUID for each file keeps the names apart, so several pictures in one form have
        // different addresses.
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg");
        QFile file(folder + u'/' + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xff\xd8\xff\xe0 picture");
        // At this point the file exists on disk but has no recorded owner. The name waits here
        // until submit() knows which user is sending it.
        m_unowned.append(name);
        return QStringLiteral("http://127.0.0.1:%1/uploads/%2").arg(server().port()).arg(name);
    }
    QStringList pictures(int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list.append(uploadedPicture());
        return list;
    }
    // A complete submission for the region, born `age` years ago today.
    QVariantMap submission(const QString& region, int age, const QString& documentNo = QStringLiteral("P1234567")) {
        // The result is dereferenced at once, so the region must be one the rules know. The test
        // of the unknown region "ZZ" therefore starts from a GB form and overwrites the field.
        const rules::RegionRule rule = *rules::rule(region);
        // The birthday is today's date moved back by whole years, so the applicant reaches the
        // given age today: the latest birth date that still counts. The number of photos comes
        // from the region's rule, and their addresses are joined with commas into one text field.
        return {{"name", "Ada Lovelace"},
                {"birthday", QDate::currentDate().addYears(-age).toString("yyyy-MM-dd")},
                {"documentType", "PASSPORT"},
                {"documentNo", documentNo},
                {"region", region},
                {"photos", pictures(rule.photoCount()).join(u',')}};
    }
    // The pictures have to be registered to the user before the request goes out, because photos
    // that are not the sender's own uploads are refused. Names waiting from several forms go to
    // whoever submits next, so forms for two users must not be built together before the first one
    // is sent.
    QJsonObject submit(const User& user, const QVariantMap& params) {
        for (const QString& name : std::as_const(m_unowned))
            EXPECT_TRUE(server().uploads().add({name, user.id, QStringLiteral("USER_IDENTITY"), 16}));
        // Without this the next submit() would register the same names again, perhaps to a
        // different user.
        m_unowned.clear();
        return call("PUT", "/user/info/update/identity/audit", params, user.token);
    }
    // File names, not addresses, of the pictures that uploadedPicture() has written and submit()
    // has not yet registered.
    QStringList m_unowned;
    // An absent status reads as an empty string, which the tests take to mean that no submission
    // is stored.
    QString statusOf(const User& user) {
        return call("GET", "/user/info/identity/status", {}, user.token).value("data").toObject().value("status").toString();
    }
};

TEST_F(IdentityApi, RegionsDocumentsAndPageInfoFollowTheRules) {
    const User user = makeUser();
    const QJsonArray regions = call("GET", "/user/info/identity/region/list", {}, user.token).value("data").toArray();
    // Comparing with the rules' own list keeps this valid when a region is added, while the two
    // checks below fix JP in second place. The assertion also stops the test before it looks into
    // a list of the wrong size.
    ASSERT_EQ(regions.size(), rules::regions().size());
    EXPECT_EQ(regions.at(1).toObject().value("code").toString(), "JP");
    EXPECT_EQ(regions.at(1).toObject().value("phoneCode").toString(), "81");
    const QJsonArray types = call("GET", "/user/auth/documentType", {}, user.token).value("data").toArray();
    ASSERT_EQ(types.size(), 3);
    EXPECT_EQ(types.at(0).toObject().value("type").toString(), "PASSPORT");

    // The adult age and the two extra proofs a region's page must announce. The four rows cover
    // each combination of the two: GB asks for neither, JP for the address, US for the selfie and
    // SG for both.
    struct Case { const char* region; int age; bool address; bool selfie; };
    for (const Case& c : {Case{"GB", 18, false, false}, Case{"JP", 20, true, false}, Case{"US", 21, false, true},
                          Case{"SG", 18, true, true}}) {
        const QJsonObject info = call("GET", "/user/info/identity/pageInfo", {{"region", c.region}}, user.token).value("data").toObject();
        EXPECT_EQ(info.value("adultAge").toInt(), c.age) << c.region;
        EXPECT_EQ(info.value("provideAddrProof").toBool(), c.address) << c.region;
        EXPECT_EQ(info.value("provideSelfieWithID").toBool(), c.selfie) << c.region;
    }
    EXPECT_EQ(code(call("GET", "/user/info/identity/pageInfo", {{"region", "ZZ"}}, user.token)), 400);
    // The region is a valid one and no token is given, so the 401 comes from the missing sign-in
    // alone.
    EXPECT_EQ(code(call("GET", "/user/info/identity/pageInfo", {{"region", "GB"}})), 401);
    // Asked without a token and still answered. The list must be longer than the list of accepted
    // regions, so it holds countries that cannot be chosen for the identity check.
    const QJsonArray countries = call("GET", "/common/region/code").value("data").toArray();
    EXPECT_GT(countries.size(), regions.size());
}

// The age rule takes the whole birth date: a birthday tomorrow is still one year short.
TEST(IdentityRules, AgeCountsWholeYearsToTheDay) {
    // A fixed "today" makes the expected ages independent of the day the test runs. Against 18
    // December 2026, a birth on 18 December 2008 gives 18 and one on 19 December 2008 gives 17. A
    // birth date of tomorrow gives -1, not 0.
    const QDate today(2026, 12, 18);
    struct Case { QDate birth; int age; };
    for (const Case& c : {Case{{2008, 12, 18}, 18}, Case{{2008, 12, 19}, 17}, Case{{2008, 12, 17}, 18},
                          Case{{2008, 1, 1}, 18}, Case{{2009, 1, 1}, 17}, Case{{2026, 12, 19}, -1}}) {
        EXPECT_EQ(rules::ageOn(c.birth, today), c.age) << c.birth.toString().toStdString();
    }
    // Born on 29 February: the birthday counts from 1 March in other years.
    EXPECT_EQ(rules::ageOn({2008, 2, 29}, {2026, 2, 28}), 17);
    EXPECT_EQ(rules::ageOn({2008, 2, 29}, {2026, 3, 1}), 18);
}

TEST_F(IdentityApi, SubmissionChecksAgeFieldsAndPhotosPerRegion) {
    const User user = makeUser();
    const QDate today = QDate::currentDate();
    // "change" holds just the fields to overwrite in an otherwise good form, and "what" names the
    // row when an expectation fails.
    struct Case { const char* what; QVariantMap change; int code; };
    QVariantMap tooYoungForUs = submission("US", 21);
    // One day short of 21: if today were 18 December 2026, the birthday would be 19 December 2005
    // and the age 20.
    tooYoungForUs["birthday"] = today.addYears(-21).addDays(1).toString("yyyy-MM-dd");
    QVariantMap justOldEnoughForUs = submission("US", 21);
    // A name of two spaces counts as missing, and 2000-02-30 has the right shape but is no day.
    // The last two rows put a good picture first, so that the two photos of a GB form are there
    // and the second address is what gets refused.
    const QList<Case> cases = {
        {"no name", {{"name", "  "}}, 400},
        {"name of 81 characters", {{"name", QString(81, u'a')}}, 400},
        {"no birthday", {{"birthday", ""}}, 400},
        {"birthday not a date", {{"birthday", "2000-02-30"}}, 400},
        {"unknown document type", {{"documentType", "LIBRARY_CARD"}}, 400},
        {"no document number", {{"documentNo", ""}}, 400},
        {"region not accepted", {{"region", "ZZ"}}, 400},
        {"one photo", {{"photos", uploadedPicture()}}, 400},
        {"photo from elsewhere", {{"photos", uploadedPicture() + ",http://example.com/uploads/a.jpg"}}, 400},
        {"photo path escaping", {{"photos", uploadedPicture() + QStringLiteral(",http://127.0.0.1:%1/uploads/../sandbox.sqlite3").arg(server().port())}}, 400},
    };
    for (const Case& c : cases) {
        // A new form for each row keeps one row's change from carrying over into the next.
        QVariantMap params = submission("GB", 30);
        for (auto it = c.change.cbegin(); it != c.change.cend(); ++it)
            params[it.key()] = it.value();
        EXPECT_EQ(code(submit(user, params)), c.code) << c.what;
    }
    // Japan asks for a proof of address: two photos are not enough, and 20 years.
    QVariantMap japan = submission("JP", 20);
    // Only the photos are replaced. The form from submission() already had the full number for JP,
    // so two are too few while the other fields stay good.
    japan["photos"] = pictures(2).join(u',');
    EXPECT_EQ(code(submit(user, japan)), 400);
    // Here the photos are complete and the age is one year under the 20 that JP asks for.
    EXPECT_EQ(code(submit(user, submission("JP", 19))), 400);
    EXPECT_EQ(code(submit(user, tooYoungForUs)), 400);
    // The empty status shows that none of the refused forms was stored. A form accepted by mistake
    // would leave the user in review, and then the later refusals could come from that and not
    // from the field under test.
    EXPECT_TRUE(statusOf(user).isEmpty());
    // The 21st birthday is today, which already counts as 21. Together with the form that is one
    // day short, this fixes the limit to the day.
    EXPECT_EQ(code(submit(user, justOldEnoughForUs)), 200);
    EXPECT_EQ(statusOf(user), "PENDING_REVIEW");
}

TEST_F(IdentityApi, ReviewDecidesAndApprovalFreesTheLiveAccount) {
    const User user = makeUser();
    // Opened through the account service directly, and value() needs that opening to have
    // succeeded. The copy is constant and is passed to isUnderReview() again after the decisions,
    // so the change seen there comes from stored state. Amounts are read through reload() for the
    // same reason.
    const sandbox::TradeAccount live = server().tradingAccounts().open(user.id, "LIVE", QString()).value();
    EXPECT_TRUE(engine().isUnderReview(live));
    // Nothing in review: nothing to decide.
    EXPECT_EQ(code(control("POST", "identity/review", {{"userId", user.id}, {"result", "APPROVED"}})), 400);

    ASSERT_EQ(code(submit(user, submission("GB", 30))), 200);
    // A second submission while in review is refused.
    EXPECT_EQ(code(submit(user, submission("GB", 30))), 400);
    // A rejection without a reason is refused and decides nothing: the submission stays in review,
    // which is why the next call can still reject it.
    EXPECT_EQ(code(control("POST", "identity/review", {{"userId", user.id}, {"result", "REJECTED"}})), 400);
    const QJsonObject rejected =
        control("POST", "identity/review", {{"userId", user.id}, {"result", "REJECTED"}, {"rejectReason", "The photo is blurred"}});
    ASSERT_EQ(code(rejected), 200);
    const QJsonObject status = call("GET", "/user/info/identity/status", {}, user.token).value("data").toObject();
    EXPECT_EQ(status.value("status").toString(), "REJECTED");
    EXPECT_EQ(status.value("rejectReason").toString(), "The photo is blurred");
    EXPECT_EQ(status.value("bonus").toString(), "30") << "the offer the welcome information quotes";
    EXPECT_EQ(call("GET", "/activity/welcome/bonusInfo", {}, user.token).value("data").toObject().value("kycCashBonus").toString(),
              "30");
    // A decision alone does not free the account. It has to be an approval.
    EXPECT_TRUE(engine().isUnderReview(live));
    EXPECT_TRUE(reload(live).credit.isZero()) << "a rejection grants nothing";
    // The user is told the reason in the system messages, with the way back to the form.
    QJsonObject told = systemMessages(user).first().toObject();
    EXPECT_EQ(told.value("title").toString(), "Identity check not passed");
    EXPECT_EQ(told.value("content").toString(),
              "Your identity documents were not accepted: The photo is blurred. Please correct them and submit again.");
    EXPECT_EQ(told.value("link").toString(), "ovrin://qvx/account/kyc");

    // Submitted again after the rejection, then approved.
    ASSERT_EQ(code(submit(user, submission("SG", 40, "S7654321"))), 200);
    // The approval applies to the new SG form, so a rejected user gets back into review by
    // submitting again, here with another region and document number.
    ASSERT_EQ(code(control("POST", "identity/review", {{"userId", user.id}, {"result", "APPROVED"}})), 200);
    EXPECT_EQ(statusOf(user), "APPROVED");
    EXPECT_FALSE(engine().isUnderReview(live));
    // The approval's cash bonus is the live account's credit, booked once.
    EXPECT_EQ(reload(live).credit, sandbox::ExactDecimal::of("30"));
    int granted = 0;
    // Each comparison adds 1 when it is true, so the sum is the number of bonus bookings. Checking
    // the credit alone would not show how it was booked.
    for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 100))
        granted += flow.type == "CASH_BONUS";
    EXPECT_EQ(granted, 1);
    told = systemMessages(user).first().toObject();
    EXPECT_EQ(told.value("title").toString(), "Identity verified");
    EXPECT_EQ(told.value("content").toString(),
              "Your identity has been verified. A cash bonus of 30.00 USD has been added to your live account.");
    EXPECT_EQ(code(control("POST", "identity/review", {{"userId", user.id}, {"result", "APPROVED"}})), 400);
    // The second approval found nothing in review and was refused. Had it booked the bonus again,
    // the credit would be 60.
    EXPECT_EQ(reload(live).credit, sandbox::ExactDecimal::of("30"));
    // The reviewer is shown the latest form: the SG one with its four photos, not the rejected GB
    // one.
    const QJsonObject kept = control("GET", "identity/submission", {{"userId", user.id}}).value("data").toObject();
    EXPECT_EQ(kept.value("submission").toObject().value("region").toString(), "SG");
    EXPECT_EQ(kept.value("submission").toObject().value("photos").toArray().size(), 4);
    // An approved user cannot submit again, even with a good form and a new document number.
    EXPECT_EQ(code(submit(user, submission("GB", 30, "X1"))), 400);
}

TEST_F(IdentityApi, EachUserReadsBackOnlyTheirOwnSubmission) {
    const User first = makeUser();
    const User second = makeUser();
    // The request names no user, so the token alone decides whose submission comes back.
    const auto sent = [this](const User& user) {
        return call("GET", "/user/info/identity/submission", {}, user.token);
    };
    // Nothing sent yet: nothing to show.
    ASSERT_EQ(code(sent(first)), 200);
    // Having nothing stored is a successful answer with null data, not an error.
    EXPECT_TRUE(sent(first).value("data").isNull());
    // Kept for the comparison below, since the birthday and the photo addresses are generated and
    // have no fixed text to compare with.
    const QVariantMap params = submission("SG", 30, "S1234567");
    ASSERT_EQ(code(submit(first, params)), 200);
    // The form is read back after a rejection, so this also requires that a rejected submission
    // stays stored.
    ASSERT_EQ(code(control("POST", "identity/review", {{"userId", first.id}, {"result", "REJECTED"}, {"rejectReason", "Blurred"}})),
              200);
    const QJsonObject mine = sent(first).value("data").toObject();
    EXPECT_EQ(mine.value("name").toString(), "Ada Lovelace");
    EXPECT_EQ(mine.value("birthday").toString(), params.value("birthday").toString());
    EXPECT_EQ(mine.value("documentType").toString(), "PASSPORT");
    EXPECT_EQ(mine.value("documentNo").toString(), "S1234567");
    EXPECT_EQ(mine.value("region").toString(), "SG");
    QStringList photos;
    for (const QJsonValue& photo : mine.value("photos").toArray())
        photos.append(photo.toString());
    // The photos go in as one comma-separated text and come back as an array. The comparison
    // requires the same addresses in the same order.
    EXPECT_EQ(photos, params.value("photos").toString().split(u','));
    // The other user sees none of it, whatever the request names; signed out, nothing.
    EXPECT_TRUE(sent(second).value("data").isNull());
    // The second user asks with the first user's id and still gets null: the parameter does not
    // override the token.
    EXPECT_TRUE(call("GET", "/user/info/identity/submission", {{"userId", first.id}}, second.token).value("data").isNull());
    EXPECT_NE(code(call("GET", "/user/info/identity/submission", {}, QString())), 200);
}

TEST_F(IdentityApi, DocumentOfAnotherAccountAnswers612) {
    const User first = makeUser();
    const User second = makeUser();
    ASSERT_EQ(code(submit(first, submission("GB", 30, "D100"))), 200);
    // submission() gave the second user pictures of their own, so the shared document number D100
    // is what makes the forms clash. The answer has its own code, 612, apart from the 400 of a bad
    // field.
    EXPECT_EQ(code(submit(second, submission("GB", 30, "D100"))), 612);
    // Once the first holder was rejected the document is free again.
    ASSERT_EQ(code(control("POST", "identity/review", {{"userId", first.id}, {"result", "REJECTED"}, {"rejectReason", "no"}})), 200);
    EXPECT_EQ(code(submit(second, submission("GB", 30, "D100"))), 200);
}

TEST_F(IdentityApi, RegionChangesOnlyWithoutALiveAccount) {
    const User user = makeUser();
    const QJsonArray available = call("GET", "/user/region/available", {}, user.token).value("data").toArray();
    ASSERT_FALSE(available.isEmpty());
    // Both values are tried before the test opens an account, so the refusal is about the region
    // itself.
    EXPECT_EQ(code(call("PUT", "/user/region/update", {{"region", "ZZ"}}, user.token)), 400);
    EXPECT_EQ(code(call("PUT", "/user/region/update", {{"region", ""}}, user.token)), 400);
    openAccount(user, AccountType::Demo);
    ASSERT_EQ(code(call("PUT", "/user/region/update", {{"region", "SG"}}, user.token)), 200);
    EXPECT_EQ(call("GET", "/user/region", {}, user.token).value("data").toObject().value("code").toString(), "SG");
    // The same kind of request that has just succeeded beside a demo account is refused once a
    // live one exists, and the region stays SG.
    openAccount(user, AccountType::Live);
    EXPECT_EQ(code(call("PUT", "/user/region/update", {{"region", "JP"}}, user.token)), 400);
    EXPECT_EQ(call("GET", "/user/region", {}, user.token).value("data").toObject().value("code").toString(), "SG");
}

TEST_F(IdentityApi, TheRegionChangeIsKeptWithTheUserAndEveryDeskReadsIt) {
    const User user = makeUser();
    ASSERT_EQ(code(call("PUT", "/user/region/update", {{"region", "JP"}}, user.token)), 200);
    // The token is a parameter because the same check runs before and after the restart with
    // different tokens.
    const auto bankRegions = [&](const QString& token) {
        QStringList regions;
        for (const QJsonValue& bank : call("GET", "/pay/withdraw/banks", {}, token).value("data").toArray())
            regions.append(bank.toObject().value("countryCode").toString());
        // With duplicates gone, a list of just "JP" means that the banks returned are all in that
        // country. An empty bank list would fail the comparison too.
        regions.removeDuplicates();
        return regions;
    };
    EXPECT_EQ(bankRegions(user.token), QStringList{"JP"}) << "the payout banks follow the region";
    restart();
    // A new token is issued for the same user id, so the checks below do not depend on the earlier
    // session outliving the restart.
    const QString token = server().sessions().issue(user.id);
    EXPECT_EQ(call("GET", "/user/region", {}, token).value("data").toObject().value("code").toString(), "JP")
        << "a restart keeps the region";
    EXPECT_EQ(bankRegions(token), QStringList{"JP"});
    EXPECT_EQ(server().tradingAccounts().users().findById(user.id)->regionCode, "JP");
}

} // namespace

namespace {

// Pictures are answered as plain HTTP and not as JSON, so the tests need the HTTP status and the
// raw bytes. The status is 0 when no HTTP answer came.
struct RawAnswer {
    int status = 0;
    QByteArray body;
};

// get() returns before the answer is there, so the function waits for the reply to finish. The
// caller of get() owns the reply, and its body must be read before it is deleted.
RawAnswer rawCall(QNetworkAccessManager& network, const QNetworkRequest& request) {
    QNetworkReply* reply = network.get(request);
    EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
    RawAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    delete reply;
    return answer;
}

} // namespace

TEST_F(IdentityApi, PhotosAreTheUploadersOwnInASubmissionAndWhenShown) {
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    const User alice = makeUser();
    const User bob = makeUser();
    // The space after \xe0 ends the hex escape. Without it the "a" of "alice" would be read as one
    // more hex digit.
    const QByteArray jpeg("\xff\xd8\xff\xe0 alice's passport");
    const QStringList photos{upload(alice, QStringLiteral("USER_IDENTITY"), jpeg), upload(alice, QStringLiteral("USER_IDENTITY"), jpeg)};
    ASSERT_TRUE(photos[0].startsWith(QStringLiteral("http://127.0.0.1:%1/uploads/").arg(server().port())))
        << photos[0].toStdString();

    // Another user cannot hand in Alice's photos as theirs, nor an address of elsewhere
    // naming her file.
    QVariantMap params = submission("GB", 30);
    // Otherwise submit() would register them as Bob's uploads.
    m_unowned.clear(); // the generated pictures are not used
    params["photos"] = photos.join(u',');
    const QJsonObject refused = submit(bob, params);
    EXPECT_EQ(code(refused), 400);
    // The message starts with the field's name, which shows that the photos were refused and not
    // another part of the form.
    EXPECT_TRUE(refused.value("msg").toString().startsWith("photos:")) << refused.value("msg").toString().toStdString();
    EXPECT_TRUE(statusOf(bob).isEmpty());
    const QString name = photos[0].mid(photos[0].lastIndexOf(u'/') + 1);
    QVariantMap foreign = params;
    // Alice's own file name under another host is refused even for Alice, so the whole address
    // counts and not just its last part.
    foreign["photos"] = QStringLiteral("http://example.com/uploads/%1,%2").arg(name, photos[1]);
    EXPECT_EQ(code(submit(alice, foreign)), 400);
    EXPECT_TRUE(statusOf(alice).isEmpty());

    // Shown to Alice only, and to the reviewer on the control side.
    const auto fetch = [&](const QString& address, const QString& token) {
        QNetworkRequest request{QUrl(address)};
        // An empty token sends no Authorization header at all, which is the signed-out case.
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
        return rawCall(network, request);
    };
    EXPECT_EQ(fetch(photos[0], {}).status, 404);
    EXPECT_EQ(fetch(photos[0], bob.token).status, 404);
    // The doubled slash is another spelling of the same path, and the owner rule has to hold for
    // it as well.
    const QString roundabout = QStringLiteral("http://127.0.0.1:%1/uploads//%2").arg(server().port()).arg(name);
    EXPECT_EQ(fetch(roundabout, bob.token).status, 404);
    const RawAnswer own = fetch(photos[0], alice.token);
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ(own.body, jpeg);
    const RawAnswer reviewer =
        fetch(QStringLiteral("http://127.0.0.1:%1/__sandbox/uploads/%2").arg(server().controlPort()).arg(name), {});
    EXPECT_EQ(reviewer.status, 200);
    EXPECT_EQ(reviewer.body, jpeg);

    // Her own photos go in.
    EXPECT_EQ(code(submit(alice, params)), 200);
    EXPECT_EQ(statusOf(alice), "PENDING_REVIEW");
}

TEST_F(IdentityApi, APictureAddressOfElsewhereIsRefusedAsAProofOfPayment) {
    const User user = makeUser();
    const QString own = upload(user);
    const QString name = own.mid(own.lastIndexOf(u'/') + 1);
    for (const QString& address : {QStringLiteral("http://example.com/uploads/%1").arg(name),
                                   QStringLiteral("file:///etc/passwd"),
                                   QStringLiteral("http://127.0.0.1:%1/uploads/../sandbox.sqlite3").arg(server().port())}) {
        // The other fields are the same as in the request with the user's own upload further down,
        // so the picture address is what changes the answer.
        const QJsonObject answer = call("POST", "/pay/digital/currency/transferInfo",
                                        {{"remittanceNo", "R1"}, {"amount", "10.5"}, {"from", "T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"},
                                         {"txID", "0xabc"}, {"pictureVoucher", address}},
                                        user.token);
        EXPECT_EQ(code(answer), 400) << address.toStdString();
        EXPECT_TRUE(answer.value("msg").toString().startsWith("pictureVoucher:")) << address.toStdString();
    }
    // The user's own upload passes the field check (the order itself is unknown here).
    const QJsonObject answer = call("POST", "/pay/digital/currency/transferInfo",
                                    {{"remittanceNo", "R1"}, {"amount", "10.5"}, {"from", "T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"},
                                     {"txID", "0xabc"}, {"pictureVoucher", own}},
                                    user.token);
    EXPECT_FALSE(answer.value("msg").toString().startsWith("pictureVoucher:")) << answer.value("msg").toString().toStdString();
}
