#pragma once

#include "sandbox/desks/trade/TradeRecords.h"

#include <QList>
#include <QString>

namespace sandbox {

class TradeStore;
class UserStore;

// The profit plaza: public notices of profitable closed deals, as the ledger holds them (the
// closing deals with a profit, of every account, newest first), each with its trader's
// nickname and picture. The first time it is asked, a back end brings the plaza's own
// traders (demo accounts with a history of closed deals, dated at the time they were made
// and kept in the ledger from then on), so a fresh back end has deals to show; every later
// close with a profit joins them at the top.
class ProfitPlaza {
public:
    static constexpr int kSeededDeals = 45;

    ProfitPlaza(TradeStore& trades, UserStore& users) : m_trades(trades), m_users(users) {}

    struct Post {
        TradeDeal deal;
        QString nickname;
        QString profilePhoto; // as stored: an address, or a path under the back end's root
    };
    // Page `pageNo` (from 1) of `pageSize` posts; `haveNext` tells whether more follow.
    QList<Post> page(int pageNo, int pageSize, bool* haveNext);

private:
    void ensureSeeded();
    bool seed();

    TradeStore& m_trades;
    UserStore& m_users;
    bool m_seeded = false;
};

} // namespace sandbox
