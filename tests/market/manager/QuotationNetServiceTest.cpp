#include "foundation/network/OVRINNetworkHooks.h"
#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/core/model/OVRINSymbolInfoItemzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "market/MarketTestSupport.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using testing_support::SandboxFixture;
using testing_support::spinUntil;

namespace {

class QuotationService : public markettest::MarketSandboxSuite<> {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_sandbox->reset());
        s_sandbox->control("DELETE", QStringLiteral("api/requests"));
        s_sandbox->useForDeployment();
        OVRINQuotationSettingManagerzqv::resetShared();
        OVRINNetworkHooks::shared().currentAccountId = [this] { return m_account; };
    }
    void TearDown() override {
        OVRINNetworkHooks::shared().currentAccountId = nullptr;
        OVRINQuotationSettingManagerzqv::resetShared();
    }

    // Runs the request and returns its answer.
    template <class Start>
    OVRINResponseResultzqv answer(Start start) {
        std::optional<OVRINResponseResultzqv> result;
        start([&](const OVRINResponseResultzqv& r) { result = r; });
        EXPECT_TRUE(spinUntil([&] { return result.has_value(); }));
        return result.value_or(OVRINResponseResultzqv{});
    }
    // The parameters of the last request the sandbox saw.
    static QJsonObject lastParams() {
        const QJsonArray recent = s_sandbox->control("GET", QStringLiteral("api/requests")).toArray();
        return recent.isEmpty() ? QJsonObject{} : recent.last().toObject().value("params").toObject();
    }

    QString m_account;
};

} // namespace

TEST_F(QuotationService, SymbolPagesSendTheirFiltersOnlyWhenSet) {
    m_account = "1001";
    auto page = answer([](auto done) {
        return OVRINQuotationNetService::getSymbolListWithCategoryCode<OVRINSymbolModelzqv>("SHARE", QString(), "", "", 1,
                                                                                         4, done);
    });
    ASSERT_TRUE(page.isSuccess());
    const auto* symbols = page.responseDataAs<QList<OVRINSymbolModelzqv>>();
    ASSERT_TRUE(symbols);
    EXPECT_EQ(symbols->size(), 4);
    EXPECT_TRUE(page.haveNext);
    QJsonObject params = lastParams();
    EXPECT_EQ(params.value("categoryCode").toString(), "SHARE");
    EXPECT_EQ(params.value("pageNo").toString(), "1");
    EXPECT_EQ(params.value("pageSize").toString(), "4");
    EXPECT_EQ(params.value("openTimeSharingDiagram").toString(), "1") << "the update time is shown by default";
    EXPECT_EQ(params.value("accountId").toString(), "1001");
    EXPECT_FALSE(params.contains("industryCode"));
    EXPECT_FALSE(params.contains("orderByFiled"));
    EXPECT_FALSE(params.contains("symbolCode"));
    EXPECT_FALSE(symbols->first().u_selectKlineCache.isEmpty()) << "the day's points come with the symbols";

    OVRINQuotationSettingManagerzqv::shared().showUpdateTime = false;
    page = answer([](auto done) {
        return OVRINQuotationNetService::getSymbolListWithCategoryCode<OVRINSymbolModelzqv>("SHARE", "", "TECH",
                                                                                         "RISE_FALL_DESC", 1, 20, done);
    });
    params = lastParams();
    EXPECT_EQ(params.value("openTimeSharingDiagram").toString(), "0");
    EXPECT_EQ(params.value("industryCode").toString(), "TECH");
    EXPECT_EQ(params.value("orderByFiled").toString(), "RISE_FALL_DESC");
    EXPECT_EQ(params.value("symbolCode").toString(), "") << "a given code is sent, even empty";
    EXPECT_EQ(page.responseDataAs<QList<OVRINSymbolModelzqv>>()->size(), 3) << "AAPL, NVDA, MSFT";
    EXPECT_FALSE(page.haveNext);
    EXPECT_TRUE(page.responseDataAs<QList<OVRINSymbolModelzqv>>()->first().u_selectKlineCache.isEmpty());

    OVRINQuotationSettingManagerzqv::shared().listStyle = QuoteListStyle::Trends;
    EXPECT_EQ(OVRINQuotationNetService::openTimeSharingDiagram(), "1");
}

