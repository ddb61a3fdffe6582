#pragma once

#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

// One row of the demo/live account list: a framed box with the account's title, and on
// the right either a hint or figure, or a button. A selected row is the current account.
class OVRINDemoLiveToggleAccountNormalCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINDemoLiveToggleAccountNormalCell(Style style = Style::Default, const QString& reuseIdentifier = QString());

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* button() const { return m_button; }
    bool selectFlag() const { return m_selectFlag; }
    // Stores the flag and restyles the box.
    void setSelectFlag(bool selectFlag);

protected:
    void ovrin_onInitViews() override;

private:
    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_button = nullptr;
    bool m_selectFlag = false;
};
