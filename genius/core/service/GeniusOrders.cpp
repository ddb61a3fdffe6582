/*
 * Holds one live state per key, made on the first ask and kept as long as the shared object, so
 * that screens asking for the same orders share it. The list getters differ in key and page
 * reader, while made() creates the list and ties it to the public topic or the user's link. Page
 * answers are turned into rows by takeOrdersPage. A public message first marks a closed order in
 * the states that hold it and then has watched states read again; a change of sign-in clears the
 * states but leaves them in place.
 */
#include "genius/core/service/GeniusOrders.h"

#include "config/ConfigNotifications.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "market/core/publictopic/PublicTopics.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

// A pointer in a static slot rather than a static object, so that resetShared() can destroy the
// orders and shared() can make new ones.
std::unique_ptr<GeniusOrders>& geniusOrdersSlot() {
    static std::unique_ptr<GeniusOrders> orders;
    return orders;
}

QString geniusOrdersUser() { return OVRINUserManagerzqv::sharedManager().signedInUserId(); }

// One page of a list of published orders, as the list's rows.
void takeOrdersPage(const OVRINResponseResultzqv& result, const GeniusOrders::Orders::PageAnswer& answer) {
    // Only 200 counts as an answer. A 200 whose data is not a list of orders gives an empty page
    // that still succeeded, and null orders are left out of the rows.
    if (result.responseCode != 200) {
        answer(false, {}, false);
        return;
    }
    QList<OVRINGeniusFollowListModelPtr> rows;
    if (const auto* page = result.responseDataAs<QList<OVRINGeniusFollowListModelPtr>>())
        for (const OVRINGeniusFollowListModelPtr& order : *page)
            if (order)
                rows.append(order);
    answer(true, rows, result.haveNext);
}

// Serves the single order of a detail read as well as the lists.
const OVRINModelClass& orderRows() {
    static const OVRINModelClass rows = OVRINModelClass::of<OVRINGeniusFollowListModelPtr>();
    return rows;
}

} // namespace

GeniusOrders& GeniusOrders::shared() {
    auto& slot = geniusOrdersSlot();
    // The constructor is private, so make_unique could not call it.
    if (!slot)
        slot.reset(new GeniusOrders);
    return *slot;
}

// Lists and values handed out before belong to the destroyed object; references to them must not
// be used afterwards.
void GeniusOrders::resetShared() { geniusOrdersSlot().reset(); }

GeniusOrders::GeniusOrders() {
    // The user's own orders and what the lists show of them (one's own Copy hidden) are the
    // signed-in user's: another sign-in or a sign-out starts over.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, platform::guarded(this, [this](const platform::Notification&) { clear(); }));
}

// Finds the list under the key or makes it; the reader is used only when it is made. The returned
// reference survives growth of the hash, since the hash moves the shared pointers and not the
// lists they point to.
GeniusOrders::Orders& GeniusOrders::made(const QString& key, bool followsPublic, Orders::PageReader reader) {
    std::shared_ptr<Orders>& held = m_lists[key];
    if (held)
        return *held;
    held = std::make_shared<Orders>(&GeniusOrders::key, kPageSize, std::move(reader));
    if (followsPublic)
        PublicTopics::shared().follow(PublicTopics::Topic::FollowOrders, *held);
    else
        held->followLink(UserTopic::shared().link());
    return *held;
}

// Each pair of category and sort has a list of its own: all categories by "TIME" is kept as
// "feed||TIME".
GeniusOrders::Orders& GeniusOrders::feed(const QString& category, const QString& condition) {
    return made(QStringLiteral("feed|%1|%2").arg(category, condition), true,
                [this, category, condition](const Orders::PageAsk& ask, Orders::PageAnswer answer) {
                    OVRINGeniusNetServicezqv::followListWithModelClass(
                        orderRows(), category, condition, ask.number, ask.size,
                        platform::guarded(this, [answer](const OVRINResponseResultzqv& result) { takeOrdersPage(result, answer); }));
                });
}

