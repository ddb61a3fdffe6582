#pragma once

// The bar across the top of the real-time room, in place of a navigation bar: a back
// arrow, a dark capsule with the teacher's avatar, name, like count and follow button,
// and the number of viewers with a share button. Taps on follow and share go to the
// room through the two callbacks; a tap on the capsule opens the teacher's page.

#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINZegoLiveNavigationView : public platform::View {
    Q_OBJECT
public:
    // Takes the record as it is (no side effect) and builds the bar.
    explicit OVRINZegoLiveNavigationView(OVRINLivingPlaybackModelPtr model);

    std::function<void()> followBlock;
    std::function<void()> shareBlock;

    OVRINLivingPlaybackModelPtr model() const { return m_model; }
    // A refreshed record: texts and avatar follow; a changed follow flag animates the
    // follow button in or out. None keeps what shows.
    void setModel(const OVRINLivingPlaybackModelPtr& model);
    qint64 roomUserCount() const { return m_roomUserCount; }
    // Shown in full with the locale's grouping.
    void setRoomUserCount(qint64 count);
    // Shows the record's like count again (the room raised it).
    void updateLikeNum();
    // Hides the follow button (zero width) when following, shows it otherwise, over 0.3 s.
    void adjustUIWhenFollowed(bool followed);
    // Opens the teacher's public page in the in-app browser; nothing without a name.
    void gotoTeacherPage();
    // The teacher page's address for the name: the name encoded once.
    static QString teacherPageAddress(const QString& teacher);

    platform::Button* backButton() const { return m_backButton; }
    platform::Button* shareButton() const { return m_shareButton; }
    platform::Button* followButton() const { return m_followButton; }
    platform::View* hosterInfoView() const { return m_hosterInfoView; }
    platform::Label* hosterNicknameLabel() const { return m_hosterNicknameLabel; }
    platform::Label* likeNumTextLabel() const { return m_likeNumTextLabel; }
    platform::Label* peopleNumTextLabel() const { return m_peopleNumTextLabel; }
    platform::ImageView* hosterAvatarImageView() const { return m_hosterAvatarImageView; }
    double followButtonRealWidth() const { return m_followButtonRealWidth; }

protected:
    // The capsule takes the smallest width its content needs.
    void layoutSubviews() override;

private:
    struct CapsuleLayout {
        QRect name;
        QRect likeIcon;
        QRect likeText;
        QRect follow;
        int width = 0;
    };
    void setupViews();
    CapsuleLayout capsuleLayout(bool followed) const;
    static QSize labelSize(const platform::Label* label, int maxWidth);
    void loadAvatar();

    bool m_followed = false;
    bool m_animatingFollow = false;

    OVRINLivingPlaybackModelPtr m_model;
    qint64 m_roomUserCount = 0;
    platform::Button* m_backButton = nullptr;
    platform::Button* m_shareButton = nullptr;
    platform::View* m_hosterInfoView = nullptr;
    platform::ImageView* m_hosterAvatarImageView = nullptr;
    platform::Label* m_hosterNicknameLabel = nullptr;
    platform::ImageView* m_likeImageView = nullptr;
    platform::Label* m_likeNumTextLabel = nullptr;
    platform::Button* m_followButton = nullptr;
    platform::ImageView* m_peopleImageView = nullptr;
    platform::Label* m_peopleNumTextLabel = nullptr;
    double m_followButtonRealWidth = 0;
};
