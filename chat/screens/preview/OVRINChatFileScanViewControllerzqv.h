#pragma once

#include "chat/screens/preview/OVRINChatAudioViewzqv.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QUrl>

namespace platform {
class Button;
class ImageView;
class Label;
class OfficeConverter;
class ScrollView;
} // namespace platform

// Previews one local chat file by its extension (case matters): web pages and texts as
// their text, PDF and office documents as their pages, pictures as a 300-point square,
// sounds (.m4a, AAC, among them) in the chat audio player, everything else on a page that
// names the file as it was sent and hands it to another app. A received web page is never run: its markup is shown as text, so no script of it
// runs and nothing of the device is reachable from it. An office document is turned into a
// PDF first (under the loading overlay); one that cannot be read or turned, like a PDF file
// that cannot be read, gets the page that hands it to another app. The title is the file's
// name as it was sent.
class OVRINChatFileScanViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    enum class Viewer { Text, Document, Image, Audio, Other };

    OVRINChatFileScanViewControllerzqv(const QString& filePath, const QString& orgName);
    ~OVRINChatFileScanViewControllerzqv() override;

    static Viewer viewerFor(const QString& extension);

    QString filePath() const { return m_filePath; }
    QString orgName() const { return m_orgName; }
    QUrl fileURL() const { return m_fileURL; }
    Viewer viewer() const { return m_viewer; }
    // The text of a web page or a text file, in a scrolling page.
    platform::Label* textLabel() const { return m_textLabel; }
    platform::ScrollView* textScrollView() const { return m_textScroll; }
    platform::ImageView* imageView() const { return m_imageView; }
    OVRINChatAudioViewzqv* audioView() const { return m_audioView; }
    // A document's pages, one picture each, top to bottom in a scrolling page; empty while an
    // office document is being turned into a PDF.
    platform::ScrollView* documentScrollView() const { return m_documentScroll; }
    QList<platform::ImageView*> documentPages() const { return m_pages; }
    // Whether the document is ready: its pages shown, or the other-app page for one that
    // cannot be shown.
    bool isDocumentSettled() const { return m_documentSettled; }
    platform::Label* otherNameLabel() const { return m_otherName; }
    platform::Label* otherTipLabel() const { return m_otherTip; }
    platform::Button* otherOpenButton() const { return m_otherButton; }
    // Hands the file to the app the desktop has for it.
    void otherApplicationOpen();

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void setupNav();
    void setupVew(const QString& extension);
    void makeTextView();
    void makeDocumentView(const QString& extension);
    void showDocument(const QString& pdfPath);
    void makeOtherView();
    void layoutViewer();

    QString m_filePath;
    QString m_orgName;
    QUrl m_fileURL;
    Viewer m_viewer = Viewer::Other;
    platform::View* m_content = nullptr;
    platform::ScrollView* m_textScroll = nullptr;
    platform::Label* m_textLabel = nullptr;
    platform::ImageView* m_imageView = nullptr;
    QPointer<OVRINChatAudioViewzqv> m_audioView;
    platform::OfficeConverter* m_converter = nullptr;
    platform::ScrollView* m_documentScroll = nullptr;
    QList<platform::ImageView*> m_pages;
    QList<QSizeF> m_pageSizes;
    bool m_documentSettled = false;
    platform::Label* m_otherName = nullptr;
    platform::Label* m_otherTip = nullptr;
    platform::Button* m_otherButton = nullptr;
};
