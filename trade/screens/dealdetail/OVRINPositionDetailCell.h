#pragma once

// A title and value row of the detail pages, on a grey strip; stacked rows form one grey
// card that the pages round with their section header and footer. A long value gives
// way before the title does.

#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class Label;
class View;
} // namespace platform

class OVRINPositionDetailCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINPositionDetailCell(Style style = Style::Default, const QString& reuseIdentifier = QString());

    void updateTitle(const QString& title, const QString& content);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::View* m_strip = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
};
