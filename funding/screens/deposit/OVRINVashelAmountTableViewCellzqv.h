#pragma once

#include "funding/screens/deposit/QZRQuickDepositInputGridSuperViewProtocol.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Label;
class View;
} // namespace platform
class OVRINQuickDepositInputGridCellzqv;

// The card of the deposit amount page in which the user decides how much to deposit: a
// grid of the channel's preset amounts, the custom-amount input, and a preview of the
// deposit: the amount paid in the channel's currency, the conversion from US dollars,
// the fee and the channel's (or a tier's) cashback and cash bonus. Amounts are US
// dollars; the check against the channel's limits is exact.
//
// States: 0 idle (nothing to preview), 1 out of the channel's limits, 2 previewed. Every
// amount change reaches the page through onAmountChangeBlock (none or empty when there
// is no amount).
class OVRINVashelAmountTableViewCellzqv : public OVRINBaseTableViewCellzqv,
                                          public QZRQuickDepositInputGridSuperViewProtocol,
                                          public platform::CollectionViewDataSource,
                                          public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    enum class Status { Idle = 0, OutOfLimits = 1, Previewed = 2 };

    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // The page's calls.
    void ovrin_updateChannelModel(const OVRINChannelModelPtr& channel);
    void updateChanneRate(const OVRINChannelRateModelPtr& rate, const OVRINChannelModelPtr& channel);
    void setFirstRechargeModel(const OVRINFirstDepositNoviceRechargeModelPtr& tier) { m_firstRechargeModel = tier; }
    std::function<void(const QString& amount)> onAmountChangeBlock;

    Status status() const { return m_status; }
    qint64 selectIndex() const { return m_selectIndex; }
    OVRINChannelModelPtr channelModel() const { return m_channelModel; }

    // The input cell's host.
    void unselectAll() override;
    void handleError(bool error) override;
    CustomAmountBlock customAmountBlock() const override { return m_customAmountBlock; }
    void setCustomAmountBlock(CustomAmountBlock block) override { m_customAmountBlock = std::move(block); }

    // Own steps.
    void ovrin_calcuteRateAndFee();
    bool ovrin_checkeIsValid() const;
    void ovrin_reloadCollection();
    // Selects preset i as a tap on its tile does.
    void selectPreset(int index);
    // Next without an amount: the line under the input says one is needed, in red, until
    // the next amount.
    void refuseMissingAmount();

    // The grid.
    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    QSizeF sizeForItem(platform::CollectionView& view, platform::CollectionFlowLayout& layout,
                       const platform::IndexPath& path) override;

    platform::CollectionView* collection() const { return m_collection; }
    OVRINQuickDepositInputGridCellzqv* inputV() const { return m_inputV; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* amountNameLabel() const { return m_amountNameLabel; }
    platform::Label* amountLabel() const { return m_amountLabel; }
    platform::Label* infoLabel() const { return m_infoLabel; }
    platform::Label* rightInfoLabel() const { return m_rightInfoLabel; }
    // The height the grid takes for n presets.
    static int gridHeight(qsizetype presets);

protected:
    void ovrin_onInitViews() override;

private:
    void updateStatus(Status status);
    void ovrin_reLayout();
    void applyInputEnabled();
    QStringList presets() const;
    platform::AttributedString tileText(int index) const;

    OVRINChannelModelPtr m_channelModel;
    OVRINChannelRateModelPtr m_rateModel;
    OVRINFirstDepositNoviceRechargeModelPtr m_firstRechargeModel;
    qint64 m_selectIndex = -1;
    Status m_status = Status::Idle;
    bool m_reLayoutPosted = false;
    CustomAmountBlock m_customAmountBlock;

    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::CollectionView* m_collection = nullptr;
    OVRINQuickDepositInputGridCellzqv* m_inputV = nullptr;
    platform::Label* m_amountNameLabel = nullptr;
    platform::Label* m_amountLabel = nullptr;
    platform::Label* m_infoLabel = nullptr;
    platform::Label* m_rightInfoLabel = nullptr;
};
