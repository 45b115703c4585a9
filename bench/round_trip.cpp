// A click's round trip on loopback: the shell's session client sends "click" for a button, a
// C++ responder answers with "updateControlProps" for a text, and the round trip ends when the
// store holds the new text. Side by side, the floor: a bare socket in the same process sends the
// same event bytes to the same responder and waits for the same answer bytes, with no encoding,
// decoding or store in between.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <memory>

#include "base/scheduler.h"
#include "session/session_client.h"
#include "session/transports/length_prefixed_frames.h"
#include "state/store.h"
#include "support/registration_response.h"
#include "support/run_benchmarks.h"

namespace {

// Answers every "registerWebClient" with a one-row tree and every event with a new text value
// for "_t0"; runs in its own thread, as a server process would.
class Responder : public QObject {
public:
    void listen() {
        server_ = std::make_unique<QTcpServer>();
        server_->listen(QHostAddress::LocalHost, 0);
        port_ = server_->serverPort();
        connect(server_.get(), &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection())
                serve(socket);
        });
    }
    quint16 port() const { return port_; }
    // In the responder's thread: its sockets are children of the server.
    void stop() { server_.reset(); }

private:
    void serve(QTcpSocket* socket) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto reader = std::make_shared<FrameReader>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, reader] {
            const QByteArray chunk = socket->readAll();
            reader->feed(chunk.constData(), chunk.size(), [&](const QByteArray& body) {
                socket->write(*encodeFrame(answer(body)));
                return true;
            });
        });
    }

    QByteArray answer(const QByteArray& body) {
        if (body.contains("\"registerWebClient\"")) {
            return QByteArray::fromStdString(benchRegistrationResponse(1));
        }
        return QByteArray(R"({"action":"updateControlProps","payload":{"props":[{"i":"_t0",)"
                          R"("value":"clicked )") +
               QByteArray::number(++count_) + R"("}]}})";
    }

    std::unique_ptr<QTcpServer> server_;
    quint16 port_ = 0;
    int count_ = 0;
};

struct ResponderThread {
    ResponderThread() {
        responder.moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            &responder, [this] { responder.listen(); }, Qt::BlockingQueuedConnection);
    }
    ~ResponderThread() {
        QMetaObject::invokeMethod(
            &responder, [this] { responder.stop(); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    QThread thread;
    Responder responder;
};

template <typename Done>
bool spinUntil(Done done) {
    for (int i = 0; i < 100000 && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return done();
}

void BM_ClickRoundTripThroughShell(benchmark::State& state) {
    ResponderThread responder;
    Store store;
    QtScheduler scheduler;
    SessionClient server(store, {}, std::make_shared<MethodHandlers>(), scheduler);
    server.connect(QStringLiteral("tcp://127.0.0.1:%1").arg(responder.responder.port()));
    server.registerWebClient({});
    if (!spinUntil([&] { return !store.state().isLoading; })) {
        state.SkipWithError("registration did not complete");
        return;
    }
    for (auto _ : state) {
        const auto before = store.state().controls.value(QStringLiteral("_t0")).attrString("value");
        server.triggerControlEvent(QStringLiteral("_b0"), QStringLiteral("click"));
        spinUntil([&] {
            return store.state().controls.value(QStringLiteral("_t0")).attrString("value") !=
                   before;
        });
    }
    server.disconnect();
}

void BM_EchoFloor(benchmark::State& state) {
    ResponderThread responder;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, responder.responder.port());
    socket.waitForConnected();
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const QByteArray event = *encodeFrame(
        R"({"action":"pageEventFromWeb","payload":{"eventTarget":"_b0","eventName":"click","eventData":null}})");
    FrameReader reader;
    for (auto _ : state) {
        socket.write(event);
        bool answered = false;
        spinUntil([&] {
            const QByteArray chunk = socket.readAll();
            reader.feed(chunk.constData(), chunk.size(), [&](const QByteArray&) {
                answered = true;
                return true;
            });
            return answered;
        });
    }
}

}  // namespace

BENCHMARK(BM_ClickRoundTripThroughShell)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_EchoFloor)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
