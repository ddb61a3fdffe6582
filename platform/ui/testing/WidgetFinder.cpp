/*
 * Searches the widget tree below a root by role, text or object name. Each search starts from
 * candidates(), which walks the tree afresh and, unless told otherwise, keeps what isShown()
 * accepts; roleOf() and textOf() then sort out the matches. Nothing is cached, so a result
 * reflects the tree at the time of the call.
 */
#include "platform/ui/testing/WidgetFinder.h"

#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/Switch.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextView.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace platform {

WidgetFinder::WidgetFinder(QWidget* root, bool shownOnly) : m_root(root), m_shownOnly(shownOnly) {}

QList<QWidget*> WidgetFinder::candidates() const {
    QList<QWidget*> all;
    if (!m_root)
        return all;
    // The root goes first and can itself be found; its descendants follow depth first, each parent
    // before its children.
    all.append(m_root);
    all.append(m_root->findChildren<QWidget*>());
    if (!m_shownOnly)
        return all;
    QList<QWidget*> shown;
    for (QWidget* w : std::as_const(all)) {
        if (isShown(w))
            shown.append(w);
    }
    return shown;
}

// The first match wins, so the order matters: QTextEdit and QPlainTextEdit are also
// QAbstractScrollArea and would count as scroll views if that test came earlier. Scroll bars are
// QAbstractSlider, so they count as sliders.
WidgetFinder::Role WidgetFinder::roleOf(const QWidget* w) {
    if (qobject_cast<const Switch*>(w))
        return Role::Switch;
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const Button*>(w))
        return Role::Button;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const TextField*>(w))
        return Role::TextField;
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const TextView*>(w))
        return Role::TextView;
    if (qobject_cast<const QAbstractSlider*>(w))
        return Role::Slider;
    if (qobject_cast<const ImageView*>(w))
        return Role::Image;
    // A QLabel counts as an image only when it has a pixmap and no text.
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty() && !label->pixmap().isNull() ? Role::Image : Role::Label;
    if (qobject_cast<const Label*>(w))
        return Role::Label;
    if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const ScrollView*>(w))
        return Role::ScrollView;
    return Role::Any;
}

QString WidgetFinder::textOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->toPlainText();
    // Labels, buttons and fields of Qt and of our own views name it "text" or "title".
    for (const char* name : {"text", "currentTitle", "title", "plainText"}) {
        // The first property that exists and converts to a string decides, even when it is empty;
        // later names are then not tried.
        const QVariant v = w->property(name);
        if (v.isValid() && v.canConvert<QString>())
            return v.toString();
    }
    return QString();
}

bool WidgetFinder::isShown(const QWidget* w) {
    if (!w->isVisible())
        return false;
    // A faded ancestor hides everything inside it, so each one up to the window is checked. The
    // values are not multiplied: a parent at 0.05 does not hide a child.
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant alpha = p->property("alpha");
        if (alpha.isValid() && alpha.toDouble() < 0.01)
            return false;
        if (p->isWindow())
            break;
    }
    // Only overlap with the window counts here, and a sliver is enough.
    const QWidget* top = w->window();
    const QRect inTop(w->mapTo(top, QPoint(0, 0)), w->size());
    return inTop.intersects(top->rect()) && !w->size().isEmpty();
}

QList<QWidget*> WidgetFinder::findAll(Role role, const QString& text, Match match) const {
    QList<QWidget*> found;
    for (QWidget* w : candidates()) {
        if (role != Role::Any && roleOf(w) != role)
            continue;
        // A null text, the default, accepts any widget of the role; any other text is compared.
        if (!text.isNull()) {
            const QString shown = textOf(w);
            if (match == Match::Exact ? shown != text : !shown.contains(text))
                continue;
        }
        found.append(w);
    }
    return found;
}

QWidget* WidgetFinder::find(Role role, const QString& text, Match match) const {
    const QList<QWidget*> found = findAll(role, text, match);
    // With several matches this is the outermost or earliest one, following the order of
    // candidates().
    return found.isEmpty() ? nullptr : found.first();
}

QWidget* WidgetFinder::findByName(const QString& objectName) const {
    for (QWidget* w : candidates()) {
        if (w->objectName() == objectName)
            return w;
    }
    return nullptr;
}

// Texts are not made unique, so a text that both a container and its label report appears twice.
QStringList WidgetFinder::visibleTexts() const {
    QStringList texts;
    for (QWidget* w : candidates()) {
        const QString t = textOf(w);
        if (!t.isEmpty())
            texts.append(t);
    }
    return texts;
}

} // namespace platform
