#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <optional>

namespace platform {

class Layer;
class ViewEffect;

// Corners of a view, combinable, for per-corner rounding.
enum class Corner : unsigned {
    None = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 4,
    BottomRight = 8,
    Top = TopLeft | TopRight,
    Bottom = BottomLeft | BottomRight,
    Left = TopLeft | BottomLeft,
    Right = TopRight | BottomRight,
    All = 15,
};
constexpr Corner operator|(Corner a, Corner b) { return Corner(unsigned(a) | unsigned(b)); }
constexpr bool operator&(Corner a, Corner b) { return (unsigned(a) & unsigned(b)) != 0; }

// A drop shadow drawn around the view, outside its bounds.
struct Shadow {
    QColor color = Qt::black;
    double opacity = 0;       // 0 draws no shadow
    QPointF offset{0, -3};
    double radius = 3;        // blur radius
    QPainterPath path;        // empty: the view's rounded outline
};

// The base of every view of the app: a rectangle with a background, rounded corners,
// a border and a shadow, holding subviews laid out by constraints or by hand.
//
// Drawing is cheap by default: a view with a clear background and no border paints
// nothing; subclasses draw in drawContent(). Opacity below 1, a shadow, a transform and
// clipping of subviews to a rounded outline or a path are rendered through an effect
// installed only while one of them is in use.
//
// Layout runs when the size changes and after setNeedsLayout() on the next turn of the
// loop (or at once with layoutIfNeeded()): first the constraints of the subviews are
// resolved, then layoutSubviews() runs, then the layout callback.
class View : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(QTransform transform READ transform WRITE setTransform)
public:
    explicit View(QWidget* parent = nullptr);
    ~View() override;

    // Hierarchy. Adding shows the subview unless it was hidden on purpose.
    void addSubview(QWidget* view);
    void insertSubview(QWidget* view, int index);
    void insertSubviewBelow(QWidget* view, QWidget* sibling);
    void insertSubviewAbove(QWidget* view, QWidget* sibling);
    void bringSubviewToFront(QWidget* view);
    void sendSubviewToBack(QWidget* view);
    // Direct child widgets, back to front.
    QList<QWidget*> subviews() const;
    // Takes the view out of its superview; the caller owns it afterwards.
    static void removeFromSuperview(QWidget* view);
    // Removes and deletes every subview.
    void removeAllSubviews();

    QRect frame() const { return geometry(); }
    void setFrame(const QRect& frame) { setGeometry(frame); }
    QRect bounds() const { return rect(); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // This view or the first descendant with the tag, depth first.
    QWidget* viewWithTag(int tag);

    // Appearance.
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    Corner roundedCorners() const { return m_corners; }
    // Which corners cornerRadius rounds; all by default.
    void setRoundedCorners(Corner corners);
    double borderWidth() const { return m_borderWidth; }
    QColor borderColor() const { return m_borderColor; }
    void setBorderWidth(double width);
    void setBorderColor(const QColor& color);
    void setBorder(double width, const QColor& color);
    const Shadow& shadow() const { return m_shadow; }
    void setShadow(const Shadow& shadow);
    // Clips this view's drawing and its subviews to its rounded outline (and mask path).
    bool clipsToBounds() const { return m_clips; }
    void setClipsToBounds(bool clips);
    // Only the inside of the path (view coordinates) is shown; empty removes the mask.
    QPainterPath maskPath() const { return m_maskPath; }
    void setMaskPath(const QPainterPath& path);
    double alpha() const { return m_alpha; }
    // Below 0.01 the view is invisible and ignores touches, as a hidden view does.
    void setAlpha(double alpha);
    // Drawn about the view's centre; hit testing keeps the untransformed frame.
    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform& transform);
    // A rasterized view keeps the picture of itself and its subviews it drew last and
    // draws that again until something inside it changes (anything asking to be drawn
    // again, a subview moved, resized, shown, hidden, added or taken away, the view
    // resized): for views over a moving picture, which are drawn again with every new
    // picture beneath them. Off by default; a view whose drawing depends on what lies
    // beneath it (a blur) is not rasterized.
    bool shouldRasterize() const { return m_rasterize; }
    void setShouldRasterize(bool rasterize);

