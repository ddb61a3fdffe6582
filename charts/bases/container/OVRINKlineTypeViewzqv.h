#pragma once

// The period bar at the top of the chart: one horizontally scrolling row of small
// outlined period items. In the More style only the first kShowTimeModelCount periods
// are items, followed by a More item that drops down a menu with the rest and a
// settings item. A user's choice reaches clickCallBack with the period and its position;
// the settings item reports no period and the position 10086. Selecting from code
// (by position or by code) never calls back.

#include "charts/bases/container/OVRINKlineTypeMoreCellzqv.h"
#include "charts/core/model/OVRINKLineTypeModelzqv.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <functional>

class OVRINCommonMenuViewzqv;

// The number of inline periods in the More style.
inline qint64 kShowTimeModelCount = 5;

namespace period_bar_metrics {
constexpr double kHeight = 40;
constexpr double kSpacing = 30;        // between items in the plain style
constexpr double kMinSpacing = 4;      // between items in the More style on a narrow bar
constexpr double kInset = 15;          // content inset left and right
constexpr double kMenuGap = 5;         // between the More item and its menu
constexpr qint64 kSettingIndex = 10086;
} // namespace period_bar_metrics

class OVRINKlineTypeViewzqv : public platform::View,
                              public platform::CollectionViewDataSource,
                              public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    using ClickCallBack = std::function<void(const OVRINKLineTypeModelzqv::Ptr& period, qint64 index)>;

    OVRINKlineTypeViewzqv(const QRect& frame, const QList<OVRINKLineTypeModelzqv::Ptr>& models, bool moreStyle = false);
    ~OVRINKlineTypeViewzqv() override;

    bool isMoreStyle() const { return m_moreStyle; }
    const QList<OVRINKLineTypeModelzqv::Ptr>& timeModelArray() const { return m_models; }
    const QList<OVRINKLineTypeModelzqv::Ptr>& showTimeModelArray() const { return m_show; }
    const QList<OVRINKLineTypeModelzqv::Ptr>& moreTimeModelArray() const { return m_more; }
    OVRINKLineTypeModelzqv::Ptr selectedTimeViewModel() const { return m_selected; }
    qint64 selectIndex() const { return m_selectIndex; }
    void setClickCallBack(ClickCallBack callBack) { m_clickCallBack = std::move(callBack); }
    platform::CollectionView* collection() const { return m_collection; }
    OVRINKlineTypeMoreCellzqv* moreCell() const { return m_moreCell; }
    // The spacing between items: fixed in the plain style; in the More style the row
    // fills the bar's width and follows it.
    double itemSpacing() const { return m_spacing; }

    // Selects the period at the position without calling back.
    void ovrin_updatePqdKLineViewTimeModeOfLocationIndex(qint64 index);
    // Selects the first period with the code, inline or in the More menu, without calling
    // back; a code no period has changes nothing.
    void ovrin_changePqdKLineViewsTimeModeOfTheCode(const QString& code);
    // Opens the More menu under the More item.
    void ovrin_showMenu(const platform::IndexPath& path);
    // The More menu, built on first use.
    OVRINCommonMenuViewzqv* menu();

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    QSizeF sizeForItem(platform::CollectionView& view, platform::CollectionFlowLayout& layout,
                       const platform::IndexPath& path) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The More style's spacing that fits every item into the width.
    double fittingSpacing(double width) const;
    void chooseMorePeriod(qint64 position);
    // Selects a period of timeModelArray from code; More periods show their title on the
    // More item.
    void selectPosition(qint64 index, bool animated);
    qint64 inlineCount() const { return m_show.size(); }

    bool m_moreStyle = false;
    QList<OVRINKLineTypeModelzqv::Ptr> m_models;
    QList<OVRINKLineTypeModelzqv::Ptr> m_show;
    QList<OVRINKLineTypeModelzqv::Ptr> m_more;
    OVRINKLineTypeModelzqv::Ptr m_selected;
    qint64 m_selectIndex = 0;
    ClickCallBack m_clickCallBack;
    platform::CollectionView* m_collection = nullptr;
    QPointer<OVRINCommonMenuViewzqv> m_menu;
    QPointer<OVRINKlineTypeMoreCellzqv> m_moreCell;
    double m_spacing = period_bar_metrics::kSpacing;
};
