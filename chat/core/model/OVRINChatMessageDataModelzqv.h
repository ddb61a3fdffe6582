#pragma once

#include "chat/core/model/OVRINChatMessageModelzqv.h"
#include "chat/core/model/OVRINMessagezqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"
#include "platform/ui/view/AttributedString.h"

#include <QString>
#include <memory>

class OVRINMessageFramezqv;

// Message types (`fileType`).
inline const QString TypeText = QStringLiteral("TEXT");
inline const QString TypePic = QStringLiteral("IMAGE");
inline const QString TypeVoice = QStringLiteral("AUDIO");
inline const QString TypeQuote = QStringLiteral("QUOTE");
inline const QString TypeGroupCreate = QStringLiteral("GROUP_CREATED");
inline const QString TypeGroupInvite = QStringLiteral("GROUP_MEMBER_INVITED");
inline const QString TypeDate = QStringLiteral("Date");
// Kinds other clients send: a video, a document and a shared card. `fileUrl` is the
// video, the document or the card's picture; `extension` holds the document's data
// ({"n": name, "s": size in bytes, "x": file-type number}) or the card's ({"summary",
// "source", "url"}); `imageWidth` and `imageHeight` are the video's size when known.
inline const QString TypeVideoMessage = QStringLiteral("VIDEO");
inline const QString TypeFileMessage = QStringLiteral("FILE");
inline const QString TypeShareMessage = QStringLiteral("SHARE");
// The kinds of the older message records (the message helper's); chat records never
// carry them.
inline const QString TypeVideo = QStringLiteral("JVWVideo");
inline const QString TypeFile = QStringLiteral("JVWFile");
inline const QString TypeSystem = QStringLiteral("JVWSystem");
inline const QString TypePicText = QStringLiteral("JVWPicText");

// One chat message: the body pushed on the new-message topic, an item of the history,
// search and group-send lists, a row of the local message store and the data of every
// message cell. Wire fields are the JSON keys; the u_ members and the layout are worked out
// from them on every read and are never sent or stored.
//
// `clientMsgId` is the id the sending device gave the message: the server keeps one
// message per sender and client id, so a send repeated after a lost answer or a restart
// does not make a second message. `seq` orders a conversation as the server does: what a
// catch-up asks for comes after the last place the store holds every message up to.
struct OVRINChatMessageDataModelzqv : OVRINBaseModelzqv {
    QString id;             // server message id; the key of the local table
    qint64 chatId = 0;
    qint64 groupId = 0;     // 0 unless a group conversation
    qint64 imUserIdFrom = 0;
    qint64 imUserIdTo = 0;
    qint64 userIdFrom = 0;
    qint64 userIdTo = 0;
    QString content;        // the text; for date rows the formatted date
    QString fileType;       // a type above; see setFileType
    QString fileUrl;        // the picture or voice file
    QString quoteMessage;   // JSON text of the quoted record, when it quotes one
    QString imUserFromNickname;
    QString imUserFromProfilePhoto;
    QString messageAckStatus; // "READ" once the receiver read it
    double sendTime = 0;    // ms since 1970 (UTC)
    QString extension;      // JSON text of a system message's event data, or of a file's or card's
    double imageWidth = 0;
    double imageHeight = 0;
    double audioDuration = 0; // seconds
    QString clientMsgId;
    // The message's place in its conversation, from 1 on, in the order the server stored
    // the conversation's messages; 0 for one the server has not placed yet.
    qint64 seq = 0;

    // Setting no type stores "TEXT". (A record read from JSON without the key has none.)
    void setFileType(const QString& type) { fileType = type.isEmpty() ? TypeText : type; }

    // The signed-in user sent it: its sender is the user's IM identity. A user without an IM
    // identity sent nothing.
    bool u_isSender() const;
    static bool u_isSender(qint64 imUserIdFrom, qint64 ownImUserId);
    bool u_hasRead() const { return messageAckStatus == QLatin1String("READ"); }
    // One line for quoting or forwarding: the picture, voice, video or file description,
    // else the text ("..." when there is none).
    QString u_quote_content() const;
    // The centred line of a group-creation or invitation notice; empty otherwise.
    platform::AttributedString u_extension_attr() const;

    // The cell records of the message (the layout's input).
    OVRINChatMessageModelzqv messageModel() const;
    OVRINMessagezqv message() const;
    // The row layout, made on first read and kept (also by copies) until it is reset.
    const OVRINMessageFramezqv& messageFrame() const;
    void resetMessageFrame() { m_frame.reset(); }

    // The record as one JSON object text (the wire fields); a reply's quoteMessage.
    QString toJsonString() const;
    // The signed-in owner's stored records of the conversation sent before the bound (ms),
    // newest first, at most `count` (see ChatMessageStore).
    static QList<OVRINChatMessageDataModelzqv> findWithChatId(qint64 chatId, double before, qint64 count);

    // A record from JSON text; none when it is not a JSON object.
    static std::optional<OVRINChatMessageDataModelzqv> fromJsonString(const QString& text);

    OVRIN_MODEL(OVRINChatMessageDataModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(chatId), OVRIN_FIELD(groupId),
                OVRIN_FIELD(imUserIdFrom), OVRIN_FIELD(imUserIdTo), OVRIN_FIELD(userIdFrom), OVRIN_FIELD(userIdTo),
                OVRIN_FIELD(content), OVRIN_FIELD(fileType), OVRIN_FIELD(fileUrl), OVRIN_FIELD(quoteMessage),
                OVRIN_FIELD(imUserFromNickname), OVRIN_FIELD(imUserFromProfilePhoto), OVRIN_FIELD(messageAckStatus),
                OVRIN_FIELD(sendTime), OVRIN_FIELD(extension), OVRIN_FIELD(imageWidth), OVRIN_FIELD(imageHeight),
                OVRIN_FIELD(audioDuration), OVRIN_FIELD(clientMsgId), OVRIN_FIELD(seq))

private:
    mutable std::shared_ptr<OVRINMessageFramezqv> m_frame;
};
