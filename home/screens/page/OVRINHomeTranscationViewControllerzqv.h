#pragma once

#include "home/core/service/OVRINProfitPostModelzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"
#include "ui/pager/PagerViewListViewDelegate.h"

#include <QPointer>

// The coloured header of the recent deals page.
class OVRINTranscationHeaderzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINTranscationHeaderzqv(QWidget* parent = nullptr);
};

// The recent deals page: other users' profitable closed deals, 20 a page, with pull-down
// refresh and load-more. It draws its own bar over the coloured header: transparent at
// the top of the list, fading to white as the list scrolls up. A deal opens its symbol's
// quote detail page; a long press opens the quick order entry on the deal's side.
class OVRINHomeTranscationViewControllerzqv : public OVRINBaseTableViewControllerzqv, public PagerViewListViewDelegate {
    Q_OBJECT
public:
    OVRINHomeTranscationViewControllerzqv();

    // Asks for the page last asked for again (page 1 at first).
    void ovrin_getListData();
    void ovrin_backAction();
    void scrollToTop();
    void reloadData();
    // How far the bar has faded in, from 0 to 1, for a scroll offset.
    static double barRatio(double offset);

    bool isHome = false;
    platform::View* navigationView() const { return m_navigationView; }
    platform::Button* backButton() const { return m_backButton; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    OVRINProfitPostModelzqv postAt(int row) const;

    // Pager page, when a container embeds it.
    QWidget* listView() override { return view(); }
    platform::ScrollView* listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override { m_scrollCallback = std::move(callback); }

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double estimatedHeightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    platform::StatusBarStyle preferredStatusBarStyle() const override {
        return m_tinted ? platform::StatusBarStyle::Default : platform::StatusBarStyle::LightContent;
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void follow(int row);
    void setupNavigationView();

    QPointer<platform::View> m_navigationView;
    QPointer<platform::Button> m_backButton;
    QPointer<platform::Label> m_titleLabel;
    ScrollCallback m_scrollCallback;
    bool m_tinted = false;
    kit::PagedList m_paging;
};
