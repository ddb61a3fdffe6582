#pragma once

// The rankings page, full screen without a navigation bar: its own header (picture, back
// arrow, title, rules button) over a pinned row of two tab buttons, the daily profit ranking
// and the genius ranking. With `selectMaster` set it moves to the genius ranking the first
// time it is shown. The rules button opens the rules of the tab showing; both rule texts are fetched from
// the front configuration when the page loads and built once.

#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

#include "platform/ui/view/AttributedString.h"
#include "ui/pager/CategoryTitleView.h"

#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>

class OVRINGeniusProfitRankViewControllerzqv;
class OVRINGeniusRankListViewControllerzqv;

namespace platform {
class Button;
class ImageView;
class Label;
class View;
} // namespace platform

class OVRINRankPagerViewControllerzqv : public OVRINCommonPagerListRefreshViewControllerzqv,
                                        public CategoryTitleViewDelegate {
    Q_OBJECT
public:
    OVRINRankPagerViewControllerzqv();

    bool selectMaster = false;
    OVRINGeniusProfitRankViewControllerzqv* profitRank() const;
    OVRINGeniusRankListViewControllerzqv* geniusRank() const;

    std::optional<platform::AttributedString> geniusAttr;
    std::optional<platform::AttributedString> profitAttr;

    // The rules of the tab showing: the profit rules on the first tab, the genius rules otherwise.
    void ovrin_rulesAction();
    void ovrin_geniusRulesAction();
    void ovrin_profitRulesAction();
    void ovrin_requestGeniusRules(std::function<void()> completion);
    void ovrin_requestProfitRules(std::function<void()> completion);

    void selectTab(int index) override;
    // White status-bar text over the header's picture.
    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;
    // A swipe of the lists restyles the tab buttons as a tap does.
    void didSelectedItemAtIndex(CategoryTitleView& view, int index) override;

    // The fixed header and the pinned row of tab buttons (built on first use).
    platform::View* rankHeader() const { return m_rankHeader; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* rulesButton() const { return m_rulesButton; }
    platform::View* customCategoryView();
    platform::Button* profitButton() const { return m_profitButton; }
    platform::Button* geniusButton() const { return m_geniusButton; }

    // The rule texts as the configuration holds them: a list of {type, text} paragraphs, and
    // a list of {title, content} sections where a "Table" section's content is rows of
    // {ranking, reward}. Anything but a list builds nothing.
    static std::optional<platform::AttributedString> geniusRulesText(const QVariant& value);
    static std::optional<platform::AttributedString> profitRulesText(const QVariant& value, double tableWidth);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void handlePagerDatas() override;

private:
    void openRules(std::optional<platform::AttributedString> OVRINRankPagerViewControllerzqv::*attr,
                   void (OVRINRankPagerViewControllerzqv::*request)(std::function<void()>));
    void ovrin_setupHeader();
    void layoutBelowHeader();
    platform::Button* customCategoryButtonWithTitle(const QString& title);
    void restyleTabs(int index, bool animated);

    QPointer<platform::View> m_rankHeader;
    QPointer<platform::ImageView> m_headerPicture;
    QPointer<platform::Label> m_titleLabel;
    QPointer<platform::Button> m_rulesButton;
    QPointer<platform::View> m_customCategoryView;
    QPointer<platform::Button> m_profitButton;
    QPointer<platform::Button> m_geniusButton;
};
