/*
 * Paints pictures by name in code, with no image files or fonts, and hands them back as bytes.
 * assetPicture is the way in: the kind picks a painter (banner, avatar or icon), which fills a
 * transparent QImage that then goes through pngBytes. Icons and banners ask subjectOf for a glyph
 * and a colour, and drawGlyph fits the glyph's 100 × 100 square into the picture. An avatar uses
 * no glyph; its name only decides the background colour. The one thing shared between calls is the
 * table in subjects(), which is built once and then only read.
 */
#include "sandbox/desks/content/AssetPicture.h"
#include "sandbox/desks/content/PngBytes.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <functional>

namespace sandbox {
namespace {

using Glyph = std::function<void(QPainter&)>;

// Each glyph draws in white on a 100 × 100 square.
QPen stroke(double width = 7) { return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// An arrow over or out of an open tray. "bottom" is the end that carries the head, not the lower
// end: for down the shaft runs from y 20 to 60 with the barbs at 46, for up it runs from 60 to 20
// with the barbs at 34.
void arrow(QPainter& p, bool down) {
    p.setPen(stroke());
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{22, 58}, {22, 76}, {78, 76}, {78, 58}});
    const double top = down ? 20 : 60, bottom = down ? 60 : 20;
    p.drawLine(QPointF(50, top), QPointF(50, bottom));
    p.drawPolyline(QPolygonF{{36, bottom + (down ? -14 : 14)}, {50, bottom}, {64, bottom + (down ? -14 : 14)}});
}

// Head and shoulders placed around `at`, with every distance multiplied by the scale. At (50, 50)
// and scale 1 the head is centred at y 36 and the shoulders end at y 72. It leaves the painter
// with no pen and a white brush, so a caller that draws lines afterwards has to set a pen again.
void person(QPainter& p, QPointF at, double scale) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(at + QPointF(0, -14 * scale), 10 * scale, 10 * scale);
    QPainterPath body;
    body.moveTo(at + QPointF(-18 * scale, 22 * scale));
    // Both control points lie at the height of `at`, but the curve only comes within a quarter of
    // the way to them: its top is 5.5 × scale below `at`, which leaves a gap under the head, whose
    // lowest point is 4 × scale above.
    body.cubicTo(at + QPointF(-18 * scale, 0), at + QPointF(18 * scale, 0), at + QPointF(18 * scale, 22 * scale));
    body.closeSubpath();
    p.drawPath(body);
}

void calendar(QPainter& p) {
    p.setPen(stroke(6));
    // The brush has to be cleared because the painter arrives with the one last used for the
    // background, and drawRoundedRect would fill the sheet with it.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(22, 26, 56, 50), 6, 6);
    p.drawLine(QPointF(22, 40), QPointF(78, 40));
    p.drawLine(QPointF(36, 18), QPointF(36, 30));
    p.drawLine(QPointF(64, 18), QPointF(64, 30));
    // The day dots are filled without an outline; with the 6-wide pen still set, each would grow
    // by 3 all round and nearly touch its neighbours, 14 apart.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawEllipse(QPointF(36 + col * 14, 52 + row * 13), 3.5, 3.5);
}

// Four lines of text, with a sheet around them when `page` is set. The lines are at y 34, 45, 56
// and 67, and the last stops at x 52 instead of 64, like the end of a paragraph.
void lines(QPainter& p, bool page) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    if (page)
        p.drawRoundedRect(QRectF(26, 18, 48, 64), 6, 6);
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(36, 34 + i * 11), QPointF(i == 3 ? 52 : 64, 34 + i * 11));
}

void gift(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(24, 42, 52, 36));
    p.drawRect(QRectF(20, 32, 60, 12));
    p.drawLine(QPointF(50, 32), QPointF(50, 78));
    // The two loops of the bow meet at x 50, above the ribbon, and rest on the lid's top edge at y
    // 32.
    p.drawEllipse(QRectF(34, 18, 16, 14));
    p.drawEllipse(QRectF(50, 18, 16, 14));
}

void headset(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock, so 0 to 180
    // * 16 is the upper half: the band over the head.
    p.drawArc(QRectF(24, 20, 52, 52), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 46, 14, 24), 5, 5);
    p.drawRoundedRect(QRectF(66, 46, 14, 24), 5, 5);
    p.setPen(stroke(4));
    p.setBrush(Qt::NoBrush);
    // From six o'clock through a quarter turn to three o'clock: the microphone's arm, from (57,
    // 82) up to (74, 68), where it meets the right ear piece.
    p.drawArc(QRectF(40, 54, 34, 28), 270 * 16, 90 * 16);
}

