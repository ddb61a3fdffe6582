#pragma once

#include "chat/core/model/OVRINChatMessageModelzqv.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

// The frames of every part of one message row and its height, computed once from the
// cell records when the model is set; the message cells and the row height read them.
// Kinds laid out: "TEXT", "IMAGE", "AUDIO", "QUOTE" (bubbles), "VIDEO", "FILE" and "SHARE"
// (a picture or a card in picViewF) and "Date", "GROUP_CREATED",
// "GROUP_MEMBER_INVITED" (centred system rows); a part a kind does not use stays the zero
// rectangle. The screen width is read when the layout is made.
class OVRINMessageFramezqv {
public:
    OVRINMessageFramezqv();

    double headWidth() const { return m_headWidth; }
    double chatLabelMax() const { return m_chatLabelMax; }

    const OVRINChatMessageModelzqv& model() const { return m_model; }
    // Keeps the records and computes every frame and the row height.
    void setModel(const OVRINChatMessageModelzqv& model);

    QRectF headImageViewF() const { return m_headImageViewF; }
    QRectF bubbleViewF() const { return m_bubbleViewF; }
    QRectF chatLabelF() const { return m_chatLabelF; }
    QRectF picViewF() const { return m_picViewF; }
    QRectF voiceIconF() const { return m_voiceIconF; }
    QRectF gifViewF() const { return m_gifViewF; }
    QRectF durationLabelF() const { return m_durationLabelF; }
    QRectF redViewF() const { return m_redViewF; }
    QRectF activityF() const { return m_activityF; }
    QRectF retryButtonF() const { return m_retryButtonF; }
    QRectF timeLabelF() const { return m_timeLabelF; }
    // The writer's name over the bubble (the model's senderName); the zero rectangle when
    // none is shown.
    QRectF senderNameF() const { return m_senderNameF; }
    double cellHight() const { return m_cellHight; }

    void setVoiceIconF(const QRectF& frame) { m_voiceIconF = frame; }
    void setDurationLabelF(const QRectF& frame) { m_durationLabelF = frame; }
    void setRedViewF(const QRectF& frame) { m_redViewF = frame; }
    void setTimeLabelF(const QRectF& frame) { m_timeLabelF = frame; }
    void setCellHight(double height) { m_cellHight = height; }

    // The size of a message text with its expressions, in the system font of 16, within
    // chatLabelMax.
    QSizeF handleText(const QString& text) const;
    // The same, at least minWidth wide.
    QSizeF handleText(const QString& text, double minWidth) const;
    // A picture size fitted into 200 x 200, keeping its ratio; never enlarged.
    static QSizeF handleImage(const QSizeF& size);

private:
    void layoutBubble();
    // Moves the bubble and all below it down by the name's room and puts the name there.
    void layoutSenderName();
    void layoutSystemRow();

    double m_headWidth;
    double m_chatLabelMax;
    double m_screenWidth;
    OVRINChatMessageModelzqv m_model;
    QRectF m_headImageViewF;
    QRectF m_bubbleViewF;
    QRectF m_chatLabelF;
    QRectF m_picViewF;
    QRectF m_voiceIconF;
    QRectF m_gifViewF;
    QRectF m_durationLabelF;
    QRectF m_redViewF;
    QRectF m_activityF;
    QRectF m_retryButtonF;
    QRectF m_timeLabelF;
    QRectF m_senderNameF;
    double m_cellHight = 0;
};