TEST_F(QuotationService, PricesDetailsAndHistoryCarryTheAccountButTheRiseFallListDoesNot) {
    m_account = "77";
    const auto prices = answer([](auto done) {
        return OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelzqv>("EURUSD,NOPE,XAUUSD", done);
    });
    const auto* list = prices.responseDataAs<QList<OVRINSymbolModelzqv>>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(list->at(0).symbolCode, "EURUSD");
    EXPECT_EQ(list->at(0).priceScale, 5);
    EXPECT_EQ(list->at(0).tickSize, "0.00001");
    EXPECT_FALSE(list->at(0).yc.isEmpty());
    EXPECT_EQ(lastParams().value("accountId").toString(), "77");

    answer([](auto done) { return OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelzqv>(QString(), done); });
    EXPECT_EQ(lastParams().value("symbolCodeList").toString(), "");
    EXPECT_TRUE(lastParams().contains("symbolCodeList"));

    const auto detail = answer([](auto done) {
        return OVRINQuotationNetService::getMarketSymbolNewDetailWithModelClass<OVRINSymbolDetailNewModelzqv>("XAUUSD", done);
    });
    const auto* bundle = detail.responseDataAs<OVRINSymbolDetailNewModelzqv>();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->symbolTradeInfoDTO.type, "CFD_LEVERAGE");
    EXPECT_EQ(bundle->symbolTradeInfoDTO.u_limitLevelPrice, "0.5");
    EXPECT_EQ(bundle->u_priceRiseFallList().size(), 3);

    answer([](auto done) {
        return OVRINQuotationNetService::getRiseFallListWithModelClass<OVRINSymbolPriceRiseFallModelzqv>("XAUUSD", done);
    });
    EXPECT_FALSE(lastParams().contains("accountId"));
    EXPECT_EQ(lastParams().value("symbolCode").toString(), "XAUUSD");

    answer([](auto done) { return OVRINQuotationNetService::getMarketSymbolIndustryWithModelClass<void>(done); });
    EXPECT_TRUE(lastParams().isEmpty()) << "the industry list sends nothing";

    const auto info = answer([](auto done) {
        return OVRINQuotationNetService::getSymbolInfoWithSymbolCode<OVRINSymbolInfoItemzqv>("AAPL", done);
    });
    ASSERT_TRUE(info.responseDataAs<QList<OVRINSymbolInfoItemzqv>>());
    EXPECT_EQ(info.responseDataAs<QList<OVRINSymbolInfoItemzqv>>()->first().value, QStringList{"100"});
}

TEST_F(QuotationService, KLinePagesGoBackFromTheirCursor) {
    const auto newest = answer([](auto done) {
        return OVRINQuotationNetService::getKLineWithSymbolCode<void>("EURUSD", "MINUTE60", 0, done);
    });
    EXPECT_FALSE(lastParams().contains("cursor"));
    const QJsonArray bars = newest.responseJson().toArray();
    ASSERT_EQ(bars.size(), 300);
    const double oldest = bars.first().toObject().value("t").toDouble();
    const auto older = answer([oldest](auto done) {
        return OVRINQuotationNetService::getKLineWithSymbolCode<void>("EURUSD", "MINUTE60", oldest, done);
    });
    EXPECT_EQ(lastParams().value("cursor").toString(), QString::number(qint64(oldest)));
    const QJsonArray page = older.responseJson().toArray();
    ASSERT_EQ(page.size(), 300);
    EXPECT_EQ(page.last().toObject().value("t").toDouble(), oldest - 3600000) << "the hour before the cursor";

    const auto diagram = answer([](auto done) {
        return OVRINQuotationNetService::getTimeSharingDiagramWithSymbolCode<void>("BTCUSD", done);
    });
    EXPECT_EQ(diagram.responseJson().toObject().value("minute1Count").toInt(), 1440);
}

TEST_F(QuotationService, UnknownSymbolsPeriodsAndWatchListsAreRefused) {
    EXPECT_EQ(answer([](auto done) { return OVRINQuotationNetService::getKLineWithSymbolCode<void>("EURUSD", "HOUR1", 0, done); })
                  .responseCode,
              400);
    EXPECT_EQ(answer([](auto done) { return OVRINQuotationNetService::getKLineWithSymbolCode<void>("NOPE", "DAY", 0, done); })
                  .responseCode,
              400);
    EXPECT_EQ(answer([](auto done) {
                  return OVRINQuotationNetService::getTimeSharingDiagramWithSymbolCode<void>("", done);
              }).responseCode,
              400);
    EXPECT_EQ(answer([](auto done) { return OVRINQuotationNetService::updateWatchList({"EURUSD"}, done); }).responseCode, 401)
        << "a watch list needs a signed-in user";

    const QString token =
        s_sandbox->control("POST", QStringLiteral("api/session"), {{"userId", "601"}}).toObject().value("token").toString();
    OVRINNetworkHooks::shared().token = [token] { return token; };
    EXPECT_EQ(answer([](auto done) { return OVRINQuotationNetService::updateWatchList({"EURUSD", "NOPE"}, done); }).responseCode,
              400);
    EXPECT_EQ(answer([](auto done) { return OVRINQuotationNetService::updateWatchList({"EURUSD", "EURUSD"}, done); })
                  .responseCode,
              400);
    EXPECT_TRUE(answer([](auto done) { return OVRINQuotationNetService::updateWatchList({"GER40", "EURUSD"}, done); })
                    .isSuccess());
    const auto mine = answer([](auto done) { return OVRINQuotationNetService::getWatchListWithModelClass<OVRINSymbolModelzqv>(done); });
    const auto* list = mine.responseDataAs<QList<OVRINSymbolModelzqv>>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(list->first().symbolCode, "GER40");
    OVRINNetworkHooks::shared().token = nullptr;
}
