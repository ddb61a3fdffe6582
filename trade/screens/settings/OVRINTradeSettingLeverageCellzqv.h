#pragma once

#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "trade/core/account/OVRINLeverageModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class CollectionView;
class Label;
} // namespace platform

// The leverage row of the trade settings page: "Leverage_Adjust" over a four-column grid
// of the options. A tap on an option that is not current is reported to the host, which
// changes the leverage and sets the new options; the row never moves the flags itself.
class OVRINTradeSettingLeverageCellzqv : public OVRINBaseTableViewCellzqv,
                                        public platform::CollectionViewDataSource,
                                        public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit OVRINTradeSettingLeverageCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    const QList<OVRINLeverageModelPtr>& datasource() const { return m_datasource; }
    void setDatasource(QList<OVRINLeverageModelPtr> options);
    std::function<void(const OVRINLeverageModelPtr& option)> leverageChangeBlock;

    // The row's height for a number of options: 44 + 40 per grid row (at least one).
    static double ovrin_calculateRowHeightWithItemCount(qsizetype count);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::CollectionView* collection() const { return m_collection; }

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

protected:
    void ovrin_onInitViews() override;

private:
    QList<OVRINLeverageModelPtr> m_datasource;
    platform::Label* m_titleLabel = nullptr;
    platform::CollectionView* m_collection = nullptr;
};
