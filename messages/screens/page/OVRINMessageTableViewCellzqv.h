#pragma once

#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform
class OVRINLabelzqv;

// One message-type row of the Messages page: a card with the category icon, its name, the
// mute mark, the time of its newest message, a preview line and the unread badge.
class OVRINMessageTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 72; }

    const OVRINMessageTypeModelzqv& typeModel() const { return m_typeModel; }
    void setTypeModel(const OVRINMessageTypeModelzqv& model);

    platform::View* container() const { return m_container; }
    platform::ImageView* iconImageView() const { return m_iconImageView; }
    platform::ImageView* muteImageView() const { return m_muteImageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    OVRINLabelzqv* badgeLabel() const { return m_badgeLabel; }

    // The time of a type row: "HH:mm, 3rd Mar", empty for 0 or less.
    static QString timeText(double milliseconds);
    // The preview of a type row; a price-alert row summarises its alert message.
    static QString subtitleText(const OVRINMessageTypeModelzqv& model);
    // Shows the count in the badge, hidden below 1.
    void setBadgeCount(qint64 count);

protected:
    void ovrin_onInitViews() override;

private:
    OVRINMessageTypeModelzqv m_typeModel;
    platform::View* m_container = nullptr;
    platform::ImageView* m_iconImageView = nullptr;
    platform::ImageView* m_muteImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
    OVRINLabelzqv* m_badgeLabel = nullptr;
};

// The row of a category without a preview: the title centred on the icon.
class OVRINMessageCenterTableViewCellzqv : public OVRINMessageTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINMessageTableViewCellzqv::OVRINMessageTableViewCellzqv;

protected:
    void ovrin_onInitViews() override;
};
