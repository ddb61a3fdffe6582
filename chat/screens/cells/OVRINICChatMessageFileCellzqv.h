#pragma once

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"

class OVRINChatFileButtonzqv;

// A file message: the file card in the bubble's place, with the state of the file: sent or
// not for the user's own, fetched or not for a received one. A tap raises
// "JVWRouterEventScanFile" for the screen to preview the file: at once for a fetched file,
// and for one not fetched yet once it is, the card saying it is downloading meanwhile (with
// its progress bar) and, when the fetch fails, that it could not be.
class OVRINICChatMessageFileCellzqv : public OVRINICChatMessageBaseCellzqv {
    Q_OBJECT
public:
    explicit OVRINICChatMessageFileCellzqv(const QString& reuseIdentifier = QStringLiteral("FILE"));

    void setDataModel(const OVRINChatMessageDataModelzqv& message,
                      MessageDeliveryState state = MessageDeliveryState::Sent) override;
    OVRINChatFileButtonzqv* fileButton() const { return m_fileButton; }
    // The local copy of the message's file.
    QString localPath() const;
    void fileButtonClick();

    // The local copy of a file message's file: the "File" chat folder, named after the
    // file's address and its name as sent.
    static QString localPathOf(const OVRINChatMessageModelzqv& model, const QString& fileName);

private:
    void updateState();
    void openFile(const QString& path);

    OVRINChatFileButtonzqv* m_fileButton = nullptr;
    quint64 m_ticket = 0;
};
