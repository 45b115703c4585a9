/*
 * Checks UserFonts, a shared instance that loads fonts from URLs and files and registers each
 * under a requested family name. A local HTTP server serves a system font and counts requests. The
 * tests show that a font registers as an alias of its real family, that a repeated request for the
 * same family and URL reuses the first loader, and that a failed fetch is logged but not fetched
 * again. parseFonts reads a page's family-to-source map.
 */
#include "style/user_fonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "base/control.h"
#include "base/debug_print.h"

namespace {

// The tests depend on this system font file; the first test asserts that it exists.
const QString fontPath = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// Serves the font at /font.ttf and 404 elsewhere; counts requests.
class FontServer : public QObject {
public:
    // Reads the font once, then listens on any free local port; each request on a connection is
    // answered with a full response and the socket is closed.
    FontServer() {
        QFile file(fontPath);
        file.open(QIODevice::ReadOnly);
        font_ = file.readAll();
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                ++requests;
                // Only an exact GET of /font.ttf finds the font; any other path gets the 404 body.
                const bool found = request.startsWith("GET /font.ttf ");
                const QByteArray body = found ? font_ : QByteArray("missing");
                // Content-Length and Connection: close let the client know the body has ended.
                socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                              QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url(const char* path) const {
        // Builds the URL from the port the server actually got.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    int requests = 0;

private:
    QTcpServer server_;
    QByteArray font_;
};

TEST(UserFonts, UrlFontRegistersUnderTheRequestedFamilyOnce) {
    ASSERT_TRUE(QFile::exists(fontPath));
    FontServer server;
    UserFonts& fonts = UserFonts::instance();
    // The spy is attached before loading so that the signal cannot be missed.
    QSignalSpy loaded(&fonts, &UserFonts::fontLoaded);
    fonts.loadFontFromUrl("Brand Sans", server.url("/font.ttf"));
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_EQ(loaded.first().first().toString(), "Brand Sans");
    // The requested family maps to the real family found in the font, and Qt font substitution
    // resolves the alias to it.
    EXPECT_EQ(fonts.registeredFamily("Brand Sans"), "DejaVu Sans");
    EXPECT_EQ(QFont::substitute("Brand Sans").toLower(), "dejavu sans");
    const int loaders = fonts.loaderCount();
    fonts.loadFontFromUrl("Brand Sans", server.url("/font.ttf"));
    // Waits long enough for a second fetch to arrive if one were made.
    QTest::qWait(200);
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(fonts.loaderCount(), loaders);
    // The same family from another source is a second loader.
    fonts.loadFontFromFile("Brand Sans", fontPath);
    EXPECT_EQ(fonts.loaderCount(), loaders + 1);
}

TEST(UserFonts, FailedFetchLogsAndIsNotRetried) {
    FontServer server;
    UserFonts& fonts = UserFonts::instance();
    QStringList lines;
    setDebugPrintEnabled(true);
    // The sink gathers log lines so their exact order can be checked.
    setDebugPrintSink([&](const QString& line) { lines << line; });
    QSignalSpy failed(&fonts, &UserFonts::fontFailed);
    const QUrl url = server.url("/missing.ttf");
    fonts.loadFontFromUrl("Missing", url);
    ASSERT_TRUE(failed.wait(10000));
    // The second call is still logged but makes no new request.
    fonts.loadFontFromUrl("Missing", url);
    QTest::qWait(200);
    // The sink and debug printing are global, so they are reset before the assertions can end the
    // test early.
    setDebugPrintSink(nullptr);
    setDebugPrintEnabled(false);
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(fonts.registeredFamily("Missing"), std::nullopt);
    EXPECT_EQ(lines, (QStringList{"Load font from URL: " + url.toString(),
                                  "Failed to load font " + url.toString(),
                                  "Load font from URL: " + url.toString()}));
}

TEST(UserFonts, PageFontsAttribute) {
    // The attribute is a JSON object mapping family names to URLs or file paths.
    const Control page("page", "", "page", std::nullopt, {},
                       {{"fonts", R"({"Kanit": "https://x/k.ttf", "Local": "fonts/l.ttf"})"}});
    const auto fonts = parseFonts(page, QStringLiteral("fonts"));
    EXPECT_EQ(fonts.at("Kanit"), "https://x/k.ttf");
    EXPECT_EQ(fonts.at("Local"), "fonts/l.ttf");
    // A page without the attribute gives an empty map.
    EXPECT_TRUE(parseFonts(Control("page", "", "page"), QStringLiteral("fonts")).empty());
}

}  // namespace
