#pragma once

#include "funding/core/payment/OVRINFirstDepositHistoryModelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// One recent deposit of another user in the activity's ticker: the avatar, the name, the
// amount as the server wrote it and how long ago it was.
class OVRINFirstDepositCycleCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    static QSize itemSize();
    void setModel(const std::optional<OVRINFirstDepositHistoryModelzqv>& model);

    platform::Label* nickL() const { return m_nickL; }
    platform::Label* depositL() const { return m_depositL; }
    platform::Label* timeL() const { return m_timeL; }
    // "deposited $1000.5" and "3m ago" for the record.
    static QString depositText(const OVRINFirstDepositHistoryModelzqv& model);
    static QString timeText(const OVRINFirstDepositHistoryModelzqv& model);

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINFirstDepositHistoryModelzqv> m_model;
    platform::ImageView* m_avatarImageV = nullptr;
    platform::Label* m_nickL = nullptr;
    platform::Label* m_depositL = nullptr;
    platform::Label* m_timeL = nullptr;
};
