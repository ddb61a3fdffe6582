#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

namespace platform {

// The entry of a screen in a tab bar: title, image, selected image, tag and badge.
class TabBarItem : public QObject {
    Q_OBJECT
public:
    explicit TabBarItem(QObject* parent = nullptr);
    TabBarItem(const QString& title, const QImage& image, const QImage& selectedImage, int tag = 0);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QImage image() const;
    void setImage(const QImage& image);
    // Shown while the tab is selected; the plain image when null.
    QImage selectedImage() const;
    void setSelectedImage(const QImage& image);
    // The pictures of these names (Images::named), decoded when first asked for: a bar
    // draws only the selected image of the selected tab and the plain images of the others.
    void setImageNamed(const QString& name);
    void setSelectedImageNamed(const QString& name);
    // Images are painted in the bar's title colours (as templates) unless drawn in their
    // own colours.
    bool imageKeepsColors() const { return m_imageOriginal; }
    void setImageKeepsColors(bool original);
    bool selectedImageKeepsColors() const { return m_selectedOriginal; }
    void setSelectedImageKeepsColors(bool original);
    int tag() const { return m_tag; }
    void setTag(int tag);

    // A number or short text in a red bubble; null shows none.
    QString badgeValue() const { return m_badgeValue; }
    void setBadgeValue(const QString& value);
    // A plain red dot (without text), for "something new".
    bool showsBadgeDot() const { return m_badgeDot; }
    void setShowsBadgeDot(bool shows);
    double badgeDotSize() const { return m_dotSize; }
    void setBadgeDotSize(double size);
    QColor badgeColor() const { return m_badgeColor; }
    void setBadgeColor(const QColor& color);

signals:
    void changed();

private:
    // A picture given, or the name of one not decoded yet.
    struct Picture {
        QImage image;
        QString name;
        QImage get();
    };

    QString m_title;
    mutable Picture m_image;
    mutable Picture m_selectedImage;
    bool m_imageOriginal = false;
    bool m_selectedOriginal = false;
    int m_tag = 0;
    QString m_badgeValue;
    bool m_badgeDot = false;
    double m_dotSize = 8;
    QColor m_badgeColor = QColor(255, 59, 48);
};

} // namespace platform
