#pragma once

// The co-host sheet of the real-time room: the viewer's co-host state (idle, waiting for
// the teacher, on the microphone), the number of viewers waiting, the teacher's and the
// viewer's pictures and one action button. It applies for the microphone, withdraws the
// application or ends the turn over HTTP, follows the teacher's decisions that arrive as
// mic events, and starts or stops publishing the viewer's sound through the room's engine.
//
// One sheet per room, shown again and again: between showings it waits, hidden, under the
// keeper the room gives it, so its state survives being dismissed.

#include "live/core/chatroom/OVRINChatroomMicModel.h"
#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QPointer>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

enum class GuestStatus : unsigned { Idle = 0, Waiting = 1, OnMic = 2 };

class OVRINZegoGuestsSheet : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINZegoGuestsSheet();
    ~OVRINZegoGuestsSheet() override;

    double widthAdaptePercent() const override { return 1; }

    void setDetailModel(const OVRINLivingPlaybackModelPtr& model);
    OVRINLivingPlaybackModelPtr detailModel() const { return m_detailModel; }
    void setManager(OVRINZegoLiveManager* manager) { m_manager = manager; }
    OVRINZegoLiveManager* manager() const { return m_manager; }
    // Where the sheet waits between showings (not owned).
    void setKeeper(QWidget* keeper);

    // Asks for the waiting count, then shows the sheet from the bottom of the room.
    void showSheetOnRoom(platform::ViewController* room);
    // Applies one event of the user's microphone queue.
    void onReceivedMicEvent(const OVRINChatroomMicModel& event);
    qint64 currentWaitMicCount() const { return m_currentWaitMicCount; }
    void setCurrentWaitMicCount(qint64 count);
    // Ends the current turn or application (the device is locked, say).
    void end();

    GuestStatus status() const { return m_status; }
    void setStatus(GuestStatus status);
    // The decimal text of the current mic record; null when none.
    QString micRecordId() const { return m_micRecordId; }
    void setMicRecordId(const QString& micRecordId);

    void buttonTapped();
    void apply();
    void cancelApply();
    void getWaitMicCount();
    void endAction();
    void callingAction();
    void rejectAction();

    // On the microphone with the sound muted by the host (the engine's mute): the title says
    // so and the centre shows no moving sound.
    bool isMutedByHost() const;
    QString titleText() const;
    QString subtitleText() const;
    QString buttonTitle() const;

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::ImageView* leftAvatarImageView() const { return m_leftAvatarImageView; }
    platform::ImageView* rightAvatarImageView() const { return m_rightAvatarImageView; }
    platform::ImageView* centerImageView() const { return m_centerImageView; }
    platform::Button* button() const { return m_button; }

protected:
    void layoutSubviews() override;

private:
    void setupViews();
    void handleCenterImage();
    void playGIF(const QString& name);
    void showMessage(const QString& key);

    GuestStatus m_status = GuestStatus::Idle;
    QString m_micRecordId;
    qint64 m_currentWaitMicCount = 0;
    QPointer<OVRINZegoLiveManager> m_manager;
    OVRINLivingPlaybackModelPtr m_detailModel;
    QPointer<QWidget> m_keeper;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::ImageView* m_leftAvatarImageView = nullptr;
    platform::ImageView* m_rightAvatarImageView = nullptr;
    platform::ImageView* m_centerImageView = nullptr;
    platform::Button* m_button = nullptr;
};
