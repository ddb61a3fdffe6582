#pragma once

// The teacher block of the playback room's navigation bar: avatar, name, a link to the
// teacher's profile page and, for records neither on air nor finished, the column's
// subscribe button. Built once from the room's first record.

#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "platform/ui/view/View.h"

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINLivingTitleViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    explicit OVRINLivingTitleViewzqv(const OVRINLivingPlaybackModelPtr& model, QWidget* parent = nullptr);

    OVRINLivingPlaybackModelPtr model() const { return m_model; }
    void ovrin_subscribeRequestWithId(qint64 columnId, bool flag);
    void aboutTeacher();
    // The teacher's profile page, the name encoded once (as the live room's host bar
    // builds it); empty without a teacher.
    QString teacherPageAddress() const;

    platform::Label* teacherNameLabel() const { return m_teacherNameLabel; }
    platform::Button* aboutButton() const { return m_aboutButton; }
    platform::Button* subscribeButton() const { return m_subscribeButton; }

private:
    OVRINLivingPlaybackModelPtr m_model;
    platform::ImageView* m_teacherAvatarImageView = nullptr;
    platform::Label* m_teacherNameLabel = nullptr;
    platform::Button* m_aboutButton = nullptr;
    platform::Button* m_subscribeButton = nullptr;
};
