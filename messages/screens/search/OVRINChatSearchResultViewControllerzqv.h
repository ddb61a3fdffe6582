#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/model/OVRINChatSearchListModelzqv.h"
#include "platform/ui/view/TextField.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"

// All hits of one kind for a keyword (0 users, 1 groups, other chats with matches), or,
// with a chat id, all matching messages of that chat. Touching the field goes back.
class OVRINChatSearchResultViewControllerzqv : public OVRINBaseTableViewControllerzqv, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    OVRINChatSearchResultViewControllerzqv();

    // Set before the page loads.
    QString keywords;
    qint64 chatId = 0;
    quint64 type = 0;

    platform::TextField* field() const { return m_field; }
    // Asks for the page last asked for again (page 1 at first).
    void ovrin_request();

    unsigned ovrin_qzr_navigationBarStyle() const override;
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;
    bool shouldBeginEditing(platform::TextField& field) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    enum class Mode { Messages, Users, Groups, Chats };
    Mode mode() const;
    void requestPage(unsigned page, kit::PagedList::Answer answer);

    platform::TextField* m_field = nullptr;
    kit::PagedList m_paging;
};

// Openings from a search hit, shared by the search and results pages. Each shows the HUD
// over the page while it asks the server; a failed lookup changes nothing.
namespace chat_search_open {
// The private chat with a found user.
void startSession(platform::ViewController* page, const OVRINChatSearchListModelzqv& user);
// The chat positioned on its first message matching the keyword.
void openFirstMatch(platform::ViewController* page, const QString& keywords, qint64 chatId);
// The chat positioned on the message.
void openOnMessage(platform::ViewController* page, const OVRINChatMessageDataModelzqv& message);
} // namespace chat_search_open
