#pragma once

#include "chat/core/model/OVRINChatMulitiSendModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"

namespace platform {
class Button;
} // namespace platform

// The group sends of one category, one card per send, in the server's order: recipients,
// message, delete and send again; the button at the bottom starts a new group send.
class OVRINMessageGroupSendListViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageGroupSendListViewControllerzqv();

    void setChatCategoryId(qint64 chatCategoryId) { m_chatCategoryId = chatCategoryId; }
    qint64 chatCategoryId() const { return m_chatCategoryId; }
    // The first page of records, handed over by the opener.
    void setRecords(const QList<OVRINChatMulitiSendModelzqv>& records);
    QList<OVRINChatMulitiSendModelzqv> records() const;
    platform::Button* newSendButton() const { return m_newButton; }
    qint64 pageNumber() const { return pageNo(); }

    // Asks for the page last asked for again (page 1 at first).
    void ovrin_request();
    void loadNextPage();
    void toggleFold(qint64 batchSendRecordId);
    void ovrin_deleteAction(qint64 batchSendRecordId);
    void ovrin_anotherAction(qint64 batchSendRecordId);
    void openNewSend();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    int rowOf(qint64 batchSendRecordId) const;
    OVRINChatMulitiSendModelzqv& recordAt(int row);

    qint64 m_chatCategoryId = 0;
    platform::Button* m_newButton = nullptr;
    kit::PagedList m_paging;
};
