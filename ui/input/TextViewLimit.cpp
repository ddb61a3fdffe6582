#include "ui/input/TextViewLimit.h"

#include "platform/ui/view/TextView.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace text_limit {

bool isComposing(const platform::TextView& view) {
    const QTextBlock block = view.textEdit()->textCursor().block();
    return block.layout() && !block.layout()->preeditAreaText().isEmpty();
}

bool cutToLength(platform::TextView& view, int maxLength) {
    if (isComposing(view))
        return false;
    const QString text = view.text();
    if (text.size() > maxLength)
        view.setText(text.left(maxLength));
    return true;
}

} // namespace text_limit
