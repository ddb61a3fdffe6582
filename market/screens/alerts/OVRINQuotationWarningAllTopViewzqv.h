#pragma once

#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <functional>

namespace platform {
class CollectionView;
class Label;
}
class OVRINSwitchzqv;

// The top of the all-alerts screen: the user's master switch for price-alert messages
// and a row of category chips, "All" first. A chip tap chooses it and reports the
// category; a switch flip reports the new state.
class OVRINQuotationWarningAllTopViewzqv : public platform::View,
                                           public platform::CollectionViewDataSource,
                                           public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    OVRINQuotationWarningAllTopViewzqv();

    bool on() const { return m_on; }
    // Shows the state on the switch without reporting it.
    void setOn(bool on);
    std::function<void(const OVRINCategorySymbolModelzqv& category)> block;
    std::function<void(bool on)> statusBlock;

    const OVRINCategorySymbolModelzqv& currentModel() const { return m_dataSource.at(m_selectIndex); }
    const QList<OVRINCategorySymbolModelzqv>& dataSource() const { return m_dataSource; }
    int selectIndex() const { return m_selectIndex; }
    OVRINSwitchzqv* aSwitch() const { return m_switch; }
    platform::CollectionView* chipRow() const { return m_chips; }
    // Chooses the chip at the index as a tap does.
    void chooseChip(int index);

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    QSizeF sizeForItem(platform::CollectionView& view, platform::CollectionFlowLayout& layout,
                       const platform::IndexPath& path) override;

private:
    bool m_on = false;
    QList<OVRINCategorySymbolModelzqv> m_dataSource;
    int m_selectIndex = 0;
    OVRINSwitchzqv* m_switch = nullptr;
    platform::CollectionView* m_chips = nullptr;
};
