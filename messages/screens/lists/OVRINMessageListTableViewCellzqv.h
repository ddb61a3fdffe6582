#pragma once

#include "messages/core/center/OVRINMessageListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class Label;
class View;
} // namespace platform
class OVRINLabelzqv;

// One system message or announcement: its time in a pill above a card with the title and
// the text.
class OVRINMessageListTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void setMsgListModel(const OVRINMessageListModelzqv& model);
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    OVRINLabelzqv* timeLabel() const { return m_timeLabel; }
    platform::View* container() const { return m_container; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::View* m_container = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    OVRINLabelzqv* m_timeLabel = nullptr;
};

// A message with a link: a line "Message_SeaDetail >" under the text.
class OVRINMessageMoreListTableViewCellzqv : public OVRINMessageListTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINMessageListTableViewCellzqv::OVRINMessageListTableViewCellzqv;
    platform::Label* linkLabel() const { return m_linkLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_linkLabel = nullptr;
};
