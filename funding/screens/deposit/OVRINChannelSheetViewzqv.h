#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QList>
#include <functional>
#include <variant>

namespace platform {
class Button;
class Label;
} // namespace platform

// A deposit or a withdrawal channel, as the channel widgets show either.
using OVRINPaymentChannelEntry = std::variant<OVRINChannelModelPtr, OVRINDrawChannelModelPtr>;

// The bottom sheet that switches the channel of an amount page: the page's channels as
// channel rows, the current one marked, and a confirm button. Tapping rows only moves the
// mark; confirm closes the sheet and then reports the marked position once. The close
// button or a tap on the dimmed area closes it without a report.
//
// Calling order: create it, set selectIndexBlock, handleChannels(channels, position of the
// current channel), showSheetViewStyleOnParentController(page). A position that names no
// row marks none.
class OVRINChannelSheetViewzqv : public OVRINBaseAlertSheetViewzqv,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate {
    Q_OBJECT
public:
    OVRINChannelSheetViewzqv();

    double widthAdaptePercent() const override { return 1; }

    void handleChannels(const QList<OVRINPaymentChannelEntry>& channels, qint64 selectIndex);
    QList<OVRINPaymentChannelEntry> datas() const { return m_datas; }
    qint64 selectIndex() const { return m_selectIndex; }
    std::function<void(qint64 index)> selectIndexBlock;

    platform::TableView* table() const { return m_table; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    platform::Label* titleLabel() const { return m_titleLabel; }

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double estimatedHeightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();

    QList<OVRINPaymentChannelEntry> m_datas;
    qint64 m_selectIndex = 0;
    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::TableView* m_table = nullptr;
    platform::View* m_confirmContainer = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
