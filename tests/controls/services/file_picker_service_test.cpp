/*
 * Tests FilePickerService against dialogs and a backend that the test drives. FilePickerTest keeps
 * the control's attributes and rebuilds the service through update on every server write and on
 * every state update the service sends, just as the store and the control factory do, so consuming
 * a request can rebuild inside a build. ScriptedDialogs records requests and holds their Done
 * callbacks until the test answers them. UploadServer is a local HTTP listener that records each
 * request and answers with a fixed status.
 */
#include "controls/services/file_picker_service.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "base/control.h"
#include "base/control_build_error.h"
#include "base/debug_print.h"
#include "controls/services/file_dialogs.h"
#include "support/message_capture.h"
#include "support/method_recording_backend.h"
#include "support/qt_printers.h"

namespace {

// The path is returned even if the file cannot be opened; in that case nothing is written.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
    }
    return file.fileName();
}

// Dialogs that the test answers.
class ScriptedDialogs final : public FileDialogs {
public:
    void open(const FileDialogRequest& request, Done done) override {
        // The request is recorded before the failure check, so a dialog that cannot be shown still
        // counts in requests but leaves no pending callback.
        requests.push_back(request);
        if (failure) {
            throw FileDialogError(*failure);
        }
        pending.push_back(std::move(done));
    }
    void close(std::optional<QStringList> paths, size_t index = 0) {
        // The slot is set to null rather than erased, so the indices of the other pending dialogs
        // stay valid.
        Done done = std::exchange(pending.at(index), nullptr);
        done(std::move(paths));
    }
    std::vector<FileDialogRequest> requests;
    std::vector<Done> pending;
    std::optional<QString> failure;  // set: no dialog can be shown, for this reason
};

// A file picker in a store: attribute writes of the control land in its record and build it
// again at once, as the store and the control factory do.
class FilePickerTest : public ::testing::Test {
protected:
    FilePickerTest() {
        // An empty value removes the attribute: the service's {"state",""} drops "state". The
        // rebuild runs at once, inside the service's own call.
        backend.onStateUpdate = [this] {
            for (const ControlAttr& attr : backend.updates.back().attrs) {
                if (attr.value.isEmpty()) {
                    attrs.remove(attr.name);
                } else {
                    attrs.insert(attr.name, attr.value);
                }
            }
            build();
        };
    }

    // The server sets an attribute.
    void serverSets(const QString& name, const QString& value) {
        attrs.insert(name, value);
        build();
    }
    void build() {
        service.update(Control("fp", "offstage", "filepicker", std::nullopt, {}, attrs));
    }
    QStringList eventData(const char* name) const {
        QStringList data;
        for (const auto& event : backend.events) {
            if (event.name == name) {
                data.append(event.data.value_or("<none>"));
            }
        }
        return data;
    }

    MethodRecordingBackend backend;
    ScriptedDialogs dialogs;
    ControlAttrs attrs;
    // Declared after backend and dialogs, so both exist before the service is built with them.
    FilePickerService service{backend, dialogs};
};

TEST_F(FilePickerTest, StateRoundTrip) {
    QTemporaryDir dir;
    const QString a = writeFile(dir, "a.txt", "12345");

    serverSets("allowmultiple", "true");
    serverSets("state", "pickFiles");
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, FileDialogKind::PickFiles);
    EXPECT_TRUE(dialogs.requests[0].allowMultiple);
    // The request is consumed at once, locally and on the server.
    ASSERT_EQ(backend.updates.size(), 1u);
    EXPECT_EQ(backend.updates[0].controlId, "fp");
    EXPECT_EQ(backend.updates[0].attrs, (std::vector<ControlAttr>{{"state", ""}}));
    EXPECT_FALSE(attrs.contains(u"state"));

    // "a.txt" reports size 5 from "12345"; the missing file reports size 0. For picked files the
    // top-level "path" is null.
    dialogs.close(QStringList{a, dir.filePath("missing.bin")});
    EXPECT_EQ(
        eventData("result"),
        QStringList{QStringLiteral(R"({"path":null,"files":[{"name":"a.txt","path":"%1","size":5},)"
                                   R"({"name":"missing.bin","path":"%2","size":0}]})")
                        .arg(a, dir.filePath("missing.bin"))});
    EXPECT_EQ(service.pickedFiles().size(), 2u);
}

