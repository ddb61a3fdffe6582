#pragma once

#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatSearchListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The selectable row of every chat and people picker: a check mark, the avatar and the
// name. It only shows what the owning page keeps on its models; a ticked state applied
// to the row flashes its background once.
class OVRINMessageAddGroupSelectCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 70; }

    void setModel(const OVRINChatListModelzqv& model);
    void setSearchModel(const OVRINChatSearchListModelzqv& model);
    void setInfoModel(const OVRINChatGroupMemberInfoModelzqv& model);
    // Two states: ticked or not.
    void setSelectFlag(bool selectFlag);
    // Three states: 1 ticked, 2 fixed (grey), anything else unticked.
    void setType(qint64 type);

    const std::optional<OVRINChatListModelzqv>& model() const { return m_model; }
    bool selectFlag() const { return m_selectFlag; }
    qint64 type() const { return m_type; }
    bool isAnimating() const { return m_isAnimating; }
    platform::ImageView* selectImageView() const { return m_selectImageView; }
    platform::ImageView* iconImageView() const { return m_iconImageView; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    // The mark image last shown.
    QString markName() const { return m_markName; }

protected:
    void ovrin_onInitViews() override;

private:
    void showMark(const QString& name);
    void flash();
    void fill(const QString& photo, const QString& name);

    std::optional<OVRINChatListModelzqv> m_model;
    std::optional<OVRINChatSearchListModelzqv> m_searchModel;
    std::optional<OVRINChatGroupMemberInfoModelzqv> m_infoModel;
    bool m_selectFlag = false;
    qint64 m_type = 0;
    bool m_isAnimating = false;
    QString m_markName;
    platform::ImageView* m_selectImageView = nullptr;
    platform::ImageView* m_iconImageView = nullptr;
    platform::Label* m_nameLabel = nullptr;
};
