/*
 * Declares a row that keeps a shared reference to its menu item and a colour style that is
 * separate from it, so a reused cell can take a new item without losing its style.
 */
#pragma once

// The standard popup-menu row: icon, title, and an avatar with a green dot when the item
// has one.

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/popup/OVRINCommonMenuDataModelzqv.h"

class OVRINCommonMenuCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    // Static, so a menu can work out its height before any cell exists. The 24 point avatar leaves
    // (54 - 24) / 2 = 15 above and below, equal to its right margin.
    static constexpr double rowHeight() { return 54; }

    OVRINCommonMenuDataModelzqv::Ptr model() const { return m_model; }
    void setModel(OVRINCommonMenuDataModelzqv::Ptr model);
    bool blackStyle() const { return m_blackStyle; }
    void setBlackStyle(bool blackStyle);
    platform::ImageView* iconImageView() const { return m_iconImageView; }
    platform::ImageView* avatarImageView() const { return m_avatarImageView; }
    platform::View* dotView() const { return m_dotView; }
    platform::Label* titleLabel() const { return m_titleLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINCommonMenuDataModelzqv::Ptr m_model;
    // Only records the style; the dark or light colours are applied when setBlackStyle() is
    // called.
    bool m_blackStyle = false;
    platform::ImageView* m_iconImageView = nullptr;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::View* m_dotView = nullptr;
    platform::Label* m_titleLabel = nullptr;
};
