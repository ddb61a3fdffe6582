// The funding history page opened by its route as the app's screens open it: the tab the
// query selects and the one event each opening logs; the deposit records with the figures
// the ledger booked, the cashback on a row of its own; and the funding record lists' paging,
// where an answer that comes in late never takes the place of a newer one, nor touches a
// list that went before it came.

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/core/cards/OVRINCardNetServicezqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/screens/fundrecords/OVRINFundingRecordListszqv.h"
#include "funding/screens/fundrecords/OVRINRechargeHistoryTableViewCellzqv.h"
#include "funding/screens/fundrecords/OVRINVashelRecordListViewControllerzqv.h"
#include "funding/screens/withdrawflow/OVRINWithdrawalRegistration.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "tests/funding/FundingTestSupport.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"
#include "ui/pager/CategoryTitleCell.h"
#include "ui/pager/CategoryTitleView.h"

#include "platform/network/HttpClient.h"

#include <QDate>
#include <memory>
#include <cstring>
#include <vector>

namespace {

class FundingHistory : public fundingtest::FundingScreenSuite {
protected:
    void SetUp() override {
        FundingScreenSuite::SetUp();
        ovrin_registerWithdrawalClasses();
        OVRINAnalyticszqv::setTracker([this](const AttributionEvent& event) { events.append(event.token); });
    }
    void TearDown() override {
        OVRINAnalyticszqv::setTracker({});
        FundingScreenSuite::TearDown();
    }
    // Opens the funding history on its deposits and waits for their first page.
    std::shared_ptr<OVRINRechargeHistoryViewControllerzqv> openDepositRecords() {
        show(std::make_shared<platform::ViewController>());
        OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/history"));
        auto* history = waitTopPage<OVRINVashelHistoryViewControllerzqv>();
        if (!history)
            return nullptr;
        auto deposits = std::dynamic_pointer_cast<OVRINRechargeHistoryViewControllerzqv>(history->childArray.value(0));
        if (!deposits || !testing_support::spinUntil([&] { return deposits->isLoaded(); }, 10000))
            return nullptr;
        settleScreens();
        return deposits;
    }
    // A remittance order of the amount on the back end; answers its order number.
    static QString openTransfer(const QString& amount) {
        const OVRINResponseResultzqv open = await([&](auto done) {
            OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(fundingtest::BankTransfer, amount, done);
        });
        EXPECT_EQ(open.responseCode, 200) << open.responseMessage.toStdString();
        return open.responseJson().toObject().value(QStringLiteral("orderNo")).toString();
    }
    // The movements the ledger booked on the current account, newest first.
    static QList<OVRINCapitalFlowModelzqv> ledgerFlows() {
        const OVRINResponseResultzqv flows = await([](auto done) {
            OVRINTradeQueryNetServicezqv::getCapitalListFrom<OVRINCapitalFlowModelzqv>(0, 1, 50, 0, done);
        });
        EXPECT_EQ(flows.responseCode, 200);
        const auto* list = flows.responseDataAs<QList<OVRINCapitalFlowModelzqv>>();
        return list ? *list : QList<OVRINCapitalFlowModelzqv>{};
    }
    QStringList events;
};

// Memory whose blocks, once given back, are filled with a mark and kept until the end: a
// write into an object after its end changes the mark where it would otherwise land on
// whatever took the memory next.
class KeptMemory {
public:
    static constexpr unsigned char kMark = 0xA5;
    KeptMemory() = default;
    KeptMemory(const KeptMemory&) = delete;
    KeptMemory& operator=(const KeptMemory&) = delete;
    ~KeptMemory() {
        for (const auto& [block, size] : m_given)
            ::operator delete(block);
    }
    void give(void* block, std::size_t size) {
        std::memset(block, kMark, size);
        m_given.emplace_back(static_cast<unsigned char*>(block), size);
    }
    bool anyGivenBack() const { return !m_given.empty(); }
    // The bytes of given-back blocks that no longer hold the mark.
    std::size_t touchedBytes() const {
        std::size_t touched = 0;
        for (const auto& [block, size] : m_given)
            for (std::size_t i = 0; i < size; ++i)
                touched += block[i] != kMark;
        return touched;
    }

private:
    std::vector<std::pair<unsigned char*, std::size_t>> m_given;
};

template <class T>
struct KeptAllocator {
    using value_type = T;
    explicit KeptAllocator(KeptMemory* memory) : memory(memory) {}
    template <class U>
    KeptAllocator(const KeptAllocator<U>& other) : memory(other.memory) {}
    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) { memory->give(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const KeptAllocator<U>& other) const { return memory == other.memory; }
    KeptMemory* memory;
};

// The order numbers of the records, in their order.
template <class Record>
QStringList orderNumbersOf(const QList<Record>& records) {
    QStringList numbers;
    for (const Record& record : records)
        numbers.append(record.orderNo);
    return numbers;
}

// What the ledger booked of that kind for the order; empty when nothing.
QString bookedFor(const QList<OVRINCapitalFlowModelzqv>& flows, const QString& orderNo, const QString& type) {
    for (const OVRINCapitalFlowModelzqv& flow : flows)
        if (!orderNo.isEmpty() && flow.type == type && flow.desc.contains(orderNo))
            return flow.amount;
    return QString();
}

} // namespace

