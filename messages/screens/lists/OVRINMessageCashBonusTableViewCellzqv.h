/*
 * Declares the table cell for a bonus message, which keeps a copy of its model beside the labels
 * that show it.
 */
#pragma once

#include "messages/core/center/OVRINMessageListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <optional>

namespace platform {
class Label;
class View;
} // namespace platform

// One bonus message: title, text and time on a card.
class OVRINMessageCashBonusTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // Empty until setModel is given a message.
    const std::optional<OVRINMessageListModelzqv>& model() const { return m_model; }
    void setModel(const std::optional<OVRINMessageListModelzqv>& model);
    // The label getters return null until ovrin_onInitViews has run.
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINMessageListModelzqv> m_model;
    // Created in ovrin_onInitViews and held as plain pointers; the cell declares no clean-up of
    // its own for them.
    platform::View* m_container = nullptr;
    platform::View* m_seperator = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
};