GeniusOrders::Orders& GeniusOrders::ofSymbol(const QString& symbolCode) {
    return made(QStringLiteral("symbol|") + symbolCode, true,
                [this, symbolCode](const Orders::PageAsk& ask, Orders::PageAnswer answer) {
                    OVRINGeniusNetServicezqv::followListWithModelClass(
                        orderRows(), symbolCode, ask.number, ask.size,
                        platform::guarded(this, [answer](const OVRINResponseResultzqv& result) { takeOrdersPage(result, answer); }));
                });
}

// Open and closed orders are two lists: genius 42 has "genius|42|0" and "genius|42|1".
// publicChanged() matches the start of these keys, so their form must change in both places
// together.
GeniusOrders::Orders& GeniusOrders::ofGenius(const QString& geniusId, bool history) {
    return made(QStringLiteral("genius|%1|%2").arg(geniusId).arg(history), true,
                [this, geniusId, history](const Orders::PageAsk& ask, Orders::PageAnswer answer) {
                    auto done =
                        platform::guarded(this, [answer](const OVRINResponseResultzqv& result) { takeOrdersPage(result, answer); });
                    if (history)
                        OVRINGeniusNetServicezqv::geniusHistoryOrderListWithModelClass(orderRows(), ask.number, ask.size, geniusId,
                                                                                       std::move(done));
                    else
                        OVRINGeniusNetServicezqv::geniusLatestOrderListWithModelClass(orderRows(), ask.number, ask.size, geniusId,
                                                                                      std::move(done));
                });
}

// ownChanged() looks these lists up by the same key text, "mine|0" for copies and "mine|1" for
// published orders.
GeniusOrders::Orders& GeniusOrders::mine(bool published) {
    return made(QStringLiteral("mine|%1").arg(published), false,
                [this, published](const Orders::PageAsk& ask, Orders::PageAnswer answer) {
                    // Read when the page is asked for, not when the list is made, because the list
                    // outlives a sign-in. The answer is compared with this id.
                    const QString userId = geniusOrdersUser();
                    if (userId.isEmpty()) {
                        // Signed out there is nothing to ask the server: the page is empty,
                        // succeeded and is the last.
                        answer(true, {}, false);
                        return;
                    }
                    OVRINGeniusNetServicezqv::geniusMyOrderListWithModelClass(
                        orderRows(), published, ask.number, ask.size,
                        platform::guarded(this, [answer, userId](const OVRINResponseResultzqv& result) {
                            // The user's own: an answer asked for under another user is not taken.
                            if (userId != geniusOrdersUser()) {
                                // Asked as user 7 and answered after user 8 has signed in, the
                                // page is turned down, so 7's orders never reach 8's list.
                                answer(false, {}, false);
                                return;
                            }
                            takeOrdersPage(result, answer);
                        }));
                });
}

// One state per order id, read through the detail request and told of changes by the public topic
// like the public lists.
LiveValue<OVRINGeniusFollowListModelPtr>& GeniusOrders::order(const QString& followOrderId) {
    std::shared_ptr<LiveValue<OVRINGeniusFollowListModelPtr>>& held = m_orders[followOrderId];
    if (held)
        return *held;
    held = std::make_shared<LiveValue<OVRINGeniusFollowListModelPtr>>([this, followOrderId](LiveRead read) {
        OVRINGeniusNetServicezqv::ovrin_geniusOrderDetailWithModelClass(
            orderRows(), followOrderId, platform::guarded(this, [this, followOrderId, read](const OVRINResponseResultzqv& result) {
                const auto* order = result.responseCode == 200 ? result.responseDataAs<OVRINGeniusFollowListModelPtr>() : nullptr;
                // The state is looked up by id again. Its own shared pointer captured in its
                // reader would keep it alive for ever, and `held` refers into the hash, where a
                // later insert may move it.
                if (order && *order && read.wanted())
                    m_orders.value(followOrderId)->set(*order);
                // The read is finished on each answer, with false for a failure, even when the
                // order was no longer wanted and not stored.
                read.finish(order && *order);
            }));
    });
    PublicTopics::shared().follow(PublicTopics::Topic::FollowOrders, *held);
    return *held;
}