TEST_F(FundingHistory, TheQueryChoosesTheTabAndEveryOpeningLogsOnce) {
    signInDepositor();
    const QString token = OVRINAnalyticszqv::eventTokenForEvent(QStringLiteral("view_capital_history"));
    ASSERT_FALSE(token.isEmpty());
    const struct {
        const char* query;
        const char* type;
        int tab;
    } cases[] = {{"", "", 0}, {"?type=withdraw", "withdraw", 1}, {"?type=WITHDRAW", "WITHDRAW", 0}};
    int opened = 0;
    for (const auto& c : cases) {
        show(std::make_shared<platform::ViewController>());
        OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/history") + QString::fromLatin1(c.query));
        auto* history = waitTopPage<OVRINVashelHistoryViewControllerzqv>();
        ASSERT_TRUE(history) << c.query;
        ++opened;
        EXPECT_EQ(history->type, QString::fromLatin1(c.type)) << c.query;
        ASSERT_TRUE(history->categoryView()) << c.query;
        EXPECT_EQ(history->categoryView()->selectedIndex(), c.tab) << c.query;
        // Both tabs are in sight, whichever the page opened on.
        settleScreens();
        EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Capital_Deposit")))) << c.query;
        EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Capital_Withdrawal")))) << c.query;
        EXPECT_EQ(events.count(token), opened) << c.query;
    }
    // Nothing deposited yet: the records' own empty message, with no button under it.
    auto* history = topPage<OVRINVashelHistoryViewControllerzqv>();
    ASSERT_TRUE(history);
    auto deposits = std::dynamic_pointer_cast<OVRINRechargeHistoryViewControllerzqv>(history->childArray.value(0));
    ASSERT_TRUE(deposits);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return deposits->isLoaded() && showsText("No records yet");
        },
        10000));
    EXPECT_FALSE(showsText("No data yet"));
    render(QStringLiteral("funding-history-deposits.png"));
}

// Pushed as a page slides in (from the withdrawal page's records button), the records open
// on the withdrawals with both tab titles in sight.
TEST_F(FundingHistory, OpenedOnTheWithdrawalsWhileSlidingInTheTabTitlesStayInSight) {
    signInDepositor();
    show(std::make_shared<platform::ViewController>());
    platform::Animations::setEnabled(true);
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/history?type=withdraw"));
    OVRINVashelHistoryViewControllerzqv* history = nullptr;
    const bool pushed = testing_support::spinUntil([&] {
        history = topPage<OVRINVashelHistoryViewControllerzqv>();
        return history && !nav->isTransitioning();
    }, 10000);
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return !history || !history->categoryView() || !history->categoryView()->collectionView()->isScrollAnimating();
    }, 10000));
    platform::Animations::setEnabled(false);
    ASSERT_TRUE(pushed && history && history->categoryView());
    settleScreens();
    CategoryTitleView* bar = history->categoryView();
    EXPECT_EQ(bar->selectedIndex(), 1);
    for (int index = 0; index < 2; ++index) {
        CategoryTitleCell* cell = bar->cellAtIndex(index);
        ASSERT_TRUE(cell) << index;
        const QRect shown(cell->titleLabel()->mapTo(bar, QPoint(0, 0)), cell->titleLabel()->size());
        EXPECT_TRUE(bar->rect().contains(shown)) << "title " << index << " at " << shown.x() << ".." << shown.right();
    }
    render(QStringLiteral("funding-history-withdrawals-pushed.png"));
}

