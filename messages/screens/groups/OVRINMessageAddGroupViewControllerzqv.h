#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

namespace platform {
class Button;
class CollectionView;
class Label;
} // namespace platform
class OVRINMessageAddGroupTopViewzqv;

// Creates a message group: its name, its chats (picked on the add-chats page and shown as
// a grid of avatars with their count) and the confirm button that sends both.
class OVRINMessageAddGroupViewControllerzqv : public OVRINBaseViewControllerzqv,
                                              public platform::CollectionViewDataSource,
                                              public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    OVRINMessageAddGroupViewControllerzqv();

    QList<OVRINChatListModelzqv> chatList;

    OVRINMessageAddGroupTopViewzqv* topView() const { return m_topView; }
    platform::Label* selectedLabel() const { return m_selectedLabel; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    platform::CollectionView* collection() const { return m_collection; }
    // Takes the chats the add-chats page returned as the new picks.
    void setPickedChats(const QList<OVRINChatListModelzqv>& chats);
    void openAddSessions();
    void ovrin_confirm();

    unsigned ovrin_qzr_navigationBarStyle() const override;
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    OVRINMessageAddGroupTopViewzqv* m_topView = nullptr;
    platform::CollectionView* m_collection = nullptr;
    platform::Label* m_selectedLabel = nullptr;
    platform::View* m_bottomView = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
