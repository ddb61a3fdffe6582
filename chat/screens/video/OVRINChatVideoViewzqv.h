#pragma once

#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

class QTimer;
namespace platform {
class Button;
} // namespace platform

// The hold-to-record camera view of the chat: hold the ring to record up to ten seconds,
// slide up to cancel, lift to finish. The finished file goes up to the input controller as
// "JVWRouterEventVideoRecordFinish" with its path; the cancel button sends
// "JVWRouterEventVideoRecordExit". On a machine without a camera the preview area says so
// and the ring records nothing; the cancel button still closes the view.
class OVRINChatVideoViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINChatVideoViewzqv(const QRect& frame);
    ~OVRINChatVideoViewzqv() override;

    // The finger on the view, in its coordinates (the mouse stands in for it).
    void touchesBegan(const QPointF& point);
    void touchesMoved(const QPointF& point);
    void touchesEnded(const QPointF& point);

    void recordVideoStarted();
    void recordVideoFinished();
    void recordVideoCanceled();
    void recordTimeOver();
    void exit();
    bool touchInButtonWithPoint(const QPointF& point) const;
    bool isMoveToTop(const QPointF& point) const;

    // The camera could not start: the preview area shows "no camera" and nothing records.
    void showNoCamera();
    bool cameraAvailable() const { return m_cameraAvailable; }
    // Removes the loading text once the preview runs.
    void removeLoadingLabel();

    platform::View* videoLayerView() const { return m_videoLayerView; }
    platform::Label* recordBtn() const { return m_recordBtn; }
    platform::Label* promptLabel() const { return m_promptLabel; }
    platform::View* timeLine() const { return m_timeLine; }
    platform::Label* loadingLabel() const { return m_loadingLabel; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    QString videoName() const { return m_videoName; }
    bool isRecording() const { return m_recording; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setupUIwithFrame(const QRect& frame);
    void setTimeLineAndPromptView();
    void promptStatuesChanged(bool inRing);
    void destroyTimer();
    void finishCompletion(const QString& path);

    platform::View* m_videoLayerView = nullptr;
    QPointer<platform::Label> m_recordBtn;
    QPointer<platform::Label> m_promptLabel;
    QPointer<platform::View> m_timeLine;
    QPointer<platform::Label> m_loadingLabel;
    platform::Button* m_cancelButton = nullptr;
    QTimer* m_recordTimer = nullptr;
    QString m_videoName;
    QDateTime m_startDate;
    QDateTime m_endDate;
    bool m_cameraAvailable = true;
    bool m_recording = false;
};