TEST_F(FilePickerTest, TheSameRequestTwiceOpensTwoDialogs) {
    // Lower and upper case name the same kind. Each request is consumed, which gives two updates,
    // and cancelling the first sends a single result with both fields null.
    serverSets("state", "pickfiles");
    dialogs.close(std::nullopt);
    serverSets("state", "PICKFILES");
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(backend.updates.size(), 2u);
    EXPECT_EQ(eventData("result"), QStringList{R"({"path":null,"files":null})"});
}

TEST_F(FilePickerTest, EachDialogAnswersInItsForm) {
    const struct {
        const char* state;
        std::optional<QStringList> chosen;
        const char* result;
    } cases[] = {
        {"saveFile", QStringList{"/home/u/out.csv"}, R"({"path":"/home/u/out.csv","files":null})"},
        {"getDirectoryPath", QStringList{"/home/u"}, R"({"path":"/home/u","files":null})"},
        {"saveFile", std::nullopt, R"({"path":null,"files":null})"},
        {"getDirectoryPath", std::nullopt, R"({"path":null,"files":null})"},
        {"pickFiles", QStringList{}, R"({"path":null,"files":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        backend.events.clear();
        serverSets("state", c.state);
        ASSERT_EQ(dialogs.pending.size(), 1u);
        EXPECT_EQ(dialogs.requests.back().kind, *fileDialogKindFromState(c.state));
        dialogs.close(c.chosen);
        // Clears the answered callback so that the next case finds exactly one pending dialog.
        dialogs.pending.clear();
        ASSERT_EQ(backend.events.size(), 1u);
        EXPECT_EQ(backend.events[0],
                  (MethodRecordingBackend::Event{"fp", "result", QString(c.result)}));
    }
}

TEST_F(FilePickerTest, ADialogThatCannotBeShownIsAnsweredAsCancelledWithAWarning) {
    // The warning must quote this reason.
    dialogs.failure = R"(module "QtQuick.Layouts" is not installed)";
    MessageCapture log;
    for (const char* state : {"pickFiles", "saveFile", "getDirectoryPath"}) {
        SCOPED_TRACE(state);
        backend.events.clear();
        log.messages.clear();
        EXPECT_NO_THROW(serverSets("state", state));
        EXPECT_FALSE(attrs.contains(u"state")) << "consumed, so it can be asked again";
        EXPECT_EQ(eventData("result"), QStringList{R"({"path":null,"files":null})"});
        ASSERT_EQ(log.messages.size(), 1);
        EXPECT_TRUE(log.messages[0].contains(QStringLiteral("answers %1 as cancelled").arg(state)))
            << log.messages[0].toStdString();
        EXPECT_TRUE(log.messages[0].contains(*dialogs.failure)) << log.messages[0].toStdString();
    }
    // Once dialogs can be shown again, the next request opens one.
    dialogs.failure.reset();
    serverSets("state", "pickFiles");
    EXPECT_EQ(dialogs.pending.size(), 1u);
}

TEST_F(FilePickerTest, UnknownStatesAreConsumedWithoutADialog) {
    // An unknown state is still consumed (one update); an empty state is not, so the count stays
    // at 1.
    serverSets("state", "pick");
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(backend.updates.size(), 1u);
    serverSets("state", "");
    EXPECT_EQ(backend.updates.size(), 1u) << "\"\" is no request";
}

TEST_F(FilePickerTest, ADialogOvertakenByANewerRequestIsIgnored) {
    serverSets("state", "saveFile");
    serverSets("state", "getDirectoryPath");
    // The saveFile dialog was overtaken by the newer request, so answering it sends nothing, and
    // only the dialog at index 1 reports.
    dialogs.close(QStringList{"/old/choice"}, 0);
    EXPECT_TRUE(backend.events.empty());
    dialogs.close(QStringList{"/new"}, 1);
    EXPECT_EQ(eventData("result"), QStringList{R"({"path":"/new","files":null})"});
}

TEST_F(FilePickerTest, MalformedSettingsFailTheBuildAndKeepTheRequest) {
    attrs.insert("filetype", "custom");
    attrs.insert("allowedextensions", "[pdf");
    attrs.insert("state", "pickFiles");
    // The build throws before the request is consumed, so "state" stays. Fixing the extensions and
    // building again opens the dialog with the new filter.
    EXPECT_THROW(build(), ControlBuildError);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(backend.updates.empty());
    attrs.insert("allowedextensions", R"(["pdf"])");
    build();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].nameFilters, QStringList{"Files (*.pdf)"});
}

