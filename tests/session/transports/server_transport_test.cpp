/*
 * Runs each server transport against a scripted server process: stream sockets over TCP or a
 * Unix-domain path, and WebSocket. The tests check connecting, framing, how disconnects are
 * reported and how an address picks its transport. Client wraps a transport from
 * createServerTransport, counts disconnect callbacks, stores received messages and captures debug
 * print lines through a sink, so tests can check both data and diagnostics. Each wait goes through
 * QTest::qWaitFor, which keeps the Qt event loop turning so the transport's callbacks can run. The
 * stream tests take "tcp" or "unix" as a parameter and start a fresh server for each run.
 */
#include "session/transports/server_transport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "base/debug_print.h"
#include "session/transports/length_prefixed_frames.h"
#include "session/transports/socket_transport.h"
#include "session/transports/test_server.h"
#include "session/transports/web_socket_transport.h"

namespace {

// Upper bound for every event-loop wait; a wait that runs out fails its expectation instead of
// hanging the test.
constexpr int waitMs = 10000;

// Collects what a transport reports, and the diagnostic lines printed meanwhile.
class Client {
public:
    // The disconnect and message callbacks capture this and write straight into the public fields,
    // so tests read disconnects and messages directly after a wait.
    explicit Client(const QString& address)
        : transport_(createServerTransport(
              address, [this] { ++disconnects; },
              [this](const QString& message) { messages.append(message); })) {
        // Debug printing is switched on and redirected for the Client's lifetime so printed() and
        // debugLines see what the transport logs; the destructor undoes both so later tests start
        // with printing off.
        setDebugPrintEnabled(true);
        setDebugPrintSink([this](const QString& line) { debugLines.append(line); });
    }
    ~Client() {
        setDebugPrintSink(nullptr);
        setDebugPrintEnabled(false);
    }

    // Turns the callback-style connect into a blocking call: the lambda writes locals captured by
    // reference, and the wait spins the event loop until it has run. Returns nullopt on success or
    // the error text.
    std::optional<QString> connect() {
        bool done = false;
        std::optional<QString> error;
        transport_->connect([&](const std::optional<QString>& e) {
            error = e;
            done = true;
        });
        // If the callback never arrives, this expectation fails and error is still nullopt, so the
        // caller's success check alone would not notice the timeout.
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, waitMs));
        return error;
    }

    // Commands go out as compact JSON text; send returns false when no connection is open, and
    // that fails the test here.
    void send(const QJsonObject& command) {
        EXPECT_TRUE(transport_->send(
            QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact))));
    }

    // Counts are cumulative over the Client's life, so callers pass the total they expect, e.g.
    // two expected frames plus the trailing end frame gives 3.
    bool waitForMessages(int count) {
        return QTest::qWaitFor([&] { return messages.size() >= count; }, waitMs);
    }
    bool waitForDisconnect() {
        return QTest::qWaitFor([&] { return disconnects > 0; }, waitMs);
    }
    // Prefix match for lines whose tail varies, such as a packet dump or an error message; exact
    // lines are checked with debugLines.contains instead.
    bool printed(const QString& prefix) const {
        return std::any_of(debugLines.begin(), debugLines.end(),
                           [&](const QString& line) { return line.startsWith(prefix); });
    }

    ServerTransport& transport() { return *transport_; }

    QStringList messages;
    QStringList debugLines;
    int disconnects = 0;

private:
    std::unique_ptr<ServerTransport> transport_;
};

// Echo command for the scripted server; the answers checked below carry back the text, the
// received byte length and, for WebSocket, the request path.
QJsonObject echo(const QString& text) {
    return {{"op", "echo"}, {"text", text}};
}

// Asks the server to write the given bytes back as separate chunks; each chunk is hex-encoded so
// any byte survives JSON, and is sent as a two-element array with a fixed number.
QJsonObject rawChunks(const QList<QByteArray>& chunks) {
    QJsonArray list;
    for (const QByteArray& chunk : chunks) {
        list.append(QJsonArray{QString::fromLatin1(chunk.toHex()), 0.05});
    }
    return {{"op", "raw"}, {"chunks", list}};
}

