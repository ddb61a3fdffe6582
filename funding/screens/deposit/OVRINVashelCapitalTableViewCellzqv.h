#pragma once

#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class Label;
class View;
} // namespace platform
class OVRINLabelzqv;
class OVRINTTitleValueViewzqv;

// A card with the current trading account's floating profit, equity and margin level,
// kept up to date while the row exists: it follows the trading-account manager's capital
// changes (zero texts after sign-out) and shows the known capital at once when made.
class OVRINVashelCapitalTableViewCellzqv : public OVRINBaseTableViewCellzqv, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINVashelCapitalTableViewCellzqv() override;

    void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override;

    OVRINTTitleValueViewzqv* totalProfitView() const { return m_totalProfitView; }
    OVRINTTitleValueViewzqv* totalEquityView() const { return m_totalEquityView; }
    OVRINTTitleValueViewzqv* marginLevelView() const { return m_marginLevelView; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::View* m_bgView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    OVRINLabelzqv* m_markLabel = nullptr;
    OVRINTTitleValueViewzqv* m_totalProfitView = nullptr;
    OVRINTTitleValueViewzqv* m_totalEquityView = nullptr;
    OVRINTTitleValueViewzqv* m_marginLevelView = nullptr;
};
