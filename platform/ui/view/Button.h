#pragma once

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Control.h"
#include "platform/ui/view/TextLayout.h"

#include <QImage>
#include <QMarginsF>
#include <map>
#include <memory>
#include <optional>

namespace platform {

// A control showing a title and an image over a background, each set per state.
//
// A value asked for a state comes from that state if it was set there; a highlighted
// selected button falls back to the selected value; anything else falls back to the
// normal value. The title's font is the widget font (system 15 until set); titles are
// white unless a colour is set, as on the phone.
//
// Layout: the content rectangle is the bounds less contentEdgeInsets. The image and the
// title are placed side by side (or stacked, by imagePosition) and the group is aligned
// in the content rectangle. titleEdgeInsets and imageEdgeInsets then move each part: by
// half of (left - right) and (top - bottom) when centred, by the inset on its own side
// when aligned to an edge. The intrinsic size is the group's size plus the content
// insets; the title and image insets do not change it.
class Button : public Control {
    Q_OBJECT
    Q_PROPERTY(QString currentTitle READ currentTitle)
public:
    enum class ImagePosition { Left, Right, Top, Bottom };

    explicit Button(QWidget* parent = nullptr);
    explicit Button(const QString& title, QWidget* parent = nullptr);
    ~Button() override;

    void setTitle(const QString& title, ControlStates state = ControlState::Normal);
    void setAttributedTitle(const AttributedString& title, ControlStates state = ControlState::Normal);
    void setTitleColor(const QColor& color, ControlStates state = ControlState::Normal);
    void setImage(const QImage& image, ControlStates state = ControlState::Normal);
    void setBackgroundImage(const QImage& image, ControlStates state = ControlState::Normal);
    using View::setBackgroundColor;
    // A background colour shown in the state, drawn over the view's own background.
    void setBackgroundColor(const QColor& color, ControlStates state);

    // What was set for the state itself (none when nothing was).
    std::optional<QString> title(ControlStates state) const;
    std::optional<AttributedString> attributedTitle(ControlStates state) const;
    std::optional<QColor> titleColor(ControlStates state) const;
    std::optional<QImage> image(ControlStates state) const;
    std::optional<QImage> backgroundImage(ControlStates state) const;

    // What the button shows in its present state.
    QString currentTitle() const;
    AttributedString currentAttributedTitle() const;
    QColor currentTitleColor() const;
    QImage currentImage() const;
    QImage currentBackgroundImage() const;
    QColor currentBackgroundColor() const;

    QMarginsF contentEdgeInsets() const { return m_contentInsets; }
    void setContentEdgeInsets(const QMarginsF& insets);
    QMarginsF titleEdgeInsets() const { return m_titleInsets; }
    void setTitleEdgeInsets(const QMarginsF& insets);
    QMarginsF imageEdgeInsets() const { return m_imageInsets; }
    void setImageEdgeInsets(const QMarginsF& insets);
    ImagePosition imagePosition() const { return m_position; }
    double imageTitleSpacing() const { return m_spacing; }
    // Where the image goes relative to the title, and the space between them.
    void setImagePosition(ImagePosition position, double spacing = 0);
    // Horizontal (left, centre, right) and vertical (top, centre, bottom) placement of
    // the content; centred by default.
    Qt::Alignment contentHorizontalAlignment() const { return m_hAlign; }
    void setContentHorizontalAlignment(Qt::Alignment alignment);
    Qt::Alignment contentVerticalAlignment() const { return m_vAlign; }
    void setContentVerticalAlignment(Qt::Alignment alignment);
    int titleNumberOfLines() const { return m_titleLines; }
    void setTitleNumberOfLines(int lines);
    LineBreakMode titleLineBreakMode() const { return m_titleBreak; }
    void setTitleLineBreakMode(LineBreakMode mode);
    // Draws a one-line title wider than its room with a smaller font, down to
    // `minimumScale` of its size in whole points, rather than truncate it.
    bool adjustsTitleFontSizeToFitWidth() const { return m_titleShrink; }
    void setAdjustsTitleFontSizeToFitWidth(bool adjusts, double minimumScale = 0.6);
    // The scale the title is drawn at in its current room (1 when it fits).
    double titleFontScale() const;
    // Darkens the image while highlighted and fades it while disabled, when no image is
    // set for those states. On by default.
    bool adjustsImageWhenHighlighted() const { return m_adjustHighlighted; }
    void setAdjustsImageWhenHighlighted(bool adjusts) { m_adjustHighlighted = adjusts; update(); }
    bool adjustsImageWhenDisabled() const { return m_adjustDisabled; }
    void setAdjustsImageWhenDisabled(bool adjusts) { m_adjustDisabled = adjusts; update(); }

    // Geometry for given bounds or content rectangle, and for the current bounds.
    QRectF contentRectForBounds(const QRectF& bounds) const;
    QRectF titleRectForContentRect(const QRectF& contentRect) const;
    QRectF imageRectForContentRect(const QRectF& contentRect) const;
    QRectF titleRect() const { return titleRectForContentRect(contentRectForBounds(rect())); }
    QRectF imageRect() const { return imageRectForContentRect(contentRectForBounds(rect())); }
    // The size of the current title on one line (or its lines), without insets.
    QSizeF titleSize() const;

    QSize intrinsicContentSize() const override;
    QSize sizeThatFits(const QSize& size) const override;

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }
    void stateDidChange() override;
    void changeEvent(QEvent* event) override;

private:
    struct Values {
        std::optional<QString> title;
        std::optional<AttributedString> attributedTitle;
        std::optional<QColor> titleColor;
        std::optional<QImage> image;
        std::optional<QImage> backgroundImage;
        std::optional<QColor> backgroundColor;
    };
    struct Parts {
        QRectF image;
        QRectF title;
    };
    template <class T>
    std::optional<T> resolve(std::optional<T> Values::*field) const;
    Values& valuesFor(ControlStates state) { return m_values[unsigned(state.toInt())]; }
    Parts layoutParts(const QRectF& contentRect) const;
    QSizeF imageSize(const QSizeF& room) const;
    TextStyle titleStyle() const;
    AttributedString displayedTitle() const;
    void contentChanged();

    std::map<unsigned, Values> m_values;
    QMarginsF m_contentInsets;
    QMarginsF m_titleInsets;
    QMarginsF m_imageInsets;
    ImagePosition m_position = ImagePosition::Left;
    double m_spacing = 0;
    Qt::Alignment m_hAlign = Qt::AlignHCenter;
    Qt::Alignment m_vAlign = Qt::AlignVCenter;
    int m_titleLines = 1;
    LineBreakMode m_titleBreak = LineBreakMode::TruncateMiddle;
    bool m_titleShrink = false;
    double m_titleMinimumScale = 0.6;
    bool m_adjustHighlighted = true;
    bool m_adjustDisabled = true;
    mutable std::optional<QSize> m_intrinsic;
    // The title laid out, kept while the title, its style and its width stay: a screen
    // repaints its buttons far more often than their titles change. One at the width it
    // is drawn in, one with no width limit (its natural size).
    struct TitleLayout {
        AttributedString title;
        TextStyle style;
        double width = 0;
        std::unique_ptr<TextLayout> layout;
    };
    const TextLayout& titleLayout(std::unique_ptr<TitleLayout>& kept, const AttributedString& title,
                                  const TextStyle& style, double width) const;
    double titleFontScale(const AttributedString& title, double room) const;
    mutable std::unique_ptr<TitleLayout> m_drawnTitle;
    mutable std::unique_ptr<TitleLayout> m_naturalTitle;
};

} // namespace platform
