#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {
class ImageView;
} // namespace platform
class OVRINMessageCategoryTitleCellzqv;

// What one tab of the chat-category bar shows: its title (with the colours, fonts and
// selection the bar gives every tab), an image placed by a code, and an unread badge.
class OVRINMessageCategoryTitleCellModelzqv {
public:
    // Where the image goes beside the title.
    enum ImageType : unsigned {
        ImageTopTitleBottom = 0,  // vertical: image, title
        ImageLeftTitleRight = 1,  // horizontal: image, title
        TitleTopImageBottom = 2,  // vertical: title, image
        TitleLeftImageRight = 3,  // horizontal: title, image
        OnlyImage = 4,            // the title hidden
        OnlyTitle = 5,            // the image hidden
    };
    using LoadImageBlock = std::function<void(platform::ImageView& imageView, const QString& imageInfo)>;
    using LoadImageCallback = std::function<void(platform::ImageView& imageView, const QUrl& url)>;
    using PressBlock = std::function<void(OVRINMessageCategoryTitleCellzqv& cell)>;

    // Title part, as the bar fills it for every tab.
    QString title;
    QColor titleNormalColor;
    QColor titleSelectedColor;
    QFont titleNormalFont;
    QFont titleSelectedFont;
    bool selected = false;

    unsigned imageType = TitleLeftImageRight;
    QSizeF imageSize{20, 20};
    double titleImageSpacing = 5;
    QString imageInfo;
    QString selectedImageInfo;
    QString imageName;
    QString selectedImageName;
    QUrl imageURL;
    QUrl selectedImageURL;
    LoadImageBlock loadImageBlock;
    LoadImageCallback loadImageCallback;
    bool imageZoomEnabled = false;
    double imageZoomScale = 1.2;

    qint64 count = 0;
    QColor numberTitleColor = Qt::white;
    QColor numberBackgroundColor;
    double numberLabelWidthIncrement = 10;
    bool shouldMakeRoundWhenSingleNumber = false;
    PressBlock block;

    // The badge text, its font and its height; setting any of them measures the text again.
    QString numberString() const { return m_numberString; }
    void setNumberString(const QString& text);
    std::optional<QFont> numberLabelFont() const { return m_numberFont; }
    void setNumberLabelFont(const QFont& font);
    double numberLabelHeight() const { return m_numberHeight; }
    void setNumberLabelHeight(double height);
    // The width of the badge text in its font, in a box as high as the badge; kept as it was
    // while no font is set.
    double numberStringWidth() const { return m_numberWidth; }

private:
    void updateNumberSizeWidthIfNeeded();

    QString m_numberString;
    std::optional<QFont> m_numberFont;
    double m_numberHeight = 14;
    double m_numberWidth = 0;
};
