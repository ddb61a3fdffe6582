#pragma once

#include "messages/core/center/OVRINMessageListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
class View;
} // namespace platform

// One fired price alert: title, the prices when it fired (reached price, ask and bid,
// trigger price), the time and a button to the symbol's page.
class OVRINMessageWarningTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    const std::optional<OVRINMessageListModelzqv>& model() const { return m_model; }
    void setModel(const std::optional<OVRINMessageListModelzqv>& model);
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Button* marketButton() const { return m_marketButton; }
    // Opens the symbol's page of the message shown; false when its content names none.
    bool openSymbol();

    // The summary of an alert message's content; empty when it is not a price alert.
    static QString summaryText(const QString& content);
    // The symbol page link of an alert message's content, the code percent-encoded; empty
    // when the content names no symbol.
    static QString symbolLink(const QString& content);

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINMessageListModelzqv> m_model;
    platform::View* m_container = nullptr;
    platform::View* m_sepator = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Button* m_marketButton = nullptr;
};
