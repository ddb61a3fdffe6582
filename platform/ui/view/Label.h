#pragma once

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/TextLayout.h"
#include "platform/ui/view/View.h"

#include <QMarginsF>
#include <memory>

namespace platform {

// Read-only text: plain or attributed, on one line or several, truncated or shrunk to
// fit, drawn inside optional insets and centred vertically in the label's bounds.
//
// The label's font is the widget font (system 17 until set). Its intrinsic size is the
// size of its text plus the insets; a label of several lines (numberOfLines != 1) wraps
// at preferredMaxLayoutWidth for its intrinsic width and answers heightForWidth, so a
// constrained label gets the height its text needs at the width it is given.
// Touches pass through to the view beneath, except on a link, which is reported by
// linkTapped.
class Label : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
public:
    explicit Label(QWidget* parent = nullptr);
    Label(const QString& text, QWidget* parent = nullptr);
    ~Label() override;

    QString text() const { return m_text.string(); }
    // Plain text drawn with the label's font, colour and alignment.
    void setText(const QString& text);
    const AttributedString& attributedText() const { return m_text; }
    // Attributes the runs leave unset come from the label.
    void setAttributedText(const AttributedString& text);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    Qt::Alignment textAlignment() const { return m_alignment; }
    void setTextAlignment(Qt::Alignment alignment);
    // 0: as many lines as the text needs.
    int numberOfLines() const { return m_lines; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return m_breakMode; }
    void setLineBreakMode(LineBreakMode mode);

    // Draws the text with a smaller font, down to minimumScaleFactor of its size, rather
    // than truncate it.
    bool adjustsFontSizeToFitWidth() const { return m_shrink; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumScaleFactor() const { return m_minimumScale; }
    void setMinimumScaleFactor(double factor);

    QMarginsF edgeInsets() const { return m_insets; }
    void setEdgeInsets(const QMarginsF& insets);
    // The width a multi-line label wraps at for its intrinsic size; 0 for none.
    double preferredMaxLayoutWidth() const { return m_preferredWidth; }
    void setPreferredMaxLayoutWidth(double width);

    // The rectangle the text is drawn in, for the current bounds.
    QRectF textRect() const;
    // The scale the font is drawn at in the current bounds (1 unless shrunk).
    double currentFontScale() const;
    bool isTruncated() const;
    // The link under a point in the label's coordinates, or a null string.
    QString linkAt(const QPointF& point) const;

    QSize intrinsicContentSize() const override;
    QSize sizeThatFits(const QSize& size) const override;
    bool hasHeightForWidth() const override { return m_lines != 1; }
    int heightForWidth(int width) const override;

signals:
    void linkTapped(const QString& link);

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return !m_text.isEmpty(); }
    // The lines of text, a point wider all round for glyphs that reach past their advance.
    QRectF contentBounds() const override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TextStyle style(double scale) const;
    // The size of the text (without insets) laid out in the given width (<= 0: unlimited).
    QSizeF textSize(double width, double scale = 1.0) const;
    const TextLayout& layoutFor(const QRectF& rect) const;
    // The text on one line at full size with no width limit (a one-line label's intrinsic
    // size), made once per text and style.
    const TextLayout& naturalLayout() const;
    void dropLayouts();
    // `sizeMayHold`: only the text changed, so a one-line label whose intrinsic size came
    // out the same need not ask its superview for a new layout.
    void textChanged(bool sizeMayHold = false);
    // Takes the size of the current text that its change left untaken, before the text
    // changes again, for the new text's size to be compared with.
    void takeOwedSize();

    AttributedString m_text;
    QColor m_textColor = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_lines = 1;
    LineBreakMode m_breakMode = LineBreakMode::TruncateTail;
    bool m_shrink = false;
    double m_minimumScale = 0;
    QMarginsF m_insets;
    double m_preferredWidth = 0;
    bool m_hasLinks = false;
    QString m_pressedLink;

    // The layout drawn last, kept while the text, style and size stay the same; a one-line
    // label whose text fits draws its natural layout.
    mutable std::shared_ptr<TextLayout> m_layout;
    mutable std::shared_ptr<TextLayout> m_natural;
    // A text of more than one line laid out at the width last measured.
    mutable std::shared_ptr<TextLayout> m_measured;
    mutable double m_measuredWidth = -1;
    mutable QSizeF m_layoutSize{-1, -1};
    mutable QSize m_intrinsic{-2, -2};
    bool m_sizeOwed = false;
};

} // namespace platform
