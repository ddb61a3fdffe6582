#pragma once

#include "chat/core/model/OVRINChatMessageModelzqv.h"
#include "platform/ui/view/Button.h"

namespace platform {
class ImageView;
class Label;
class ProgressBar;
} // namespace platform

// The card of a file message: the icon of the file's kind, the name (two lines at most,
// shortened in the middle), the size, a state word its owner sets and a progress bar shown
// while the file is fetched. The file's data comes from the message's link JSON ("n" name,
// "s" size in bytes, "x" file-type number, used for a name that tells no kind).
class OVRINChatFileButtonzqv : public platform::Button {
    Q_OBJECT
public:
    OVRINChatFileButtonzqv();

    void setMessageModel(const OVRINChatMessageModelzqv& model);
    // The size as the card shows it: megabytes (bytes / 1024 / 1000) above 1000 thousand
    // bytes, else thousands of bytes, one decimal ("1000.0KB" for 999,999 bytes).
    static QString sizeText(qint64 bytes);
    const OVRINChatMessageModelzqv& messageModel() const { return m_model; }
    // The name and the size in bytes read from the link; empty and 0 when it is not JSON.
    QString fileName() const { return m_fileName; }
    qint64 fileBytes() const { return m_fileBytes; }

    platform::ImageView* imageV() const { return m_imageV; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* sizeLabel() const { return m_sizeLabel; }
    platform::ProgressBar* progressView() const { return m_progressView; }
    platform::Label* identLabel() const { return m_identLabel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutCard();

    OVRINChatMessageModelzqv m_model;
    QString m_fileName;
    qint64 m_fileBytes = 0;
    platform::ImageView* m_imageV = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_sizeLabel = nullptr;
    platform::ProgressBar* m_progressView = nullptr;
    platform::Label* m_identLabel = nullptr;
};