TEST_F(FundingHistory, ADepositRecordShowsTheCashbackTheLedgerPaidOnARowOfItsOwn) {
    signInDepositor();
    // The first deposit, by card: the first-deposit offer pays a cashback and a cash bonus.
    const QDate expiry = QDate::currentDate().addYears(2);
    const OVRINResponseResultzqv paid = await([&](auto done) {
        OVRINCardNetServicezqv::cardRechargeWithChannelId(
            fundingtest::Card, QStringLiteral("100"),
            {QStringLiteral("4111111111111111"), QStringLiteral("Ada"), QStringLiteral("Lovelace"),
             QString::number(expiry.year()), QString::number(expiry.month()), QStringLiteral("123"), QStringLiteral("VISA")},
            false, done);
    });
    ASSERT_EQ(paid.responseCode, 200) << paid.responseMessage.toStdString();
    const QString cardOrder = paid.responseJson().toString();
    // Then a bank transfer, credited with no reward on top.
    const QString transferOrder = openTransfer(QStringLiteral("150"));
    ASSERT_FALSE(transferOrder.isEmpty());
    sandbox().control("POST", "pay/order", {{"orderNo", transferOrder}, {"result", "SUCCESS"}});
    syncManager();
    const QList<OVRINCapitalFlowModelzqv> flows = ledgerFlows();
    ASSERT_FALSE(bookedFor(flows, cardOrder, QStringLiteral("CASHBACK")).isEmpty());
    ASSERT_TRUE(bookedFor(flows, transferOrder, QStringLiteral("CASHBACK")).isEmpty());

    auto deposits = openDepositRecords();
    ASSERT_TRUE(deposits);
    ASSERT_EQ(deposits->records().size(), 2);
    // Newest first: the transfer, then the card deposit.
    const struct {
        QString orderNo;
        bool paidBack;
    } cases[] = {{transferOrder, false}, {cardOrder, true}};
    for (int row = 0; row < 2; ++row) {
        const auto& c = cases[row];
        auto* cell = static_cast<OVRINRechargeHistoryTableViewCellzqv*>(
            deposits->tableView()->cellForRow(platform::IndexPath(0, row)));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(cell->orderNumberLabel()->text(), c.orderNo);
        EXPECT_EQ(cell->amountLabel()->text(),
                  OVRINQuotationUtilzqv::currencyString(bookedFor(flows, c.orderNo, QStringLiteral("DEPOSIT"))));
        const QString bonus = bookedFor(flows, c.orderNo, QStringLiteral("CASH_BONUS"));
        EXPECT_EQ(cell->cashBonusLabel()->text(), bonus.isEmpty() ? QStringLiteral("0.00 USD")
                                                                  : "+" + OVRINQuotationUtilzqv::currencyString(bonus));
        EXPECT_EQ(platform::WidgetFinder::isShown(cell->cashbackLabel()), c.paidBack) << row;
        EXPECT_EQ(platform::WidgetFinder::isShown(cell->cashbackTitleLabel()), c.paidBack) << row;
        // The order number's row follows the cashback's when there is one, else the cash
        // bonus's, one row's step further down.
        const int step = cell->cashBonusLabel()->geometry().center().y() - cell->amountLabel()->geometry().center().y();
        ASSERT_GT(step, 0);
        EXPECT_EQ(cell->orderNumberLabel()->geometry().center().y() - cell->cashBonusLabel()->geometry().center().y(),
                  c.paidBack ? 2 * step : step)
            << row;
        if (!c.paidBack)
            continue;
        const QString cashback = bookedFor(flows, c.orderNo, QStringLiteral("CASHBACK"));
        EXPECT_EQ(cell->cashbackTitleLabel()->text(), "Cashback");
        EXPECT_EQ(cell->cashbackLabel()->text(), "+" + OVRINQuotationUtilzqv::currencyString(cashback));
        EXPECT_EQ(cell->cashbackLabel()->textColor(), OVRINQuotationUtilzqv::currencyColor(cashback));
        EXPECT_EQ(cell->cashbackLabel()->geometry().center().y() - cell->cashBonusLabel()->geometry().center().y(), step);
    }
    render(QStringLiteral("funding-history-deposit-cashback.png"));
    EXPECT_TRUE(showsText("+" + OVRINQuotationUtilzqv::currencyString(bookedFor(flows, cardOrder, QStringLiteral("CASHBACK")))));

    // A reused row keeps nothing of the record it showed before.
    auto* reused = static_cast<OVRINRechargeHistoryTableViewCellzqv*>(
        deposits->tableView()->cellForRow(platform::IndexPath(0, 1)));
    ASSERT_TRUE(reused);
    reused->setRechargeHistoryModel(deposits->records().at(0));
    settleScreens();
    EXPECT_FALSE(platform::WidgetFinder::isShown(reused->cashbackLabel()));
    EXPECT_EQ(reused->orderNumberLabel()->text(), transferOrder);
}

