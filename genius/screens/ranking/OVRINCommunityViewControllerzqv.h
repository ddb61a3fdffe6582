#pragma once

// The root of the Community tab: five pages under a title bar pinned below the status bar,
// in this fixed order: copy trading, live rooms, the financial calendar, market analysis
// and news. The screen itself loads nothing; each page loads its own data. The live,
// calendar, analysis and news pages are made by their registered names (a name not
// registered leaves its page blank). The tab route selects a page by its keyword.

#include "ui/base/OVRINSubTabPage.h"
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"

#include <QStringList>

class OVRINCommunityFollowPagerViewControllerzqv;

class OVRINCommunityViewControllerzqv : public OVRINNestPagerViewControllerzqv, public OVRINSubTabPage {
    Q_OBJECT
public:
    // The route keywords of the pages, in page order.
    static QStringList keywords();

    OVRINCommunityViewControllerzqv();

    platform::ViewController::Ptr follow() const { return m_follow; }
    platform::ViewController::Ptr living() const { return m_living; }
    platform::ViewController::Ptr calendar() const { return m_calendar; }
    platform::ViewController::Ptr analyze() const { return m_analyze; }
    platform::ViewController::Ptr news() const { return m_news; }

    void handlePagerDatas() override;
    void selectTab(int index) override;
    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    unsigned ovrin_qzr_navigationBarStyle() const override { return 2; }

    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    platform::ViewController::Ptr m_living;
    platform::ViewController::Ptr m_analyze;
    platform::ViewController::Ptr m_news;
    platform::ViewController::Ptr m_follow;
    platform::ViewController::Ptr m_calendar;
};
