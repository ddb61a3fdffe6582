/*
 * Declares the card cell for one group-send record and its variants for text, image and voice. The
 * owner picks the class by the message's file type, calls setModel and assigns the three
 * callbacks; the base part shows recipients and buttons, and the variant fills the area it gets
 * from contentContaniner(). The fold state comes in with the record, and a tap on the box only
 * reports through block, so the owner changes the record and supplies it again.
 */
#pragma once

#include "chat/core/media/QZRRecordManagerDelegate.h"
#include "chat/core/model/OVRINChatMulitiSendModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
class View;
} // namespace platform

// One group-send record: the recipients box (folded to three lines, unfoldable), the
// message in the subclass's area, and the delete and send-again buttons.
class OVRINMessageGroupSendListCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // Runs on a tap on the recipients box; the cell does not fold itself.
    std::function<void()> block;
    std::function<void()> deleteBlock;
    std::function<void()> anotherBlock;

    // An override has to call the base version, which stores the record and shows the recipients.
    virtual void setModel(const OVRINChatMulitiSendModelzqv& model);
    // The row's height for the record in its fold state.
    static int heightFor(const OVRINChatMulitiSendModelzqv& model);
    const OVRINChatMulitiSendModelzqv& model() const { return m_model; }
    void setValue(bool unfolded);
    void setReceiverText(const QString& text);
    const QString& receiverText() const { return m_receiverText; }
    platform::Label* receiverLabel() const { return m_receiverLabel; }
    platform::Button* deleteButton() const { return m_deleteButton; }
    platform::Button* onceMoreButton() const { return m_onceMoreButton; }

protected:
    void ovrin_onInitViews() override;
    // The area under the recipients box where the message goes.
    platform::View* contentContaniner() const { return m_contentContaniner; }

    // Protected because the image and voice cells read it in callbacks and taps that can run after
    // setModel has returned.
    OVRINChatMulitiSendModelzqv m_model;

private:
    // Passed to boxText whenever the text is set, so it must match the label's line limit;
    // setValue updates both.
    bool m_unfolded = false;
    platform::View* m_container = nullptr;
    platform::Label* m_receiverLabel = nullptr;
    platform::View* m_contentContaniner = nullptr;
    platform::Button* m_deleteButton = nullptr;
    platform::Button* m_onceMoreButton = nullptr;
    QString m_receiverText;
};

class OVRINMessageGroupSendListTextCellzqv : public OVRINMessageGroupSendListCellzqv {
    Q_OBJECT
public:
    using OVRINMessageGroupSendListCellzqv::OVRINMessageGroupSendListCellzqv;
    void setModel(const OVRINChatMulitiSendModelzqv& model) override;
    platform::Label* contentLabel() const { return m_contentLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_contentLabel = nullptr;
};

// Has a fixed content height; the picture is requested in setModel and may arrive after the cell
// has moved on to another record.
class OVRINMessageGroupSendListImageCellzqv : public OVRINMessageGroupSendListCellzqv {
    Q_OBJECT
public:
    using OVRINMessageGroupSendListCellzqv::OVRINMessageGroupSendListCellzqv;
    void setModel(const OVRINChatMulitiSendModelzqv& model) override;
    platform::ImageView* iconImageView() const { return m_iconImageView; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::ImageView* m_iconImageView = nullptr;
};

// Becomes the shared record manager's play delegate when it starts a recording, and so learns when
// playback ends.
class OVRINMessageGroupSendListVoiceCellzqv : public OVRINMessageGroupSendListCellzqv, public QZRRecordManagerDelegate {
    Q_OBJECT
public:
    using OVRINMessageGroupSendListCellzqv::OVRINMessageGroupSendListCellzqv;
    void setModel(const OVRINChatMulitiSendModelzqv& model) override;
    bool playing() const { return m_playing; }
    platform::Button* voiceButton() const { return m_voiceButton; }
    platform::Label* voiceTimeLabel() const { return m_voiceTimeLabel; }
    void voiceButtonClicked();
    void ovrin_voiceDidPlayFinished() override;

protected:
    void ovrin_onInitViews() override;

private:
    // Set once playback has been started and cleared by ovrin_voiceDidPlayFinished; taps in
    // between are ignored.
    bool m_playing = false;
    platform::View* m_voiceContainer = nullptr;
    platform::Button* m_voiceButton = nullptr;
    platform::ImageView* m_voiceImageView = nullptr;
    platform::Label* m_voiceTimeLabel = nullptr;
};
