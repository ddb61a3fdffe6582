// The live room benchmark's anchor: the least a Qt Widgets program does to show the room's
// video. A 390 x 844 window that receives the teacher's stream from the back end's room
// service, decodes each JPEG picture and draws it scaled to fill the window, nothing else
// (the sound is received and left alone); or, given a recording's address, plays it with
// Qt Multimedia and draws each picture scaled to the window's width.
//
//   bench_anchor_bare_player live ws://host:port/webSocket/rtc ROOM STREAM USER TOKEN
//   bench_anchor_bare_player recording http://host:port/...
//
// It says "ready" on standard output once it drew its first picture. Each line it reads
// on standard input is answered with "frames RECEIVED DRAWN DROPPED": the pictures that
// came, those drawn, and those replaced by a newer one before they were drawn.
#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QPainter>
#include <QSocketNotifier>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWebSocket>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class Screen : public QWidget {
public:
    // `fill`: the picture covers the window (cut at the sides); otherwise it spans the
    // window's width at the top.
    explicit Screen(bool fill) : m_fill(fill) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(390, 844);
    }

    void show(QImage picture) {
        ++m_received;
        if (m_pending)
            ++m_dropped;
        m_picture = std::move(picture);
        m_pending = true;
        update();
    }

    QByteArray counts() const {
        return QStringLiteral("frames %1 %2 %3\n").arg(m_received).arg(m_drawn).arg(m_dropped).toLatin1();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (m_picture.isNull())
            return;
        const QSizeF size = m_fill ? QSizeF(m_picture.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatioByExpanding)
                                   : QSizeF(width(), width() * double(m_picture.height()) / m_picture.width());
        const QRectF target(m_fill ? (width() - size.width()) / 2 : 0, m_fill ? (height() - size.height()) / 2 : 0,
                            size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_picture);
        if (m_pending) {
            m_pending = false;
            if (m_drawn++ == 0) {
                std::fputs("ready\n", stdout);
                std::fflush(stdout);
            }
        }
    }

private:
    bool m_fill;
    QImage m_picture;
    bool m_pending = false;
    qint64 m_received = 0;
    qint64 m_drawn = 0;
    qint64 m_dropped = 0;
};

// The room service's relayed packet: [kind][length of the stream id][stream id][payload].
void receiveRelayed(Screen& screen, const QByteArray& message) {
    constexpr char kVideo = 2;
    if (message.size() < 2 || message.at(0) != kVideo)
        return;
    const int payload = 2 + quint8(message.at(1));
    QImage picture;
    if (payload < message.size() && picture.loadFromData(QByteArrayView(message).sliced(payload), "JPEG"))
        screen.show(std::move(picture));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool live = args.value(1) == QLatin1String("live");
    if ((live && args.size() < 7) || (!live && args.size() < 3)) {
        std::fputs("usage: bench_anchor_bare_player live URL ROOM STREAM USER TOKEN | recording URL\n", stderr);
        return 2;
    }
    Screen screen(live);
    screen.QWidget::show();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &screen, [&] {
        char line[256];
        if (::read(STDIN_FILENO, line, sizeof line) <= 0) {
            app.quit();
            return;
        }
        const QByteArray counts = screen.counts();
        std::fwrite(counts.constData(), 1, size_t(counts.size()), stdout);
        std::fflush(stdout);
    });

    QWebSocket socket;
    QMediaPlayer player;
    QVideoSink sink;
    if (live) {
        const QString room = args[3], stream = args[4], user = args[5], token = args[6];
        QObject::connect(&socket, &QWebSocket::connected, &socket, [&] {
            auto send = [&](const QJsonObject& command) {
                socket.sendTextMessage(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
            };
            send({{"cmd", "login"}, {"roomId", room}, {"userId", user}, {"userName", user}, {"token", token}});
            send({{"cmd", "play"}, {"streamId", stream}});
        });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, &screen,
                         [&](const QByteArray& message) { receiveRelayed(screen, message); });
        socket.open(QUrl(args[2]));
    } else {
        player.setVideoSink(&sink);
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &screen, [&](const QVideoFrame& frame) {
            if (frame.isValid())
                screen.show(frame.toImage());
        });
        player.setSource(QUrl(args[2]));
        player.play();
    }
    return app.exec();
}