TEST_F(FilePickerTest, PrintsItsState) {
    QStringList lines;
    setDebugPrintEnabled(true);
    setDebugPrintSink([&](const QString& line) { lines.append(line); });
    serverSets("state", "saveFile");
    setDebugPrintSink(nullptr);
    setDebugPrintEnabled(false);
    // The build with the request, then the build after it was consumed (the slot writes the
    // "FilePicker build: " lines before them).
    EXPECT_EQ(lines, (QStringList{"FilePicker _state: null, state: saveFile",
                                  "FilePicker _state: null, state: null"}));
}

// Takes one HTTP request per connection and answers it with the status given.
class UploadServer {
public:
    explicit UploadServer(int status) : status_(status) {
        // Listens on a free localhost port; url reads that port back.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(socket); });
        });
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }

    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray body;
    };
    std::vector<Request> requests;
    QTcpServer server;

private:
    // Keeps adding this socket's bytes until the headers end and Content-Length body bytes have
    // arrived. mid(15) skips the 15 characters of "content-length:", matched in lower case. The
    // request line splits on spaces into method and path. The reply carries status_ and closes the
    // connection.
    void read(QTcpSocket* socket) {
        QByteArray& data = buffers_[socket];
        data += socket->readAll();
        const qsizetype headerEnd = data.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        const QByteArray head = data.left(headerEnd);
        qsizetype length = 0;
        for (const QByteArray& line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:")) {
                length = line.mid(15).trimmed().toLongLong();
            }
        }
        if (data.size() < headerEnd + 4 + length) {
            return;
        }
        const QList<QByteArray> requestLine = head.split('\r').first().split(' ');
        requests.push_back(
            {requestLine.value(0), requestLine.value(1), data.mid(headerEnd + 4, length)});
        socket->write(QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(status_) +
                      QByteArrayLiteral(" X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
        socket->disconnectFromHost();
    }

    int status_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

TEST_F(FilePickerTest, UploadsPickedFilesAndReportsProgress) {
    QTemporaryDir dir;
    const QByteArray bigContent(300'000, 'x');
    UploadServer server(201);

    serverSets("state", "pickFiles");
    dialogs.close(
        QStringList{writeFile(dir, "big.bin", bigContent), writeFile(dir, "small.txt", "small")});
    serverSets("upload",
               QStringLiteral(R"([{"name":"big.bin","upload_url":"%1"},)"
                              R"({"name":"small.txt","upload_url":"%2","method":"post"},)"
                              R"({"name":"secret.txt","upload_url":"%1"},)"
                              R"({"name":"big.bin","upload_url":"file:///tmp/x"},)"
                              R"({"name":"big.bin","upload_url":"%1","method":"DELETE"}])")
                   .arg(server.url("/put"), server.url("/post")));
    EXPECT_FALSE(attrs.contains(u"upload")) << "the request is consumed";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return eventData("upload").filter(R"("progress":1.0)").size() == 2; }, 10'000));
    ASSERT_EQ(server.requests.size(), 2u);
    // Sorting by method fixes the order as POST then PUT, whatever order the uploads finished in.
    std::sort(server.requests.begin(), server.requests.end(),
              [](const auto& a, const auto& b) { return a.method < b.method; });
    EXPECT_EQ(server.requests[0].method, "POST");
    EXPECT_EQ(server.requests[0].path, "/post");
    EXPECT_EQ(server.requests[0].body, "small");
    EXPECT_EQ(server.requests[1].method, "PUT");
    EXPECT_EQ(server.requests[1].path, "/put");
    EXPECT_EQ(server.requests[1].body, bigContent);

    const QStringList data = eventData("upload");
    // Files that were not picked, addresses that are not web addresses and other methods
    // never leave.
    EXPECT_TRUE(data.contains(
        R"({"file_name":"secret.txt","progress":null,"error":"Not a picked file: secret.txt"})"));
    EXPECT_TRUE(data.contains(
        R"({"file_name":"big.bin","progress":null,"error":"Unsupported upload URL: file:///tmp/x"})"));
    EXPECT_TRUE(data.contains(
        R"({"file_name":"big.bin","progress":null,"error":"Unsupported upload method: DELETE"})"));
    // Each upload runs from 0 to 1, growing in between.
    for (const char* name : {"big.bin", "small.txt"}) {
        SCOPED_TRACE(name);
        QList<double> progress;
        // Picks out lines whose progress begins with 0 or 1, which covers the values in between,
        // and reads the number between "progress": and the next comma.
        for (const QString& line :
             data.filter(QStringLiteral(R"("file_name":"%1","progress":0)").arg(name)) +
                 data.filter(QStringLiteral(R"("file_name":"%1","progress":1)").arg(name))) {
            progress.append(line.section(R"("progress":)", 1).section(',', 0, 0).toDouble());
        }
        ASSERT_GE(progress.size(), 2);
        EXPECT_EQ(progress.first(), 0.0);
        EXPECT_EQ(progress.last(), 1.0);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    }
}

TEST_F(FilePickerTest, AFailedUploadReportsTheError) {
    QTemporaryDir dir;
    UploadServer server(500);
    serverSets("state", "pickFiles");
    dialogs.close(QStringList{writeFile(dir, "a.txt", "a")});
    serverSets("upload",
               QStringLiteral(R"([{"name":"a.txt","upload_url":"%1"}])").arg(server.url("/a")));
    // The second "upload" event for a.txt carries the error from the 500 reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventData("upload").size() == 2; }, 10'000));
    const QString failure = eventData("upload").at(1);
    EXPECT_TRUE(failure.startsWith(R"({"file_name":"a.txt","progress":null,"error":")"))
        << failure.toStdString();
    EXPECT_FALSE(failure.endsWith(R"("error":null})"));
}

TEST_F(FilePickerTest, ANewRequestForgetsPickedFiles) {
    serverSets("state", "pickFiles");
    dialogs.close(QStringList{"/tmp/a.txt"});
    // The saveFile request forgets the files picked before, so the upload of a.txt is refused as
    // not picked.
    serverSets("state", "saveFile");
    EXPECT_TRUE(service.pickedFiles().empty());
    serverSets("upload", R"([{"name":"a.txt","upload_url":"http://127.0.0.1:9/"}])");
    EXPECT_EQ(
        eventData("upload"),
        QStringList{R"({"file_name":"a.txt","progress":null,"error":"Not a picked file: a.txt"})"});
    EXPECT_THROW(serverSets("upload", R"({"name":"a.txt"})"), ControlBuildError);  // not a list
    // An entry without upload_url also fails the build.
    EXPECT_THROW(serverSets("upload", R"([{"name":"a.txt"}])"), ControlBuildError);
}

TEST_F(FilePickerTest, ARequestAndAnUploadInOneRecordAreServedOnce) {
    serverSets("state", "pickFiles");
    dialogs.close(QStringList{"/tmp/a.txt"});
    // Consuming "state" builds the control again inside this build; that newer build serves
    // the upload, and this one must not serve it again.
    attrs.insert("state", "saveFile");
    attrs.insert("upload", R"([{"name":"a.txt","upload_url":"http://127.0.0.1:9/"}])");
    build();
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(
        eventData("upload"),
        QStringList{R"({"file_name":"a.txt","progress":null,"error":"Not a picked file: a.txt"})"});
    // Both "state" and "upload" were consumed, so no attribute is left.
    EXPECT_TRUE(attrs.isEmpty());
}

}  // namespace
