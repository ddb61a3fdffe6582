#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <functional>

class OVRINMessageAddGroupBottomSelectViewzqv;

// Chooses which of all the user's chats belong to a message group. The chats already
// chosen come ticked. In create mode the ticked chats go back to the opener; otherwise
// they are saved as the group's chats.
class OVRINMessageGroupAddSessionViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageGroupAddSessionViewControllerzqv();

    bool isCreate = false;
    QString chatCategoryId;
    QList<OVRINChatListModelzqv> sourceList;
    std::function<void(const QList<OVRINChatListModelzqv>&)> block;

    const QList<OVRINChatListModelzqv>& chats() const { return m_chats; }
    QList<OVRINChatListModelzqv> tickedChats() const;
    OVRINMessageAddGroupBottomSelectViewzqv* bottomView() const { return m_bottomView; }
    void ovrin_request();
    void toggleRow(int row);
    void selectAll();
    void confirm();
    void ovrin_updateSession();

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
    QList<OVRINChatListModelzqv> m_chats;
    OVRINMessageAddGroupBottomSelectViewzqv* m_bottomView = nullptr;
};