// Uses the same encodeFrame as the transport, so the expected wire bytes follow the transport's
// own framing.
QByteArray frameOf(const QString& text) {
    return *encodeFrame(text.toUtf8());
}

// The same framing over TCP and over a Unix-domain socket.
class StreamTransport : public ::testing::TestWithParam<const char*> {
protected:
    // The unix socket lives in a temporary directory owned by the fixture, so runs don't collide.
    // The TCP address is built from the port the server reports; the unix address is the socket
    // path itself, a valid transport address as the choice test shows.
    void SetUp() override {
        ASSERT_TRUE(directory_.isValid());
        const bool tcp = QString(GetParam()) == "tcp";
        server_ = std::make_unique<TestServer>(
            tcp ? QStringList{"tcp"} : QStringList{"unix", directory_.filePath("app.sock")});
        // An empty where() means the server never printed its ready line, so nothing below could
        // connect.
        ASSERT_FALSE(server_->where().isEmpty());
        address_ = tcp ? "tcp://127.0.0.1:" + server_->where() : server_->where();
    }

    QTemporaryDir directory_;
    std::unique_ptr<TestServer> server_;
    QString address_;
};

TEST_P(StreamTransport, ConnectsAndKnowsItIsLocal) {
    Client client(address_);
    ASSERT_EQ(client.connect(), std::nullopt);
    EXPECT_TRUE(client.transport().isLocalConnection());
    // Stream transports report 200 ms as their default reconnect interval; the WebSocket test
    // below expects 500.
    EXPECT_EQ(client.transport().defaultReconnectIntervalMs(), 200);
    EXPECT_TRUE(client.printed("Connecting to Socket server " + address_ + "..."));
    // The Connected line names the peer as host:port without a scheme for TCP, but as the socket
    // path for Unix.
    const QString remote =
        QString(GetParam()) == "tcp" ? "127.0.0.1:" + server_->where() : address_;
    EXPECT_TRUE(client.debugLines.contains("Connected to: " + remote))
        << client.debugLines.join('\n').toStdString();
}

TEST_P(StreamTransport, NonAsciiTravelsBothWaysAndHeaderCountsBytes) {
    Client client(address_);
    ASSERT_EQ(client.connect(), std::nullopt);
    const QString text = QStringLiteral("héllo wörld ✓ 𝄞");
    client.send(echo(text));
    ASSERT_TRUE(client.waitForMessages(1));
    const QJsonObject answer = QJsonDocument::fromJson(client.messages[0].toUtf8()).object();
    EXPECT_EQ(answer["text"].toString(), text);
    // The expected length counts UTF-8 bytes of the compact JSON, not QString characters: the
    // accented letters take two bytes, the check mark three and the musical symbol four, so a
    // header that counted characters would not match.
    const QByteArray sent = QJsonDocument(echo(text)).toJson(QJsonDocument::Compact);
    EXPECT_EQ(answer["length"].toInt(), sent.size());
    EXPECT_TRUE(client.debugLines.contains("Sending: " + QString::number(sent.size())));
    EXPECT_TRUE(client.printed("Received packet: "));
    // This log line gives the decoded QString's size in UTF-16 units, unlike the byte count logged
    // on send.
    EXPECT_TRUE(client.debugLines.contains("Received message: " +
                                           QString::number(client.messages[0].size())));
}

