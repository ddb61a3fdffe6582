/*
 * Keeps one list of fetched chats, from which the rows, the marked chats and the bottom bar are
 * all derived. The opener sets the category first, and loading the view then sends the request.
 */
#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

class OVRINMessageAddGroupBottomSelectViewzqv;

// Picks the recipients of a group send among the private chats of one category (all chats
// for id 0); confirming opens the conversation screen in batch mode for the marked chats.
class OVRINMessageGroupSendViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageGroupSendViewControllerzqv();

    // Only stores the id. It has to be set before the view loads, since viewDidLoad() sends the
    // request with it; a later change shows after the next ovrin_request().
    void setChatCategoryId(qint64 chatCategoryId) { m_chatCategoryId = chatCategoryId; }
    qint64 chatCategoryId() const { return m_chatCategoryId; }
    const QList<OVRINChatListModelzqv>& chats() const { return m_chats; }
    QList<OVRINChatListModelzqv> markedChats() const;
    OVRINMessageAddGroupBottomSelectViewzqv* bottomView() const { return m_bottomView; }

    void ovrin_request();
    void toggleRow(int row);
    void selectAll();
    // Copies the current marks to the bar; needed after a change to m_chats or its marks.
    void ovrin_selection();
    void confirm();

    unsigned ovrin_qzr_navigationBarStyle() const override;
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    qint64 m_chatCategoryId = 0;
    // Private chats in the server's order; the index is the table row.
    QList<OVRINChatListModelzqv> m_chats;
    // Null until viewDidLoad() has run.
    OVRINMessageAddGroupBottomSelectViewzqv* m_bottomView = nullptr;
};
