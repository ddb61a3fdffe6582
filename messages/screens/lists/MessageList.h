#pragma once

// The one list of the message centre's messages (system messages and any type the route
// names, announcements, fired price alerts, bonuses): it shows the message centre's list of
// its kind (MessageCentreState::list), which it binds to and keeps no copy of; a pull down reads
// what came since, the end of the list the older page. What tells one list from another is
// data, its MessageList::Kind: which messages it shows, how its table looks, which cards its
// rows are, and what its empty and failed states offer.

#include "messages/core/center/MessageCentreState.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QColor>
#include <QString>

class MessageList : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    struct Kind {
        // The messages of `msgType`, or the announcements.
        enum class Source { MessagesOfType, Notices };
        // The system card (with a details line and its link when the message has one), the
        // price-alert card or the bonus card.
        enum class Rows { Notices, PriceAlerts, Bonuses };

        QString msgType;
        Source source = Source::MessagesOfType;
        Rows rows = Rows::Notices;
        QString tableName;
        QColor page;
        // The page's colour under the table too, not only on it.
        bool pageUnderTable = false;
        double estimatedRowHeight = 0;
        // The loading view over the page with each request, and empty and failed states
        // whose buttons ask again; else the "no messages" and failed states, without buttons.
        bool loadingAndRetry = false;
        // The tip card above the rows once some show.
        bool tipCard = false;
    };

    explicit MessageList(Kind kind);
    ~MessageList() override;

    const Kind& kind() const { return m_kind; }
    const QString& msgType() const { return m_kind.msgType; }
    QList<OVRINMessageListModelzqv> messages() const;
    // Opens the message's link; false for a message without one and on lists whose rows
    // open nothing.
    bool openMessage(int row);
    // Reads what came since the newest message shown.
    void loadFirstPage();
    // Reads the page older than the oldest shown.
    void loadNextPage();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    MessageCentreState::Messages& state() const;
    void drawMessages();
    void showTipCard();

    Kind m_kind;
    // The message centre's list this one shows, followed from the view's load on.
    QString m_stateType;
    bool m_following = false;
};