void card(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(18, 28, 64, 44), 7, 7);
    p.drawLine(QPointF(18, 42), QPointF(82, 42));
    p.drawLine(QPointF(28, 60), QPointF(44, 60));
}

void bank(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{50, 16}, {82, 34}, {18, 34}});
    // Columns start at x 24, 39, 54 and 69 and are 7 wide, so the row spans 24 to 76 and stays
    // centred on 50 under the roof.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(24 + i * 15, 40, 7, 28));
    p.drawRect(QRectF(18, 72, 64, 8));
}

void wallet(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(18, 28, 64, 48), 8, 8);
    // The clasp ends at x 82, the same as the wallet's right edge; move or resize the two
    // together.
    p.drawRoundedRect(QRectF(54, 44, 28, 16), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(64, 52), 3.5, 3.5);
}

void copyTrades(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(22, 22, 36, 36), 6, 6);
    p.drawRoundedRect(QRectF(42, 42, 36, 36), 6, 6);
}

void coupon(QPainter& p) {
    QPainterPath ticket;
    ticket.addRoundedRect(QRectF(16, 30, 68, 40), 6, 6);
    QPainterPath notches;
    // The circles are centred on the ticket's left and right edges, so half of each bites into it.
    // Subtracting them leaves real gaps through which the background shows, whatever its colour.
    notches.addEllipse(QPointF(16, 50), 8, 8);
    notches.addEllipse(QPointF(84, 50), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(ticket.subtracted(notches));
}

void bubble(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.addRoundedRect(QRectF(18, 22, 64, 44), 10, 10);
    p.drawPath(path);
    // The tail starts and ends on the bubble's lower edge, y 66 (22 + 44), and so depends on that
    // rectangle.
    p.drawPolyline(QPolygonF{{34, 66}, {30, 80}, {48, 66}});
}

void question(QPainter& p) {
    p.setPen(stroke(9));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(34, 36);
    hook.cubicTo(34, 14, 68, 14, 68, 34);
    // The hook ends at y 62 and its round cap reaches 66.5; the dot below begins at 72.5, which
    // keeps the two apart.
    hook.cubicTo(68, 48, 50, 48, 50, 62);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 78), 5.5, 5.5);
}

void dots(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(28 + i * 22, 50), 7, 7);
}

void chart(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{20, 70}, {40, 50}, {54, 60}, {80, 30}});
    p.drawPolyline(QPolygonF{{66, 30}, {80, 30}, {80, 44}});
}

void bell(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(28, 68);
    path.lineTo(28, 46);
    // The control points are at y 20, but the crest of the curve is at 26.5: (46 + 3 × 20 + 3 × 20
    // + 46) / 8.
    path.cubicTo(28, 20, 72, 20, 72, 46);
    path.lineTo(72, 68);
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(QPointF(44, 78), QPointF(56, 78));
}

void gold(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{26, 74}, {34, 56}, {66, 56}, {74, 74}});
    p.drawPolygon(QPolygonF{{38, 50}, {44, 34}, {56, 34}, {62, 50}});
}

void envelope(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(18, 28, 64, 44), 6, 6);
    p.drawPolyline(QPolygonF{{20, 32}, {50, 54}, {80, 32}});
}

// A telephone's handset, tilted, filled.
void handset(QPainter& p, QRectF box) {
    QPainterPath path;
    // Turns fractions of the box into points, so the same outline serves at different sizes. In
    // the box (38, 34, 28, 28) the first point (0.12, 0.05) becomes (41.36, 35.4).
    const auto at = [&](double x, double y) { return QPointF(box.left() + x * box.width(), box.top() + y * box.height()); };
    path.moveTo(at(0.12, 0.05));
    path.lineTo(at(0.34, 0.05));
    path.lineTo(at(0.42, 0.30));
    path.lineTo(at(0.30, 0.40));
    path.cubicTo(at(0.38, 0.58), at(0.46, 0.66), at(0.62, 0.72));
    path.lineTo(at(0.72, 0.60));
    path.lineTo(at(0.96, 0.68));
    path.lineTo(at(0.96, 0.90));
    path.cubicTo(at(0.60, 1.00), at(0.02, 0.50), at(0.12, 0.05));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
}