TEST_P(StreamTransport, FramesArriveWholeWhateverTheChunks) {
    const QByteArray abc = frameOf("abc");
    const QByteArray accented = frameOf(QStringLiteral("über"));
    const QByteArray twoFrames = frameOf("one") + frameOf("two");
    // "split header" delivers a single header byte first; "body over many chunks" splits the
    // accented text so a multi-byte letter may straddle chunks; "empty frame" shows a zero-length
    // frame yields no message, so only "after" arrives.
    const struct {
        const char* name;
        QList<QByteArray> chunks;
        QStringList expected;
    } cases[] = {
        {"split header", {abc.left(1), abc.mid(1)}, {"abc"}},
        {"two frames in one chunk", {twoFrames}, {"one", "two"}},
        {"body over many chunks",
         {accented.left(5), accented.mid(5, 1), accented.mid(6, 1), accented.mid(7)},
         {QStringLiteral("über")}},
        {"empty frame", {frameOf("") + frameOf("after")}, {"after"}},
    };
    // Each case gets a fresh connection and ends with an extra "end" frame, so receiving expected
    // plus one messages proves no earlier frame was lost or merged.
    for (const auto& c : cases) {
        Client client(address_);
        ASSERT_EQ(client.connect(), std::nullopt) << c.name;
        client.send(rawChunks(c.chunks + QList<QByteArray>{frameOf("end")}));
        ASSERT_TRUE(client.waitForMessages(int(c.expected.size()) + 1)) << c.name;
        EXPECT_EQ(client.messages, c.expected + QStringList{"end"}) << c.name;
        // A chunk boundary anywhere in a frame must not be taken as a broken stream.
        EXPECT_EQ(client.disconnects, 0) << c.name;
    }
}

TEST_P(StreamTransport, FrameLengthOf2To31ClosesTheConnection) {
    Client client(address_);
    ASSERT_EQ(client.connect(), std::nullopt);
    // A valid frame is followed by four header bytes the transport rejects and then junk; "before"
    // must still arrive before the error closes the connection.
    client.send(rawChunks({frameOf("before") + QByteArray("\x80\x00\x00\x00", 4) + "junk"}));
    ASSERT_TRUE(client.waitForDisconnect());
    EXPECT_EQ(client.messages, QStringList{"before"});
    EXPECT_TRUE(client.printed("Error: "));
    // The short wait lets a second disconnect callback arrive if one were queued, so a count of
    // one shows the error is reported once.
    QTest::qWait(100);
    EXPECT_EQ(client.disconnects, 1);
}

TEST_P(StreamTransport, ServerLeavingAndDisconnectAreReportedOnce) {
    {
        Client client(address_);
        ASSERT_EQ(client.connect(), std::nullopt);
        // The server closes its side; the transport logs "Server left.", reports one disconnect
        // and refuses later sends.
        client.send({{"op", "close"}});
        ASSERT_TRUE(client.waitForDisconnect());
        EXPECT_TRUE(client.debugLines.contains("Server left."));
        EXPECT_FALSE(client.transport().send("late"));
        QTest::qWait(100);
        EXPECT_EQ(client.disconnects, 1);
    }
    {
        Client client(address_);
        ASSERT_EQ(client.connect(), std::nullopt);
        // A local disconnect goes through the same callback, and calling disconnect again on a
        // closed transport adds no second report.
        client.transport().disconnect();
        ASSERT_TRUE(client.waitForDisconnect());
        client.transport().disconnect();
        QTest::qWait(100);
        EXPECT_EQ(client.disconnects, 1);
    }
}

// These strings are what SetUp reads from GetParam; anything other than "tcp" is set up as a Unix
// socket.
INSTANTIATE_TEST_SUITE_P(TcpAndUnix, StreamTransport, ::testing::Values("tcp", "unix"));

TEST(StreamTransportConnect, FailsWithAnErrorWhenNothingListens) {
    QTemporaryDir directory;
    // Covers a port with no listener, a socket path never created, a host name that cannot resolve
    // and a TCP address with no port. Each must fail through the connect callback with a non-empty
    // message, never fire the disconnect callback, and leave send refusing.
    for (const QString& address :
         {QString("tcp://127.0.0.1:1"), directory.filePath("missing.sock"),
          QString("tcp://no-such-host.invalid:8550"), QString("tcp://127.0.0.1")}) {
        Client client(address);
        const auto error = client.connect();
        EXPECT_TRUE(error.has_value() && !error->isEmpty()) << address.toStdString();
        EXPECT_EQ(client.disconnects, 0) << address.toStdString();
        EXPECT_FALSE(client.transport().send("x"));
    }
}

