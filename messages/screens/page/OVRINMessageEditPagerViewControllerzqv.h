#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "messages/screens/groups/OVRINMessageAddToGroupSheetViewzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

#include <QPointer>

class OVRINMessageChildViewControllerzqv;
class OVRINMessageEditOperationViewzqv;


// The chat-list edit mode, presented over the Messages page: the page's tabs, fixed on the
// tab the user was on, whose chats are marked instead of opened, and the bar that deletes
// the marked chats, removes them from the category or adds them to other categories.
class OVRINMessageEditPagerViewControllerzqv : public OVRINCommonPagerViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageEditPagerViewControllerzqv();

    QList<OVRINChatCategoryInfoModelzqv> groups;
    int defaultSelectIndex = 0;

    OVRINMessageEditOperationViewzqv* operationView() const { return m_operationView; }
    OVRINMessageAddToGroupSheetViewzqv* addToSheet() const { return m_sheet; }
    // The category tabs, fixed on the tab the mode was opened on.
    OVRINMessageCategoryTitleViewzqv* messageCategoryView() const { return m_categoryBar; }
    // The chat-list page of the tab shown.
    OVRINMessageChildViewControllerzqv* shownPage() const;

    void handlePagerDatas() override;
    void updateSelection();
    void selectAll();
    void deleteAction();
    void removeAction();
    void ovrin_showAddToSheetView();
    void ovrin_addToRequest(const QList<OVRINChatCategoryInfoModelzqv>& categories, const QStringList& chatIds);
    void close();

    unsigned ovrin_qzr_navigationBarStyle() const override { return 2; }
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;

protected:
    void viewDidLoad() override;

private:
    QStringList markedChatIds() const;
    void ovrin_setupCategoryView();

    OVRINMessageEditOperationViewzqv* m_operationView = nullptr;
    QPointer<OVRINMessageAddToGroupSheetViewzqv> m_sheet;
    QPointer<OVRINMessageCategoryTitleViewzqv> m_categoryBar;
};
