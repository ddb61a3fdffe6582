#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

// Stand-in for the social service's sharing: hands a text, a link or a picture to a
// social platform's app. On a desktop the content goes to the app through its link scheme
// (text and link in the link; a picture is put on the pasteboard first, to be pasted
// there). The answer says whether an app took it.
class SocialShare {
public:
    enum class Platform { Facebook, Telegram, WhatsApp, Instagram };
    enum class ContentType { Image, WebPage };
    struct Content {
        ContentType type = ContentType::WebPage;
        QString text;
        QImage image;
        QUrl url;
    };
    using StateCallback = std::function<void(bool success, const QString& error)>;

    static SocialShare& shared();

    void share(Platform platform, const Content& content, StateCallback state);

    // The link that hands the content to the platform's app.
    static QUrl handOverLink(Platform platform, const Content& content);
};