// A round speech bubble with a tail at the lower left.
void roundBubble(QPainter& p) {
    p.setPen(stroke(6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(52, 48), 30, 28);
    p.drawPolyline(QPolygonF{{30, 66}, {22, 82}, {40, 74}});
}

void whatsApp(QPainter& p) {
    roundBubble(p);
    handset(p, QRectF(38, 34, 28, 28));
}

void messenger(QPainter& p) {
    roundBubble(p);
    p.setPen(stroke(6));
    p.drawPolyline(QPolygonF{{34, 56}, {46, 42}, {54, 52}, {68, 38}});
}

void lineChat(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath path;
    path.addRoundedRect(QRectF(16, 24, 68, 46), 20, 20);
    path.moveTo(56, 68);
    path.lineTo(48, 82);
    path.lineTo(66, 68);
    p.drawPath(path);
    // The same green as the "service-line" entry in subjects(), so on an icon the three marks look
    // like holes in the bubble. Change both together.
    p.setBrush(QColor(0x06, 0xC7, 0x55));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(30 + i * 15, 42, 9, 12), 3, 3);
}

void zalo(QPainter& p) {
    bubble(p);
    p.setPen(stroke(6));
    p.drawPolyline(QPolygonF{{36, 34}, {64, 34}, {36, 54}, {64, 54}});
}

void skype(QPainter& p) {
    p.setPen(stroke(7));
    p.setBrush(Qt::NoBrush);
    QPainterPath s;
    s.moveTo(64, 32);
    s.cubicTo(56, 22, 34, 24, 36, 38);
    s.cubicTo(38, 50, 64, 46, 64, 60);
    s.cubicTo(64, 74, 40, 76, 34, 64);
    p.drawPath(s);
}

void agent(QPainter& p) {
    person(p, {50, 56}, 1.3);
    p.setPen(stroke(5));
    p.setBrush(Qt::NoBrush);
    // From 20 to 160 degrees on a circle of radius 20 around (50, 40): a band that passes clear of
    // the head, which has radius 13 and its centre at y 37.8.
    p.drawArc(QRectF(30, 20, 40, 40), 20 * 16, 140 * 16);
}

void gear(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath teeth;
    for (int i = 0; i < 8; ++i) {
        QTransform turn;
        // The transform applies the last call first: a tooth is turned about the origin and then
        // moved to the centre. In the other order the teeth would swing around the picture's
        // corner.
        turn.translate(50, 50);
        turn.rotate(i * 45);
        // Before turning, a tooth reaches from 18 to 34 above the centre. The ring has radius 24,
        // so 6 of it lie inside the ring and 10 stick out.
        teeth.addPolygon(turn.map(QPolygonF(QRectF(-7, -34, 14, 16))));
    }
    QPainterPath ring;
    ring.addEllipse(QPointF(50, 50), 24, 24);
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 50), 10, 10);
    // united() merges the overlap of teeth and ring; simply put into one path, the overlaps would
    // be left unfilled by the default odd-even rule.
    p.drawPath(teeth.united(ring).subtracted(hole));
}

// All three figures are the same white, so the overlapping shoulders run together into one
// silhouette.
void group(QPainter& p) {
    person(p, {30, 56}, 0.8);
    person(p, {70, 56}, 0.8);
    person(p, {50, 50}, 1.0);
}

// What each name shows, and its colour.
struct Subject {
    // Must hold a callable, since drawGlyph calls it unchecked. It has to set its own pen and
    // brush, and to stay inside the 100 × 100 square, because nothing clips it.
    Glyph glyph;
    QColor colour;
};

