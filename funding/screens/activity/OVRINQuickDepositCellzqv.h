#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "platform/ui/view/View.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class ImageView;
class Label;
} // namespace platform
class OVRINLabelzqv;

// A preset amount of the quick deposit row, shown as the pay method's currency symbol and
// amount. A tap runs `selectBlock`.
class OVRINQuickDepositGirdCellzqv : public platform::View {
    Q_OBJECT
public:
    static OVRINQuickDepositGirdCellzqv* viewWithAmount(const QString& amount);
    explicit OVRINQuickDepositGirdCellzqv(const QString& amount);

    QString amount() const { return m_amount; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    std::function<void()> selectBlock;
    platform::Label* amountL() const { return m_amountL; }

private:
    QString m_amount;
    bool m_selected = false;
    platform::Label* m_amountL = nullptr;
};

// The activity page's row of a pay method's preset amounts in its own currency: a grid of
// tiles, a pill with the chosen preset's conversion into dollars, and a band under them. A
// tile's selection hands its dollar value to the page. With `customAmountDisable` the
// first preset is chosen as soon as the grid is built. Tile i carries the tag 1000 + i.
class OVRINQuickDepositCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    static constexpr int kTileTagBase = 1000;

    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static double rowHeight();

    OVRINChannelModelPtr model() const { return m_model; }
    void setModel(const OVRINChannelModelPtr& model);
    std::function<void(const OVRINFirstDepositNoviceRechargeModelPtr& amount)> customAmountBlock;
    void unselectAll();
    // Selects tile i as a tap does.
    void selectTile(int index);

    QList<OVRINQuickDepositGirdCellzqv*> tiles() const;
    OVRINLabelzqv* label() const { return m_label; }
    platform::View* amountContainer() const { return m_amountContainer; }

protected:
    void ovrin_onInitViews() override;

private:
    void ovrin_reloadViews();
    // "1000THB=28.17USD" for preset i; the dollar value left empty when the server sent
    // none for it.
    QString conversionText(int index) const;

    OVRINChannelModelPtr m_model;
    platform::View* m_amountContainer = nullptr;
    OVRINLabelzqv* m_label = nullptr;
    platform::ImageView* m_labelImageView = nullptr;
    platform::View* m_grayView = nullptr;
};
