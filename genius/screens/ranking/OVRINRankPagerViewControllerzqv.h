#pragma once

// The rankings page: two tabs, the daily profit ranking and the genius ranking. With
// `selectMaster` set it moves to the genius ranking the first time it is shown. The rules
// button in the bar opens the rules of the tab showing; both rule texts are fetched from
// the front configuration when the page loads and built once.

#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

#include "platform/ui/view/AttributedString.h"

#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>

class OVRINGeniusProfitRankViewControllerzqv;
class OVRINGeniusRankListViewControllerzqv;

class OVRINRankPagerViewControllerzqv : public OVRINCommonPagerListRefreshViewControllerzqv {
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
    int m_pagerTop = -1;
};
