#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "messages/screens/page/OVRINMessageTableViewCellzqv.h"

// One chat of a chat-category tab, on the type row's look: avatar, name, mute mark, time
// of the last message, the last message and the unread count; in the edit mode a check
// mark on selected rows and a pale cover over the avatars of the others.
class OVRINChatMessageTableViewCellzqv : public OVRINMessageTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINMessageTableViewCellzqv::OVRINMessageTableViewCellzqv;

    const OVRINChatListModelzqv& model() const { return m_model; }
    void setModel(const OVRINChatListModelzqv& model);
    bool selectFlag() const { return m_selectFlag; }
    // Shows the check mark and hides the cover exactly when selected; a row turning
    // selected flashes its background.
    void setSelectFlag(bool selected);
    bool isAnimating() const { return m_isAnimating; }
    platform::View* iconImageViewCover() const { return m_cover; }
    platform::ImageView* selectImageView() const { return m_selectImageView; }

protected:
    void ovrin_onInitViews() override;

private:
    void flash();

    OVRINChatListModelzqv m_model;
    platform::View* m_cover = nullptr;
    platform::ImageView* m_selectImageView = nullptr;
    bool m_selectFlag = false;
    bool m_isAnimating = false;
};