TEST_F(FundingHistory, AnAnswerThatComesLateNeverTakesThePlaceOfTheFirstPageAPullAskedForAfterIt) {
    signInDepositor();
    // A page and one order more: every remittance order is a deposit record too.
    QStringList newestFirst;
    for (unsigned i = 0; i <= FundingRecordPaging::kPageSize; ++i) {
        newestFirst.prepend(openTransfer(QString::number(100 + i)));
        ASSERT_FALSE(newestFirst.first().isEmpty());
    }
    const struct {
        const char* list;
        const char* path;
    } cases[] = {{"deposit records", "/pay/order/orderList"}, {"remittance orders", "/pay/remittance/transferList"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        FundingRecordPaging* paging = nullptr;
        std::function<QStringList()> shownOrders;
        std::shared_ptr<OVRINRechargeHistoryViewControllerzqv> deposits;
        OVRINVashelRecordListViewControllerzqv* orders = nullptr;
        if (QByteArray(c.path) == "/pay/order/orderList") {
            deposits = openDepositRecords();
            ASSERT_TRUE(deposits);
            paging = &deposits->paging();
            shownOrders = [&] { return orderNumbersOf(deposits->records()); };
        } else {
            show(std::make_shared<platform::ViewController>());
            OVRINRouterzqv::openURLString(deposit_links::orderList(OVRINVashelRecordListViewControllerzqv::kRemitOrders),
                                          nav->topViewController());
            orders = waitTopPage<OVRINVashelRecordListViewControllerzqv>();
            ASSERT_TRUE(orders);
            ASSERT_TRUE(testing_support::spinUntil([&] { return orders->isLoaded(); }, 10000));
            paging = &orders->paging();
            shownOrders = [&] { return orderNumbersOf(orders->records()); };
        }
        settleScreens();
        const QStringList firstPage = newestFirst.mid(0, FundingRecordPaging::kPageSize);
        ASSERT_EQ(shownOrders(), firstPage);

        // The end of the list asks for page 2, whose answer the back end holds back; before it
        // comes the user pulls down, and page 1 comes at once.
        const qsizetype asked = requestsTo(QString::fromLatin1(c.path)).size();
        ASSERT_TRUE(sandbox().addHttpFault(
            {{"action", "delay"}, {"delayMs", 1500}, {"path", c.path}, {"method", "GET"}, {"count", 1}}));
        const int arrived = paging->arrivedAnswers();
        paging->loadMore();
        ASSERT_TRUE(testing_support::spinUntil(
            [&] { return requestsTo(QString::fromLatin1(c.path)).size() == asked + 1; }, 10000));
        EXPECT_EQ(requestsTo(QString::fromLatin1(c.path)).last().value("pageNo").toVariant().toInt(), 2);
        paging->reload();
        ASSERT_TRUE(testing_support::spinUntil([&] { return paging->arrivedAnswers() == arrived + 2; }, 10000));
        settleScreens();
        // The late page 2 was dropped: the list is the first page the pull asked for.
        EXPECT_EQ(shownOrders(), firstPage);
        EXPECT_EQ(paging->shownPage(), 1u);
        sandbox().clearHttpFaults();

        // Scrolling on asks for page 2 again, and it joins the first.
        paging->loadMore();
        ASSERT_TRUE(testing_support::spinUntil([&] { return paging->arrivedAnswers() == arrived + 3; }, 10000));
        EXPECT_EQ(shownOrders(), newestFirst);
        render(QStringLiteral("funding-records-after-late-page-") + QString::fromLatin1(c.path).section('/', -1) + ".png");
    }
}

// The user leaves an order list while its first page is still on the way; the answer that
// comes afterwards writes nothing into what was the list.
TEST_F(FundingHistory, AnAnswerThatComesAfterItsListWentTouchesNothingOfIt) {
    signInDepositor();
    const struct {
        const char* list;
        qint64 type;
        const char* path;
    } cases[] = {{"remittance orders", OVRINVashelRecordListViewControllerzqv::kRemitOrders, "/pay/remittance/transferList"},
                 {"USDT orders", OVRINVashelRecordListViewControllerzqv::kUsdtOrders, "/pay/digital/currency/transferList"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        KeptMemory memory;
        const qsizetype asked = requestsTo(QString::fromLatin1(c.path)).size();
        ASSERT_TRUE(sandbox().addHttpFault(
            {{"action", "delay"}, {"delayMs", 1500}, {"path", c.path}, {"method", "GET"}, {"count", 1}}));
        {
            auto list = std::allocate_shared<OVRINVashelRecordListViewControllerzqv>(
                KeptAllocator<OVRINVashelRecordListViewControllerzqv>(&memory));
            list->channleType = QString::number(c.type);
            show(std::make_shared<platform::ViewController>());
            push(list);
            ASSERT_TRUE(testing_support::spinUntil(
                [&] { return requestsTo(QString::fromLatin1(c.path)).size() == asked + 1; }, 10000));
            EXPECT_EQ(list->answeredPages(), 0) << "the answer is held back";
            nav->popViewController(false);
            settleScreens();
        }
        ASSERT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return memory.anyGivenBack();
            },
            10000))
            << "the list is still held somewhere";
        // The held answer comes, is delivered and its request ends.
        ASSERT_TRUE(testing_support::spinUntil([] { return platform::HttpClient::requestsInFlight() == 0; }, 10000));
        settleScreens();
        EXPECT_EQ(memory.touchedBytes(), 0u) << "the answer wrote into the list it outlived";
        sandbox().clearHttpFaults();
    }
}

