#pragma once

#include "platform/ui/list/TableViewCell.h"

class OVRINMessageFramezqv;
namespace platform {
class Label;
}

// A row that belongs to nobody: a day separator ("Date") or a group event
// ("GROUP_CREATED", "GROUP_MEMBER_INVITED"): one centred grey text, no bubble and no
// gestures. Its height is the layout's row height.
class OVRINICChatSystemCellzqv : public platform::TableViewCell {
    Q_OBJECT
public:
    explicit OVRINICChatSystemCellzqv(const QString& reuseIdentifier = QString());

    // Shows the event's formatted text, or else the row's content.
    void setMessageF(const OVRINMessageFramezqv& frame);
    platform::Label* contentLabel() const { return m_contentLabel; }

protected:
    void layoutSubviews() override;

private:
    platform::Label* m_contentLabel = nullptr;
};
