#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/model/OVRINChatSearchGroupListModelzqv.h"
#include "chat/core/model/OVRINChatSearchHistoryListModelzqv.h"
#include "chat/core/model/OVRINChatSearchListModelzqv.h"
#include "platform/ui/view/AttributedString.h"
#include "ui/list/OVRINBaseContainerTableViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

// One hit of the chat search (a user, a group, a chat with matching messages or one
// matching message): icon, title and subtitle, every occurrence of the keyword coloured.
class OVRINChatSearchResultCellzqv : public OVRINBaseContainerTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseContainerTableViewCellzqv::OVRINBaseContainerTableViewCellzqv;

    static constexpr double rowHeight() { return 72; }

    // Set before the hit.
    QString keywords;
    void setModel(const OVRINChatSearchListModelzqv& user);
    void setGroupModel(const OVRINChatSearchGroupListModelzqv& group);
    void setHistoryModel(const OVRINChatSearchHistoryListModelzqv& history);
    void setDataModel(const OVRINChatMessageDataModelzqv& message);

    platform::ImageView* iconImageView() const { return m_iconImageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }

    // Rounds the card's corners (the first and last rows of a section); the rounding follows
    // the card's size.
    void setCardCorners(unsigned corners);

    // The text with every occurrence of the keyword (any letter case) in the accent colour.
    static platform::AttributedString coloured(const QString& text, const QString& keywords, const QFont& font,
                                               const QColor& color);

protected:
    void ovrin_onInitViews() override;

private:
    void setIcon(const QString& address);

    platform::ImageView* m_iconImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
};