// Every status of the status table on a deposit row and on a withdrawal row: the text (a
// deposit's empty for an approved, refunded, processing or unknown one; an empty status
// counts as a new order) and the colour; one reused row keeps nothing of the last record.
TEST(FundingRecordCell, EachStatusShowsItsTextAndColourOnADepositAndAWithdrawal) {
    const QColor grey = QColor(0x6F, 0x6F, 0x6F);
    const QColor depositGreen = QColor(0x22, 0xB7, 0x59);
    const QColor pureRed = QColor(Qt::red);
    const QColor themeGreen = QColor(0x22, 0xB7, 0x59);
    const QColor themeRed = QColor(0xE8, 0x38, 0x61);
    ASSERT_EQ(OVRINThemeManagerzqv::sharedManager().subTitleColor, grey);
    ASSERT_EQ(OVRINThemeManagerzqv::sharedManager().greenColor, themeGreen);
    ASSERT_EQ(OVRINThemeManagerzqv::sharedManager().redColor, themeRed);
    const struct {
        const char* status;
        bool depositShowsText;
        QColor deposit;
        QColor withdrawal;
    } cases[] = {
        {"ORDER", true, grey, themeGreen},        {"WAIT", true, grey, themeGreen},
        {"", true, grey, themeGreen},             {"VERIFY_PASS", false, grey, themeGreen},
        {"SUCCESS", true, depositGreen, themeGreen}, {"TIMEOUT", true, pureRed, themeRed},
        {"FAIL", true, pureRed, themeRed},        {"CANCEL", true, pureRed, themeRed},
        {"REFUNDED", false, grey, themeRed},      {"PROCESSING", false, grey, themeGreen},
        {"SOMETHING_NEW", false, grey, themeGreen},
    };
    std::unique_ptr<OVRINRechargeHistoryTableViewCellzqv> cell(
        OVRINBaseTableViewCellzqv::make<OVRINRechargeHistoryTableViewCellzqv>());
    OVRINRechargeHistoryTableViewCellzqv& row = *cell;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const QString name = QStringLiteral("Status of %1").arg(QString::fromLatin1(c.status));
        OVRINRechargeHistoryModelzqv deposit;
        deposit.orderStatus = QString::fromLatin1(c.status);
        deposit.orderStatusName = name;
        deposit.orderMoney = QStringLiteral("100");
        row.setRechargeHistoryModel(deposit);
        EXPECT_EQ(row.statusLabel()->text(), c.depositShowsText ? name : QString());
        EXPECT_EQ(row.statusLabel()->textColor(), c.deposit);

        OVRINDrawRecordModelzqv withdrawal;
        withdrawal.status = QString::fromLatin1(c.status);
        withdrawal.orderStatusName = name;
        row.setDrawModel(withdrawal);
        EXPECT_EQ(row.statusLabel()->text(), name) << "a withdrawal always shows its status text";
        EXPECT_EQ(row.statusLabel()->textColor(), c.withdrawal);
    }
}