const QHash<QString, Subject>& subjects() {
    // Built on the first call and kept for the life of the process. Keys have to be lower case:
    // subjectOf lowers the name before it looks it up, so a key with a capital would never be
    // found.
    static const QHash<QString, Subject> all{
        {QStringLiteral("deposit"), {[](QPainter& p) { arrow(p, true); }, QColor(0x1F, 0xA8, 0x5C)}},
        {QStringLiteral("first-deposit"), {[](QPainter& p) { arrow(p, true); }, QColor(0x1F, 0xA8, 0x5C)}},
        {QStringLiteral("withdraw"), {[](QPainter& p) { arrow(p, false); }, QColor(0xE8, 0x6A, 0x1C)}},
        {QStringLiteral("invite"), {[](QPainter& p) {
             // The person stands left of the middle to make room for the plus sign centred at (72,
             // 40). The pen is set after person(), which leaves none.
             person(p, {42, 52}, 1.2);
             p.setPen(stroke(6));
             p.drawLine(QPointF(72, 30), QPointF(72, 50));
             p.drawLine(QPointF(62, 40), QPointF(82, 40));
         }, QColor(0x7B, 0x4F, 0xD8)}},
        {QStringLiteral("invite-friends"), {[](QPainter& p) {
             // The same drawing as "invite"; a change to one needs repeating in the other to keep
             // them alike.
             person(p, {42, 52}, 1.2);
             p.setPen(stroke(6));
             p.drawLine(QPointF(72, 30), QPointF(72, 50));
             p.drawLine(QPointF(62, 40), QPointF(82, 40));
         }, QColor(0x7B, 0x4F, 0xD8)}},
        {QStringLiteral("copy"), {copyTrades, QColor(0x15, 0x7E, 0xE8)}},
        {QStringLiteral("copy-trading"), {copyTrades, QColor(0x15, 0x7E, 0xE8)}},
        {QStringLiteral("calendar"), {calendar, QColor(0xD9, 0x3A, 0x4A)}},
        {QStringLiteral("news"), {[](QPainter& p) { lines(p, true); }, QColor(0x2E, 0x86, 0xAB)}},
        {QStringLiteral("bonus"), {gift, QColor(0xE0, 0x9B, 0x1A)}},
        {QStringLiteral("cashback"), {gift, QColor(0xE0, 0x9B, 0x1A)}},
        {QStringLiteral("service"), {headset, QColor(0x12, 0x96, 0x8C)}},
        {QStringLiteral("account"), {card, QColor(0x3B, 0x5B, 0xDB)}},
        {QStringLiteral("fund_record"), {[](QPainter& p) { lines(p, false); }, QColor(0x5C, 0x6B, 0x7A)}},
        {QStringLiteral("coupon"), {coupon, QColor(0xE2, 0x4C, 0x7B)}},
        {QStringLiteral("group"), {group, QColor(0x16, 0x9B, 0x62)}},
        {QStringLiteral("feedback"), {bubble, QColor(0x4A, 0x7B, 0xD0)}},
        {QStringLiteral("help"), {question, QColor(0x6A, 0x5A, 0xCD)}},
        {QStringLiteral("gold-week"), {gold, QColor(0xC8, 0x9B, 0x18)}},
        {QStringLiteral("message_notice"), {bell, QColor(0x2F, 0x80, 0xED)}},
        {QStringLiteral("message_system"), {gear, QColor(0x5C, 0x6B, 0x7A)}},
        {QStringLiteral("message_quotation"), {chart, QColor(0xE8, 0x6A, 0x1C)}},
        {QStringLiteral("message_bonus"), {gift, QColor(0xE0, 0x9B, 0x1A)}},
        // The contact channels of the customer service and the account manager.
        {QStringLiteral("service-live_chat"), {headset, QColor(0x12, 0x96, 0x8C)}},
        {QStringLiteral("service-udesk"), {headset, QColor(0x12, 0x96, 0x8C)}},
        {QStringLiteral("service-phone"), {[](QPainter& p) { handset(p, QRectF(24, 22, 54, 54)); }, QColor(0x1F, 0xA8, 0x5C)}},
        {QStringLiteral("service-email"), {envelope, QColor(0x3B, 0x5B, 0xDB)}},
        {QStringLiteral("service-whatsapp"), {whatsApp, QColor(0x25, 0xD3, 0x66)}},
        {QStringLiteral("service-facebook_messenger"), {messenger, QColor(0x00, 0x84, 0xFF)}},
        {QStringLiteral("service-line"), {lineChat, QColor(0x06, 0xC7, 0x55)}},
        {QStringLiteral("service-zalo"), {zalo, QColor(0x00, 0x68, 0xFF)}},
        {QStringLiteral("service-skype"), {skype, QColor(0x00, 0xAF, 0xF0)}},
        {QStringLiteral("service-agent"), {agent, QColor(0x7B, 0x4F, 0xD8)}},
        {QStringLiteral("service-official_group"), {group, QColor(0x22, 0x9E, 0xD9)}},
        {QStringLiteral("channel_bank"), {bank, QColor(0x2B, 0x4C, 0x9B)}},
        {QStringLiteral("channel_card"), {card, QColor(0x3B, 0x5B, 0xDB)}},
        {QStringLiteral("channel_wallet"), {wallet, QColor(0x12, 0x96, 0x8C)}},
        {QStringLiteral("market"), {chart, QColor(0x1F, 0xA8, 0x5C)}},
    };
    return all;
}