TEST(WebSocketTransport, ExchangesTextMessagesAtTheWsEndpoint) {
    TestServer server({"ws"});
    ASSERT_FALSE(server.where().isEmpty());
    // An http address is turned into a ws URL with /ws appended; the path in the echo answer
    // confirms the server saw that endpoint.
    Client client("http://127.0.0.1:" + server.where());
    ASSERT_EQ(client.connect(), std::nullopt);
    EXPECT_TRUE(client.transport().isLocalConnection());
    EXPECT_EQ(client.transport().defaultReconnectIntervalMs(), 500);
    EXPECT_TRUE(client.debugLines.contains(
        "Connecting to WebSocket server ws://127.0.0.1:" + server.where() + "/ws..."));

    const QString text = QStringLiteral("naïve ✓");
    client.send(echo(text));
    ASSERT_TRUE(client.waitForMessages(1));
    const QJsonObject answer = QJsonDocument::fromJson(client.messages[0].toUtf8()).object();
    EXPECT_EQ(answer["text"].toString(), text);
    EXPECT_EQ(answer["path"].toString(), "/ws");

    client.send({{"op", "close"}});
    ASSERT_TRUE(client.waitForDisconnect());
    // A close from the server side is logged with this exact line.
    EXPECT_TRUE(client.debugLines.contains("WebSocket stream closed"));
    QTest::qWait(100);
    EXPECT_EQ(client.disconnects, 1);
    EXPECT_FALSE(client.transport().send("late"));
}

TEST(WebSocketTransport, DisconnectClosesTheStream) {
    TestServer server({"ws"});
    // A trailing slash is accepted without doubling the slash before ws, as the choice table also
    // checks.
    Client client("http://127.0.0.1:" + server.where() + "/");
    ASSERT_EQ(client.connect(), std::nullopt);
    client.transport().disconnect();
    ASSERT_TRUE(client.waitForDisconnect());
    EXPECT_EQ(client.disconnects, 1);
}

TEST(WebSocketTransport, ConnectFailureNamesTheCause) {
    // Both a refused local port and an unresolvable https host must yield errors with the
    // WebSocket connect error prefix.
    for (const char* address : {"http://127.0.0.1:1", "https://no-such-host.invalid/app/"}) {
        Client client(address);
        const auto error = client.connect();
        ASSERT_TRUE(error.has_value()) << address;
        EXPECT_TRUE(error->startsWith("WebSocket connect error: ")) << error->toStdString();
        EXPECT_EQ(client.disconnects, 0);
    }
}

TEST(TransportChoice, AddressFormsPickTheTransport) {
    const struct {
        const char* address;
        bool webSocket;
        const char* url;
    } cases[] = {
        {"tcp://127.0.0.1:8550", false, ""},
        {"/tmp/app.sock", false, ""},
        {"app.sock", false, ""},
        {"http://127.0.0.1:8550", true, "ws://127.0.0.1:8550/ws"},
        {"http://127.0.0.1:8550/", true, "ws://127.0.0.1:8550/ws"},
        {"https://example.org/app/", true, "wss://example.org/app/ws"},
        {"https://example.org/app", true, "wss://example.org/app/ws"},
        {"http://host:9000/a/b/", true, "ws://host:9000/a/b/ws"},
        {"http://user@host:9000/x", true, "ws://user@host:9000/x/ws"},
    };
    for (const auto& c : cases) {
        const auto transport = createServerTransport(
            c.address, [] {}, [](const QString&) {});
        // Exactly one of the two casts must succeed for each address.
        auto* webSocket = dynamic_cast<WebSocketTransport*>(transport.get());
        EXPECT_EQ(webSocket != nullptr, c.webSocket) << c.address;
        EXPECT_EQ(dynamic_cast<SocketTransport*>(transport.get()) != nullptr, !c.webSocket)
            << c.address;
        if (webSocket) {
            EXPECT_EQ(webSocket->url().toString(), c.url) << c.address;
        }
    }
}

}  // namespace
