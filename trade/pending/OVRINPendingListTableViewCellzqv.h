#pragma once

// The card of one pending order: symbol and lots with the side tag, the pending price and
// the live current price (coloured by its last move), the stops, the time it was placed,
// and the Update and Cancel buttons. The card shows and forwards; the list decides.

#include "trade/records/OVRINTradePendingModelzqv.h"
#include "trade/pending/PendingStyle.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

class OVRINLabelzqv;
class OVRINTitleValueNewViewzqv;
namespace platform {
class Button;
class Label;
class View;
} // namespace platform

class OVRINPendingListTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINPendingListTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return pending_style::kCardRowHeight; }

    OVRINTradePendingModelPtr pendingModel() const { return m_pendingModel; }
    // Stores the record and redraws the card; none is stored and draws nothing.
    void setPendingModel(const OVRINTradePendingModelPtr& pendingModel);

    std::function<void()> onUpdatePendingBlock;
    std::function<void()> onClosePendingBlock;

    void ovrin_onSettingAction();
    void ovrin_onCloseAction();

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    OVRINLabelzqv* sideLabel() const { return m_sideLabel; }
    OVRINTitleValueNewViewzqv* pendingPriceView() const { return m_pendingPriceView; }
    OVRINTitleValueNewViewzqv* currentPriceView() const { return m_currentPriceView; }
    platform::Label* slLabel() const { return m_slLabel; }
    platform::Label* tpLabel() const { return m_tpLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Button* settingButton() const { return m_settingButton; }
    platform::Button* closeButton() const { return m_closeButton; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINTradePendingModelPtr m_pendingModel;
    platform::View* m_container = nullptr;
    platform::View* m_topGrayView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    OVRINLabelzqv* m_sideLabel = nullptr;
    OVRINTitleValueNewViewzqv* m_pendingPriceView = nullptr;
    OVRINTitleValueNewViewzqv* m_currentPriceView = nullptr;
    platform::Label* m_slLabel = nullptr;
    platform::Label* m_tpLabel = nullptr;
    platform::View* m_line = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Button* m_settingButton = nullptr;
    platform::Button* m_closeButton = nullptr;
};