    // Layers drawn beneath the subviews, in order; the view takes ownership.
    Layer* addLayer(Layer* layer);
    Layer* insertLayer(Layer* layer, int index);
    void removeLayer(Layer* layer);
    // Takes the layer off without deleting it; the caller owns it afterwards (null when
    // the view does not hold it).
    Layer* takeLayer(Layer* layer);
    QList<Layer*> layers() const { return m_layers; }

    bool isUserInteractionEnabled() const { return m_interaction; }
    // When off, touches on this view and its subviews go to the view beneath.
    void setUserInteractionEnabled(bool enabled);

    // The outline of the view: its bounds with the rounded corners.
    QPainterPath outlinePath() const;
    QPainterPath outlinePath(const QRectF& rect) const;

    // The parts of the view covered by the status bar, bars and the home indicator.
    // Set on the window's root and on controllers' views; any other view answers the
    // overlap of its frame with the nearest such ancestor's insets.
    QMargins safeAreaInsets() const;
    void setSafeAreaInsets(const QMargins& insets);
    void clearSafeAreaInsets();

    // Layout.
    void setNeedsLayout();
    void layoutIfNeeded();
    bool needsLayout() const { return m_needsLayout; }
    // Called after the constraints of the subviews are resolved; also set by screens
    // that place subviews by hand.
    void setLayoutCallback(std::function<void(View*)> callback) { m_layoutCallback = std::move(callback); }
    const std::function<void(View*)>& layoutCallback() const { return m_layoutCallback; }

    // Asked by the back swipe of a navigation stack before it takes a rightward drag that
    // starts on this view or inside it: views that drag sideways themselves (a switch's
    // knob, a scroll view moved off its left edge) answer true and keep the drag.
    virtual bool claimsHorizontalPan() const { return false; }

    // The natural size of the content; -1 in an axis where there is none.
    virtual QSize intrinsicContentSize() const { return QSize(-1, -1); }
    // Tells the layout that the intrinsic size changed.
    void invalidateIntrinsicContentSize();
    // The size the view would like inside the given size; the intrinsic size by default.
    virtual QSize sizeThatFits(const QSize& size) const;
    void sizeToFit();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }

    // Renders the view and its subviews into an image (device pixel ratio as given).
    QImage renderToImage(double scale = 1.0) const;

signals:
    void laidOut();

protected:
    // Places subviews by hand after the constraints are applied. Overrides call the base.
    virtual void layoutSubviews();
    // Draws the content above the background and below the border and subviews; the
    // painter is clipped to the outline when the view clips to bounds.
    virtual void drawContent(QPainter& painter);
    // True when drawContent draws anything; lets plain containers skip painting.
    virtual bool hasContent() const { return false; }
    // The part of the view drawContent draws on (the whole view unless a subclass knows
    // better). A rounded view that clips its drawing sets no clip of its outline when that
    // part lies clear of the corners: a path clip costs a mask of the view's pixels.
    virtual QRectF contentBounds() const { return QRectF(rect()); }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class ViewEffect;
    void runLayout();
    void updateEffect();
    void updateOpaque();
    // This view's and every view's inside it, when where they lie changed.
    void updateOpaqueInside();
    bool needsEffect() const;
    // Whether drawContent's part lies where the rounded outline cannot cut it.
    // Whether a layer hides the whole view: its background is not drawn beneath it.
    bool coveredByALayer() const;
    bool contentClearOfCorners() const;

    QColor m_background = Qt::transparent;
    double m_cornerRadius = 0;
    Corner m_corners = Corner::All;
    double m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
    Shadow m_shadow;
    bool m_clips = false;
    QPainterPath m_maskPath;
    double m_alpha = 1.0;
    QTransform m_transform;
    bool m_rasterize = false;
    bool m_interaction = true;
    QList<Layer*> m_layers;
    // The outline of the bounds, kept while the size and the rounding stay the same (a
    // rounded view is drawn with it every time it paints).
    mutable QPainterPath m_outline;
    mutable QSize m_outlineSize{-1, -1};
    int m_tag = 0;
    std::optional<QMargins> m_safeArea;

    bool m_needsLayout = false;
    bool m_layoutPosted = false;
    bool m_inLayout = false;
    QSize m_laidOutSize{-1, -1};
    std::function<void(View*)> m_layoutCallback;
    ViewEffect* m_effect = nullptr;
};

} // namespace platform
