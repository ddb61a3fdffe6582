#pragma once

#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatListModelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A grid tile: the avatar with the name under it, or the add / remove tile of a grid.
class OVRINMessageAddGroupCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    static inline const QString cellID = QStringLiteral("OVRINMessageAddGroupCellzqv");
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    static QSize itemSize() { return QSize(38, 54); }

    void setModel(const OVRINChatListModelzqv& model);
    void setMember(const OVRINChatGroupMemberInfoModelzqv& member);
    // 1 the add tile, 2 the remove tile; any other value changes nothing.
    void setStyle(qint64 style);
    qint64 style() const { return m_style; }
    platform::ImageView* iconImageView() const { return m_iconImageView; }
    platform::Label* textLabel() const { return m_textLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    qint64 m_style = 0;
    platform::ImageView* m_iconImageView = nullptr;
    platform::Label* m_textLabel = nullptr;
};
