// The paging of the copy-trading lists against the back end, over more than one page of
// published orders: a page 2 that answers after a pull-down is not shown, and a page 2
// that failed is asked for again at the end of the list.

#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusHistoryViewControllerzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusTranscationViewControllerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "tests/genius/GeniusTestSupport.h"
#include "tests/ui/list/ListPagingChecks.h"

namespace {

// One of the lists, as it is opened for the genius whose orders fill it (open ones, or
// closed ones).
struct GeniusPagedListCase {
    const char* name;
    QString path;
    bool closedOrders;
    std::function<std::shared_ptr<OVRINBaseTableViewControllerzqv>(const QString& geniusId)> make;
};

const GeniusPagedListCase kGeniusPagedLists[] = {
    {"Feed", QStringLiteral("/follow/order/orderList"), false,
     [](const QString&) {
         auto feed = std::make_shared<OVRINGeniusFollowViewControllerzqv>();
         feed->instanceWithParms({});
         return std::static_pointer_cast<OVRINBaseTableViewControllerzqv>(feed);
     }},
    {"GeniusLatestOrders", QStringLiteral("/follow/order/masterOrderList"), false,
     [](const QString& geniusId) {
         auto tab = std::make_shared<OVRINGeniusTranscationViewControllerzqv>();
         tab->geniusId = geniusId;
         return std::static_pointer_cast<OVRINBaseTableViewControllerzqv>(tab);
     }},
    {"GeniusClosedOrders", QStringLiteral("/follow/order/masterOrderList"), true,
     [](const QString& geniusId) {
         auto tab = std::make_shared<OVRINGeniusHistoryViewControllerzqv>();
         tab->geniusId = geniusId;
         return std::static_pointer_cast<OVRINBaseTableViewControllerzqv>(tab);
     }},
};

class GeniusListPaging : public geniustest::GeniusFeedSuite, public testing::WithParamInterface<GeniusPagedListCase> {
protected:
    void TearDown() override {
        m_list.reset();
        GeniusFeedSuite::TearDown();
    }

    // A genius of the desk with more than a page of published orders (closed again for a
    // list of closed ones), and the list opened over them.
    listpaging::ShownList openOverTwoPages() {
        QString genius;
        for (const QJsonValue& master : masters())
            if (master.toObject().value("seeded").toBool() && master.toObject().value("master").toBool())
                genius = master.toObject().value("userId").toVariant().toString();
        EXPECT_FALSE(genius.isEmpty());
        for (int order = 0; order < listpaging::kPageSize + 5; ++order) {
            const QString published = publishAsGenius(QStringLiteral("EURUSD"), QStringLiteral("BUY"),
                                                      QStringLiteral("0.01"), {{"userId", genius}});
            if (GetParam().closedOrders)
                closeAsGenius(published);
        }
        m_list = GetParam().make(genius);
        nav->pushViewController(m_list, false);
        settleScreens();
        OVRINBaseTableViewControllerzqv* list = m_list.get();
        return {GetParam().path, QStringLiteral("pageNum"), [list] { return list->tableView(); },
                [list] {
                    QStringList rows;
                    for (const std::any& row : list->dataSourceArray())
                        if (const auto* order = std::any_cast<OVRINGeniusFollowListModelPtr>(&row); order && *order)
                            rows.append((*order)->followOrderId);
                    return rows;
                }};
    }

    std::shared_ptr<OVRINBaseTableViewControllerzqv> m_list;
};

} // namespace

TEST_P(GeniusListPaging, APageTwoAnsweringAfterAPullDownIsNotShown) {
    listpaging::lateSecondPageIsNotShown(sandbox(), openOverTwoPages());
}

TEST_P(GeniusListPaging, AFailedPageTwoIsAskedForAgainAtTheEndOfTheList) {
    listpaging::failedSecondPageIsAskedAgain(sandbox(), openOverTwoPages());
}

INSTANTIATE_TEST_SUITE_P(Lists, GeniusListPaging, testing::ValuesIn(kGeniusPagedLists),
                         [](const testing::TestParamInfo<GeniusPagedListCase>& info) { return info.param.name; });
