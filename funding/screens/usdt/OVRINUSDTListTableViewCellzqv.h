#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"

namespace platform {
class Label;
}

// A USDT network: its name, its fee and its deposit limits; a selected row's card gets a
// border.
class OVRINUSDTListTableViewCellzqv : public OVRINBaseShadowTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseShadowTableViewCellzqv::OVRINBaseShadowTableViewCellzqv;

    void setChannelModel(const OVRINChannelModelzqv& network);
    void setSelected(bool selected, bool animated) override;

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* infoLabel() const { return m_infoLabel; }
    platform::Label* markLabel() const { return m_markLabel; }
    // "Limit $10-$5000".
    static QString limitText(const OVRINChannelModelzqv& network);

protected:
    void ovrin_onInitViews() override;
    // Room before the limits for a warning mark.
    virtual QWidget* limitsLead() { return nullptr; }

private:
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_infoLabel = nullptr;
    platform::Label* m_markLabel = nullptr;
};

// A network whose limits exclude the amount: a red "!" before the limits, in red.
class OVRINUSDTUnAvaiableListTableViewCellzqv : public OVRINUSDTListTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINUSDTListTableViewCellzqv::OVRINUSDTListTableViewCellzqv;

protected:
    QWidget* limitsLead() override;
};