// A copy of the pointers, so that callers can loop over it while a state's reaction adds another
// to the hashes. The pointers stay owned by the hashes, which must hold no null entry.
QList<LiveState*> GeniusOrders::states() const {
    QList<LiveState*> all;
    for (const std::shared_ptr<Orders>& list : m_lists)
        all.append(list.get());
    for (const auto& order : m_orders)
        all.append(order.get());
    return all;
}

void GeniusOrders::startFeed(const QString& category, const QString& condition, const QList<OVRINGeniusFollowListModelPtr>& rows) {
    Orders& list = feed(category, condition);
    // Shown until the feed's own read answers (which it then replaces); none handed leaves
    // the feed waiting for that read.
    if (!list.isKnown() && !rows.isEmpty())
        list.replace(rows);
}

// Any list may show the order or its figures, so each state asked before is refreshed; one not
// asked yet is left alone.
void GeniusOrders::copied(const QString& followOrderId) {
    Q_UNUSED(followOrderId);
    for (LiveState* state : states())
        if (state->isAsked())
            state->refresh(RefreshCause::OwnAction);
}

void GeniusOrders::publicChanged(const public_topic::FollowOrderChanged& changed) {
    if (changed.closed) {
        // Closed whole: no list offers it to copy from now on, before the lists are read.
        for (const std::shared_ptr<Orders>& list : std::as_const(m_lists)) {
            const OVRINGeniusFollowListModelPtr held = list->find(changed.followOrderId);
            if (held && !held->alreadyCloseAll) {
                // The order is changed in place behind its pointer, so touch() has to tell the
                // list. An order already marked is passed over, and a repeated message causes no
                // second touch.
                held->alreadyCloseAll = true;
                list->touch();
            }
        }
        // value() and not the [] operator: a missing id must not leave a null entry, which
        // states() would hand on.
        if (const auto order = m_orders.value(changed.followOrderId); order && order->value() && !order->value()->alreadyCloseAll) {
            order->value()->alreadyCloseAll = true;
            order->touch();
        }
    }
    // Read again: what a screen shows now and may hold the order (a genius's lists only for
    // that genius, one order's page only for that order); the others are read when shown.
    const QString geniusLists = QStringLiteral("genius|%1|").arg(changed.geniusId);
    // With genius 42, "genius|42|0" is read again and "genius|7|0" is not; the closing bar in the
    // prefix keeps 4 from matching 42. Lists of other kinds pass whatever the genius, and an empty
    // genius id lets all watched lists through.
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it)
        if (it.value()->isWatched() && (changed.geniusId.isEmpty() || !it.key().startsWith(QLatin1String("genius|"))
                                       || it.key().startsWith(geniusLists)))
            it.value()->serverChanged();
    if (const auto order = m_orders.value(changed.followOrderId); order && order->isWatched())
        order->serverChanged();
}

// Copies and published orders are both told, watched or not; a list nobody has asked for is not
// made here.
void GeniusOrders::ownChanged() {
    for (bool published : {false, true})
        if (const auto list = m_lists.value(QStringLiteral("mine|%1").arg(published)))
            list->serverChanged();
}

// Empties the states without removing them, so references that screens hold stay good.
void GeniusOrders::clear() {
    for (LiveState* state : states())
        state->clear();
}

// To be called once: a second call would wrap the orders handler again, and ownChanged() would run
// twice for a message.
void ovrin_installGeniusOrderHooks() {
    // Made now, so that it observes sign-ins before a screen asks for a list.
    GeniusOrders::shared();
    PublicTopics::shared().handlers().followOrderChanged = [](const public_topic::FollowOrderChanged& changed) {
        GeniusOrders::shared().publicChanged(changed);
    };
    // A copy is a position of the user's: the orders' messages tell its changes too.
    UserTopic::Handlers& handlers = UserTopic::shared().handlers();
    // The handler found here is kept and runs first; plain assignment would cut it off. shared()
    // is asked anew per message, so the handler also works after resetShared().
    handlers.ordersChanged = [before = handlers.ordersChanged](const user_topic::OrdersChanged& changed) {
        if (before)
            before(changed);
        GeniusOrders::shared().ownChanged();
    };
}
