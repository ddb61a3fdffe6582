#include "ui/helpers/CommonKit.h"

#include "foundation/util/UIColor+NEARGB.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/photo/PhotoPickerController.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/ImportantMarkup.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>

// ---- screens ---------------------------------------------------------------------------

platform::Window* CommonKit::keyWindow() {
    return platform::Window::keyWindow();
}

platform::ViewController* CommonKit::currentViewController() {
    platform::Window* window = platform::Window::keyWindow();
    if (!window)
        return nullptr;
    platform::ViewController* controller = window->rootViewController().get();
    while (controller) {
        if (auto* tabs = qobject_cast<platform::TabBarController*>(controller)) {
            controller = tabs->selectedViewController();
        } else if (auto* nav = qobject_cast<platform::NavigationController*>(controller)) {
            controller = nav->topViewController();
        } else if (platform::ViewController* presented = controller->presentedViewController()) {
            controller = presented;
        } else {
            break;
        }
    }
    return controller;
}

platform::NavigationController* CommonKit::currentNavigationViewController() {
    platform::ViewController* current = currentViewController();
    return current ? current->navigationController() : nullptr;
}

// ---- masking and markup ------------------------------------------------------------------

QString CommonKit::ovrin_nameMarkedFormatterWith(const QString& name) {
    QString result = QLatin1String("");
    for (const QString& piece : name.split(QLatin1Char(' '))) {
        if (piece.isEmpty())
            continue;
        result += replaceLettersWithAsterisks(piece) + QLatin1Char(' ');
    }
    if (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result;
}

QString CommonKit::ovrin_phoneMarkedFormatterWith(const QString& phone) {
    QString kept = phone;
    const qsizetype dash = phone.lastIndexOf(QLatin1Char('-'));
    if (dash >= 0)
        kept = phone.mid(dash + 1);
    const QStringList characters = ovrin_characters(kept);
    const qsizetype count = characters.size();
    if (count <= 6)
        return kept.isNull() ? QString(QLatin1String("")) : kept;
    // The first 3 and the last 4 stay visible; a number too short for that keeps one
    // character fewer at the end, so that its middle is always hidden.
    const qsizetype tail = std::min<qsizetype>(4, count - 4);
    return characters.mid(0, 3).join(QString()) + QStringLiteral("****") +
           characters.mid(count - tail).join(QString());
}

QStringList CommonKit::ovrin_findImportantTextIn(const QString& text) {
    QStringList phrases;
    auto it = important_markup::pattern().globalMatch(text);
    while (it.hasNext())
        phrases.append(it.next().captured(1));
    return phrases;
}

QString CommonKit::ovrin_removeImportantTagIn(const QString& text) {
    return important_markup::stripped(text);
}

platform::AttributedString CommonKit::imageToAttributedStringWithImage(const QImage& image, const QRectF& bounds) {
    return platform::AttributedString::attachment(image, bounds);
}

// ---- numbers -----------------------------------------------------------------------------

QString CommonKit::number2ThousandsWithNumber(qint64 number) {
    if (number < 1000)
        return QString::number(number);
    return QString::asprintf("%.1fk", double(number) / 1000.0);
}

QString CommonKit::number2SeparatorWithNumber(qint64 number, const QLocale& locale) {
    QLocale grouped = locale;
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString text = grouped.toString(number);
    return text.isEmpty() ? QString::number(number) : text;
}

QString CommonKit::liveDurationFrom(qint64 from, qint64 to) {
    const qint64 seconds = (to - from) / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds - hours * 3600) / 60;
    const qint64 rest = seconds - (seconds / 60) * 60;
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes),
                             static_cast<long long>(rest));
}

// ---- app and drawing -----------------------------------------------------------------------

QString CommonKit::ovrin_appName() {
    const QString name = platform::DeviceProfile::current().appName;
    return name.isEmpty() ? QStringLiteral("Ovrin") : name;
}

QImage CommonKit::ovrin_appLogo() {
    return platform::Images::named(QStringLiteral("AppIcon"));
}

QFont CommonKit::ovrin_numberFontWithFontName(const QString& fontName, double size) {
    if (platform::Fonts::isAvailable(fontName))
        return platform::Fonts::named(fontName, size);
    return platform::Fonts::system(size);
}

QImage CommonKit::generateGradientImageWith(const QRectF& rect, const QColor& color1, const QColor& color2,
                                            bool vertical) {
    const QSize size = rect.size().toSize();
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QLinearGradient gradient(QPointF(0, 0), vertical ? QPointF(0, size.height()) : QPointF(size.width(), 0));
    gradient.setColorAt(0, color1);
    gradient.setColorAt(1, color2);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    return image;
}

namespace {
struct Channels {
    int red = 0;
    int green = 0;
    int blue = 0;
};
// The colour's 0..255 channels, truncated toward zero.
Channels ovrin_rgbs(const QColor& color) {
    const NEARGBChannels c = getRGBA(color);
    return {int(c.red), int(c.green), int(c.blue)};
}
} // namespace

QColor CommonKit::ovrin_lerpWith(const QColor& color1, const QColor& color2, double t) {
    const Channels a = ovrin_rgbs(color1);
    const Channels b = ovrin_rgbs(color2);
    const auto mix = [t](int x, int y) { return int((1 - t) * x + t * y); };
    QColor out;
    out.setRgbF(float(mix(a.red, b.red) / 255.0), float(mix(a.green, b.green) / 255.0),
                float(mix(a.blue, b.blue) / 255.0), 1.0f);
    return out;
}

QList<QImage> CommonKit::ovrin_imagesFrom(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const platform::AnimatedImage animated =
        platform::Images::decode(file.readAll(), platform::DeviceProfile::current().scale);
    QList<QImage> frames;
    for (const QImage& frame : animated.frames) {
        if (!frame.isNull())
            frames.append(frame);
    }
    return frames;
}

namespace {
// The picker's editor setting is switched on by a profile-picture call and stays on.
bool& commonKitPickerEditsAfterChoosing() {
    static bool edits = false;
    return edits;
}
} // namespace

void CommonKit::doImageSelectOn(platform::ViewController* controller, int maxSelect, bool isAvatar,
                                bool directToAlbum, std::function<void(const QList<QImage>& images)> completion) {
    // The desktop's picker has no camera tile to switch off: the album flag changes nothing.
    Q_UNUSED(directToAlbum);
    if (isAvatar)
        commonKitPickerEditsAfterChoosing() = true;
    if (!controller)
        controller = currentViewController();
    if (!controller)
        return;
    platform::PhotoPickerOptions options;
    options.maximumSelection = std::max(1, maxSelect);
    options.editsAfterChoosing = commonKitPickerEditsAfterChoosing();
    controller->presentViewController(std::make_shared<platform::PhotoPickerController>(options, std::move(completion)),
                                      true);
}