// Finds a name regardless of case. An unlisted name still gets a picture: three dots on a colour
// from its hash, where the remainder keeps the hue within 0 to 359 (725 gives 5). That hash is of
// the name as given, so two spellings of an unlisted name may differ in colour.
Subject subjectOf(const QString& name) {
    if (const auto found = subjects().constFind(name.toLower()); found != subjects().cend())
        return *found;
    return {dots, QColor::fromHsv(int(qHash(name) % 360), 170, 200)};
}

void drawGlyph(QPainter& painter, const Subject& subject, const QRectF& square) {
    painter.save();
    // Moving comes before scaling so that the offset stays in picture pixels. For the icon's
    // square (8, 8, 80, 80) the glyph's centre (50, 50) lands on (48, 48), and a pen of 6 becomes
    // 4.8 pixels wide.
    painter.translate(square.topLeft());
    painter.scale(square.width() / 100.0, square.height() / 100.0);
    subject.glyph(painter);
    // Also takes back the pen and brush the glyph set, so the caller goes on with its own.
    painter.restore();
}

QImage icon(const QString& name) {
    QImage image(96, 96, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing it makes the corners outside the disc
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Subject subject = subjectOf(name);
    painter.setPen(Qt::NoPen);
    painter.setBrush(subject.colour);
    painter.drawEllipse(QRectF(0, 0, 96, 96));
    drawGlyph(painter, subject, QRectF(8, 8, 80, 80));
    return image;
}

QImage banner(const QString& name) {
    QImage image(750, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Subject subject = subjectOf(name);
    QLinearGradient gradient(0, 0, 750, 300);
    // The factors are percentages: 125 raises the brightness by a quarter and 130 divides it by
    // 1.3, so a value of 200 runs from 250 at the top left to about 153 at the bottom right.
    gradient.setColorAt(0, subject.colour.lighter(125));
    gradient.setColorAt(1, subject.colour.darker(130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(0, 0, 750, 300), 24, 24);
    // The subject large in the middle, where a tile cut to a portrait shape still shows it;
    // soft rings around it (the back end has no fonts to write a title with: the app's texts
    // say what the activity is).
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawEllipse(QPointF(375, 150), 120, 120);
    painter.setBrush(QColor(255, 255, 255, 26));
    painter.drawEllipse(QPointF(90, 250), 150, 150);
    painter.drawEllipse(QPointF(680, 30), 110, 110);
    // This square's centre is (375, 150), the middle of the banner and of the larger disc behind
    // it. The glyph is drawn last so that the translucent discs don't veil it.
    drawGlyph(painter, subject, QRectF(285, 60, 180, 180));
    return image;
}

// A face: head and shoulders over a colour of its own.
QImage avatar(const QString& name) {
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const uint hash = qHash(name);
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, 96, 96));
    // Set before anything is painted, as it only limits what follows. It rounds the background and
    // cuts the shoulders, whose ellipse reaches down to y 122 in a picture 96 high.
    painter.setClipPath(clip);
    painter.fillRect(QRectF(0, 0, 96, 96), QColor::fromHsv(int(hash % 360), 120, 215));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(QPointF(48, 38), 17, 17);
    painter.drawEllipse(QRectF(16, 62, 64, 60));
    return image;
}

} // namespace

// Kinds are compared exactly, case included; whatever is neither "banner" nor "avatar", an empty
// kind too, gives an icon.
QByteArray assetPicture(const QString& kind, const QString& name) {
    if (kind == QLatin1String("banner"))
        return pngBytes(banner(name));
    if (kind == QLatin1String("avatar"))
        return pngBytes(avatar(name));
    return pngBytes(icon(name));
}

} // namespace sandbox
